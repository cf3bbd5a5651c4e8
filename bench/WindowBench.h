#pragma once

// The main of the window benchmarks: the application object on the offscreen
// platform (unless another is asked for), then the benchmarks against their floors.
#include "FloorReporter.h"

#include "app/DrovaApplication.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>

namespace drova::bench {

// One key and its Backspace in a window, each with the work it posts.
template <class Window> void typeOnce(Window& window) {
    QTest::keyClick(window.editor(), Qt::Key_K);
    QCoreApplication::processEvents();
    QTest::keyClick(window.editor(), Qt::Key_Backspace);
    QCoreApplication::processEvents();
}

inline int runWindowBenchmarks(int argc, char** argv, std::initializer_list<Floor> floors) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DrovaApplication app(argc, argv);
    return runAgainstFloors(argc, argv, floors);
}

} // namespace drova::bench
