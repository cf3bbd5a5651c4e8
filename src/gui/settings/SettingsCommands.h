#pragma once

#include "gui/shared/Workspace.h"

#include <QMargins>
#include <QRect>

namespace drova {

// The main window's placement and the compressor path, kept between runs.
// Each throws std::runtime_error when a stored value is missing or of another
// kind, or cannot be stored.
class SettingsCommands {
public:
    // The main window's size at the first run (its client area): also the
    // least that a stored placement may make it.
    static constexpr int kFirstRunWidth = 517;
    static constexpr int kFirstRunHeight = 365;

    explicit SettingsCommands(Workspace& ws) : ws_(ws) {}

    bool loadSettings();
    // A first start (or another version's settings): the window goes where
    // the defaults put it, which writeDefaultSettings then stores.
    void placeAtDefaults();
    void writeDefaultSettings();
    // The main window is being closed with its close box: stores the placement.
    void saveWindowSettings();
    // Once the window is shown and the window system's frame is known: the
    // whole frame, title bar and status bar included, goes on the screen.
    void keepFrameOnScreen();

    // Where a window's client area goes so that it and its frame lie within
    // `area`: moved first, shrunk only where it cannot fit.
    static QRect placementWithin(const QRect& client, const QMargins& frame, const QRect& area);

private:
    Workspace& ws_;
};

} // namespace drova
