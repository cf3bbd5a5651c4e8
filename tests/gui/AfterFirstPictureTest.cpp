// Work put off until a window's first picture.
#include "gui/shared/AfterFirstPicture.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {

// Work put off past the first sight of the program runs once a window has
// been drawn, once, and never after the object it belongs to has gone.
TEST(AfterFirstPicture, RunsOnceAWindowIsDrawnAndNotAfterItsOwnerEnds) {
    int ran = 0, ranForGone = 0;
    QObject owner;
    auto* gone = new QObject;
    drova::afterFirstPicture(&owner, [&] { ++ran; });
    drova::afterFirstPicture(gone, [&] { ++ranForGone; });
    delete gone;
    QApplication::processEvents();
    EXPECT_EQ(ran, 0) << "nothing drawn yet";
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran == 1; }));
    window.repaint();
    QApplication::processEvents();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ranForGone, 0);
}

} // namespace
