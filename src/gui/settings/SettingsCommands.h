#pragma once

#include "gui/mainwindow/Workspace.h"

namespace drova {

// The main window's placement and the compressor path, kept between runs.
// Each throws std::runtime_error when a stored value is missing or of another
// kind, or cannot be stored.
class SettingsCommands {
public:
    explicit SettingsCommands(Workspace& ws) : ws_(ws) {}

    bool LoadSettings();
    void WriteDefaultSettings();
    // The main window is being closed with its close box: stores the placement.
    void FormClose();

private:
    Workspace& ws_;
};

} // namespace drova
