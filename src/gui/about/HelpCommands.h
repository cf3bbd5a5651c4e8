#pragma once

#include "gui/mainwindow/Workspace.h"

namespace drova {

class HelpWindow;
class TAboutFrm;

// Help, Contents and About. Owns the About box and the help window.
class HelpCommands {
public:
    explicit HelpCommands(Workspace& ws) : ws_(ws) {}
    // Built after the main window, in the program's window order.
    void createDialog();

    void Contents();
    void About();

    TAboutFrm* aboutFrm() const { return AboutFrm; }
    // The help viewer, once Contents has opened it.
    HelpWindow* helpWindow() const { return Help; }

private:
    Workspace& ws_;
    TAboutFrm* AboutFrm = nullptr;
    HelpWindow* Help = nullptr;
};

} // namespace drova
