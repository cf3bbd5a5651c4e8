#pragma once

#include "gui/shared/Workspace.h"

namespace drova {

class HelpWindow;
class AboutDialog;

// Help, Contents and About. Owns the About box and the help window.
class HelpCommands {
public:
    explicit HelpCommands(Workspace& ws) : ws_(ws) {}

    void contents();
    void about();

    // Built at its first use and kept.
    AboutDialog* aboutDialog();
    // The help viewer, once Contents has opened it.
    HelpWindow* helpWindow() const { return helpWindow_; }

private:
    Workspace& ws_;
    AboutDialog* aboutDialog_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
};

} // namespace drova
