#pragma once

#include "gui/mainwindow/Workspace.h"

namespace drova {

class HelpWindow;
class AboutDialog;

// Help, Contents and About. Owns the About box and the help window.
class HelpCommands {
public:
    explicit HelpCommands(Workspace& ws) : ws_(ws) {}

    void Contents();
    void About();

    // Built at its first use and kept.
    AboutDialog* aboutFrm();
    // The help viewer, once Contents has opened it.
    HelpWindow* helpWindow() const { return Help; }

private:
    Workspace& ws_;
    AboutDialog* AboutFrm = nullptr;
    HelpWindow* Help = nullptr;
};

} // namespace drova
