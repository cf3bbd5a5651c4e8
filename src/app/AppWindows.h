#pragma once

#include <memory>

namespace drova {

class MainWindow;

// The program's windows for the whole run: the main window, which fills the
// application state as it is created. Each dialog belongs to the subsystem
// that shows it, which builds it at its first use and keeps it.
struct AppWindows {
    AppWindows();
    ~AppWindows();

    std::unique_ptr<MainWindow> mainWindow;
};

} // namespace drova
