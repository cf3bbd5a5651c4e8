#pragma once

// The main of the window benchmarks: the application object on the offscreen
// platform (unless another is asked for), then the benchmarks against their floors.
#include "FloorReporter.h"

#include "app/DrovaApplication.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace drova::bench {

// One key and its Backspace in a window, each with the work it posts.
template <class Window> void typeOnce(Window& window) {
    QTest::keyClick(window.editor(), Qt::Key_K);
    QCoreApplication::processEvents();
    QTest::keyClick(window.editor(), Qt::Key_Backspace);
    QCoreApplication::processEvents();
}

// The settings and recovery files of one run, in a folder of its own: a
// benchmark measures the program's defaults, never what the user (or the
// benchmark before it, showing a pane) stored, and leaves the user's alone.
class OwnSettings {
public:
    OwnSettings()
        : home_(std::filesystem::temp_directory_path() /
                ("drova-bench-home-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(home_);
        setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
    }
    ~OwnSettings() {
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }
    OwnSettings(const OwnSettings&) = delete;
    OwnSettings& operator=(const OwnSettings&) = delete;

private:
    std::filesystem::path home_;
};

inline int runWindowBenchmarks(int argc, char** argv, std::initializer_list<Floor> floors) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const OwnSettings settings;
    DrovaApplication app(argc, argv);
    return runAgainstFloors(argc, argv, floors);
}

} // namespace drova::bench
