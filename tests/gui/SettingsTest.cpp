/*
 * Checks that the window's placement and the compressor path survive a close and a restart, and
 * what the program does when the stored values are missing, absurd, unreadable or impossible to
 * write. Most tests put values straight into the settings file, start the window anew and compare
 * its geometry, paths() and the file with what is expected. The placement is stored when the
 * window closes, so a test that changes it must close the window before restarting. Where a
 * message is expected, its answer is queued before the step that raises it. The arithmetic for the
 * window frame is tested apart, without a window.
 */
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "gui/export/CompressorDialog.h"
#include "gui/settings/SettingsCommands.h"
#include "gui/shared/SettingsStore.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include "FullFilesystem.h"

#include <QFile>

#include <limits>
#include <sys/stat.h>

namespace {

using namespace drova::test;

// The helpers reach the settings file through QSettings directly, not through the program's own
// store, so a fault in that store cannot hide itself by reading back what it wrote.
class Settings : public WindowTest {
protected:
    // A key that is not there gives an invalid QVariant, whose toInt() is 0 and whose toString()
    // is empty. Where absent and stored as empty must be told apart, test isValid() first.
    static QVariant value(const char* name) {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Kalp Software", "DAdiziZazi");
        return s.value(QString("1/") + name);
    }
    // An invalid QVariant removes the key, which is how a test makes a value go missing. The
    // QSettings object is destroyed on return and writes the file then, so the next start finds
    // the change.
    static void setValue(const char* name, const QVariant& v) {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Kalp Software", "DAdiziZazi");
        if (v.isValid())
            s.setValue(QString("1/") + name, v);
        else
            s.remove(QString("1/") + name);
    }
    // Closing comes first because it stores the placement. A failed ASSERT leaves this helper
    // alone, not the test that called it.
    void closeAndRestart() {
        ASSERT_TRUE(window->close());
        restart();
    }
};

TEST_F(Settings, FirstRunStoresCentredDefaults) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QSize frame = window->size();
    EXPECT_EQ(value("MinVersion").toInt(), 0);
    // Whole-number division: on a screen 1280 wide, a window 517 wide would get Left 381, the half
    // dropped.
    EXPECT_EQ(value("Left").toInt(), (screen.width() - frame.width()) / 2);
    EXPECT_EQ(value("Top").toInt(), (screen.height() - frame.height()) / 2);
    EXPECT_EQ(value("Width").toInt(), frame.width());
    EXPECT_EQ(value("Height").toInt(), frame.height());
    EXPECT_EQ(value("WinState").toInt(), 0);
    // The empty path must really be stored: a missing HuffText would also read as "" in the next
    // check.
    EXPECT_TRUE(value("HuffText").isValid());
    EXPECT_EQ(value("HuffText").toString(), "");
    EXPECT_EQ(window->pos(), QPoint(value("Left").toInt(), value("Top").toInt()));
}

TEST_F(Settings, RestoresPlacementAndCompressorWithoutDrift) {
    window->setGeometry(40, 50, 600, 420);
    setValue("HuffText", "/opt/huf/huftext.exe");
    // Read back instead of taken from the numbers above, since the window system may not grant
    // exactly what was asked.
    const QRect placed = window->geometry();
    // One cycle could hide a small shift, such as a frame's width lost between storing and
    // restoring. Over three it adds up, and the message names the cycle.
    for (int cycle = 0; cycle < 3; ++cycle) {
        closeAndRestart();
        EXPECT_EQ(window->geometry(), placed) << "cycle " << cycle;
    }
    EXPECT_EQ(paths().compressor, "/opt/huf/huftext.exe");
}

// The program starts with all its readings in one batch (one opening of the
// file): what it reads and stores then is what it would one store at a time,
// and the batch's end leaves later stores to open the file anew.
TEST_F(Settings, AStartInOneBatchReadsAndStoresAsSingleStoresDo) {
    window->setGeometry(40, 50, 600, 420);
    setValue("HuffText", "/opt/huf/huftext.exe");
    const QRect placed = window->geometry();
    // Closed before the batch begins, so the placement is in the file by the time the batch opens
    // it.
    ASSERT_TRUE(window->close());
    {
        // The batch lasts as long as this object, to the end of the block, and so covers the whole
        // restart.
        const drova::SettingsStore::Batch startReadings;
        restart();
    }
    EXPECT_EQ(window->geometry(), placed);
    EXPECT_EQ(paths().compressor, "/opt/huf/huftext.exe");

    // Any number but the program's own 0 makes the start rewrite the defaults, so this second
    // batch has to write as well as read.
    setValue("MinVersion", 99); // the stored defaults are rewritten, in the batch
    ASSERT_TRUE(window->close());
    {
        const drova::SettingsStore::Batch startReadings;
        restart();
    }
    EXPECT_EQ(value("MinVersion").toInt(), 0) << "written through the batch's file";
    // The rewrite left this path empty. Reading the new one below shows that the store does not
    // answer from what the finished batch had loaded.
    setValue("HuffText", "/usr/bin/huf");
    drova::SettingsStore after; // its own opening, the batch gone
    ASSERT_TRUE(after.openKey(false));
    EXPECT_EQ(after.readString("HuffText"), "/usr/bin/huf");
}

// Files, Quit (Ctrl+Q) keeps the placement as closing the window does.
TEST_F(Settings, QuitStoresThePlacementToo) {
    window->setGeometry(40, 50, 600, 420);
    const QRect placed = window->geometry();
    // The window only asks to quit. The spy catches the request, and the test process runs on.
    QSignalSpy quit(window, &drova::MainWindow::quitRequested);
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(quit.count(), 1);
    // Looked at before the restart, so the value can only come from the quitting itself.
    EXPECT_EQ(value("Width").toInt(), 600);
    restart();
    EXPECT_EQ(window->geometry(), placed);
}

TEST_F(Settings, ClosingMaximisedKeepsTheNormalBounds) {
    window->setGeometry(30, 40, 600, 450);
    const QRect normal = window->geometry();
    closeAndRestart();
    // Taken after a restart and before maximising. pos() includes the frame while geometry() does
    // not, and Left is compared with pos().
    const QPoint normalPos = window->pos();
    window->showMaximized();
    // Lets the change to maximised take effect before the window closes; the close might otherwise
    // store a window that is still normal.
    QApplication::processEvents();
    closeAndRestart();
    // WinState is 2 for maximised and 0 for normal, while Left and Width still describe the window
    // as it was before maximising.
    EXPECT_EQ(value("WinState").toInt(), 2);
    EXPECT_EQ(value("Left").toInt(), normalPos.x());
    EXPECT_EQ(value("Width").toInt(), normal.width());
    EXPECT_TRUE(window->isMaximized());
    window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(window->geometry(), normal);
}

// A version that differs discards the whole stored set, the compressor path included, and not just
// the number.
TEST_F(Settings, AnotherMinVersionRewritesTheDefaults) {
    setValue("MinVersion", 1);
    setValue("HuffText", "/somewhere/huftext.exe");
    setValue("Left", 3);
    restart();
    EXPECT_EQ(value("MinVersion").toInt(), 0);
    EXPECT_EQ(value("HuffText").toString(), "");
    EXPECT_NE(value("Left").toInt(), 3);
    EXPECT_EQ(paths().compressor, "");
}

TEST_F(Settings, AMissingValueIsReportedAndTheDesignPlacementKept) {
    // The invalid value removes Left from the file; the other values stay.
    setValue("Left", QVariant());
    setValue("HuffText", "/somewhere/huftext.exe");
    window->document().setModified(false);
    // The old window goes before the answers are set up, so the one dialog seen comes from the new
    // start.
    windows.reset();
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Ok));
    start();
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_NE(answers.seen()[0].find("\"Left\""), std::string::npos) << answers.seen()[0];
    // The design placement, not the centred one of a first run.
    EXPECT_EQ(window->pos(), QPoint(127, 99));
    EXPECT_EQ(window->width(), 517);
    // HuffText was stored and valid, yet it is not used: one missing value makes the start drop
    // the others too.
    EXPECT_EQ(paths().compressor, "");
}

// Whatever was stored (a hand edit, another screen), the window comes up whole
// on a screen, no larger than it, with its title bar reachable.
TEST_F(Settings, StoredPlacementIsMadeUsableBeforeItIsApplied) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        int left, top, width, height, winState;
    } cases[] = {
        {"far off to the right", 50000, 100, 500, 400, 0},
        {"title bar above the screen", 100, -380, 500, 400, 0},
        {"far off to the left and below", -9000, 9000, 500, 400, 0},
        {"huge", 0, 0, 100000, 100000, 0},
        {"tiny", 10, 10, 1, 1, 0},
        {"unknown window state", 30, 30, 500, 400, 7},
        {"negative window state", 30, 30, 500, 400, -1},
        {"no size at all", 30, 30, 0, -5, 0},
        {"the lowest height there is", 30, 30, 500, std::numeric_limits<int>::min(), 0},
        {"the highest position there is", std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max(), 500, 400, 0},
    };
    // Each round writes all five values, so nothing is left over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setValue("Left", c.left);
        setValue("Top", c.top);
        setValue("Width", c.width);
        setValue("Height", c.height);
        setValue("WinState", c.winState);
        restart();
        const QRect placed = window->geometry();
        const QRect frame = window->frameGeometry();
        // The frame belongs to the window system, unknown while the placement is applied.
        const QMargins border(placed.left() - frame.left(), placed.top() - frame.top(),
                              frame.right() - placed.right(), frame.bottom() - placed.bottom());
        EXPECT_TRUE(area.contains(frame.topLeft())) << "title bar on the screen";
        // The area is widened by the frame because the placement was worked out without knowing
        // it. With side borders of 4, for instance, the client area may reach 4 pixels past the
        // right edge and still pass.
        EXPECT_TRUE(area.marginsAdded(border).contains(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        EXPECT_LE(placed.width(), area.width());
        EXPECT_LE(placed.height(), area.height());
        EXPECT_GE(placed.width(), window->minimumSizeHint().width());
        // No smaller than the design size, where the screen allows it.
        EXPECT_GE(placed.width(), std::min(517, area.width()));
        EXPECT_GE(placed.height(), std::min(365, area.height()));
        // Every case must come up normal, including the stored states 7 and -1, which are neither
        // 0 nor 2.
        EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    }
}

// With a window manager the frame (title bar, borders) is the window system's:
// the whole of it goes on the screen, status bar included.
TEST(SettingsPlacement, TheWholeFrameLiesOnTheScreen) {
    using drova::SettingsCommands;
    const QRect area(0, 0, 1280, 1024);
    const QMargins frame(4, 30, 4, 4);
    // Worked out from the area and margins above: the lowest top for a height of 324 is 1024 - 4 -
    // 324 = 696, the rightmost left for a width of 600 is 1280 - 4 - 600 = 676, the highest top is
    // 30, and the greatest height is 1024 - 30 - 4 = 990.
    const struct {
        const char* what;
        QRect client;
        QRect placed;
    } cases[] = {
        {"inside", {100, 100, 600, 400}, {100, 100, 600, 400}},
        {"status bar below the screen", {100, 700, 600, 324}, {100, 696, 600, 324}},
        {"title bar above the screen", {100, 10, 600, 400}, {100, 30, 600, 400}},
        {"off to the right", {1000, 100, 600, 400}, {676, 100, 600, 400}},
        {"taller than the screen", {100, 0, 600, 1200}, {100, 30, 600, 990}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = SettingsCommands::placementWithin(c.client, frame, area);
        EXPECT_EQ(placed, c.placed);
        // Holds whatever numbers the table gives, so a wrong expected row cannot pass unnoticed.
        EXPECT_TRUE(area.contains(placed.marginsAdded(frame)));
    }
}

TEST_F(Settings, ASettingsFileThatIsNoRegularFileIsLeftAloneAndTheDefaultsUsed) {
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Kalp Software", "DAdiziZazi")
            .fileName();
    // mkfifo() fails on a path that exists, so the file of the fixture's first start has to go
    // first.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
    window->document().setModified(false);
    windows.reset();
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Ok));
    {
        const drova::SettingsStore::Batch startReadings; // as the program starts
        start();                                         // a FIFO read would hang here
    }
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_NE(answers.seen()[0].find("is not a regular file"), std::string::npos)
        << answers.seen()[0];
    EXPECT_EQ(window->pos(), QPoint(127, 99)) << "the design placement";
    // Gives the close a changed placement, so that a program that did try to store would have
    // something to write.
    window->resize(600, 450);
    {
        ModalAnswers closing; // stores nothing, asks nothing
        EXPECT_TRUE(window->close());
        EXPECT_TRUE(closing.seen().empty()) << closing.seen().front();
    }
    struct stat st {};
    // stat() asks about the FIFO without opening it, so it cannot block as a read would.
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "not replaced";
    ::unlink(QFile::encodeName(file).constData());
}

// A settings file of random bytes is one that cannot be read: said so (not
// that it cannot be written), the defaults used, and its bytes kept.
TEST_F(Settings, ASettingsFileThatCannotBeReadIsSaidSoAndLeftAsItIs) {
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Kalp Software", "DAdiziZazi")
            .fileName();
    std::string noise;
    // The same bytes on each run: 13, 252, 235 and so on. As 7919 is odd, every stretch of 256
    // holds each byte value once, zeros and line ends among them.
    for (int i = 0; i < 4096; ++i)
        noise += static_cast<char>((i * 7919 + 13) % 256);
    window->document().setModified(false);
    // Closed down before the noise is written, so nothing the old window stores can land on top of
    // it.
    windows.reset();
    writeBytes(file.toStdString(), noise);
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Ok));
    {
        const drova::SettingsStore::Batch startReadings;
        start();
    }
    ASSERT_GE(answers.seen().size(), 1u);
    EXPECT_NE(answers.seen()[0].find("cannot be read"), std::string::npos) << answers.seen()[0];
    EXPECT_EQ(answers.seen()[0].find("cannot be written"), std::string::npos) << answers.seen()[0];
    EXPECT_TRUE(window->isVisible());
    ModalAnswers closing;
    EXPECT_TRUE(window->close());
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(closing.seen().empty()) << "said once: " << closing.seen().front();
    EXPECT_EQ(readBytes(file.toStdString()), noise) << "left as it is";
    QFile::remove(file);
}

TEST_F(Settings, APlacementThatCannotBeStoredIsReportedOnceAndTheWindowCloses) {
    FullFilesystem disk;
    // Applies to QSettings objects made after this call, so it has to come before the restart.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(disk.folder()));
    restart(); // first run there: the defaults are stored while there is room
    disk.fill();
    // Kept in a named variable because an unnamed result would be destroyed at the end of this
    // statement, before the close it is meant for.
    const auto full = disk.whileFull();
    window->resize(640, 480);
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Ok));
    EXPECT_TRUE(window->close()) << "the window closes all the same";
    // Closing stores several values, but the full disk is reported in a single message.
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_NE(answers.seen()[0].find("Cannot store the setting"), std::string::npos)
        << answers.seen()[0];
    EXPECT_NE(answers.seen()[0].find("No space left on device"), std::string::npos)
        << "the system's reason: " << answers.seen()[0];
    EXPECT_FALSE(window->isVisible());
}

// A start in one batch that must rewrite the defaults on a full disk says
// so, and the settings file keeps its old bytes.
TEST_F(Settings, AStartInOneBatchOnAFullDiskSaysSoAndKeepsTheOldFile) {
    FullFilesystem disk;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(disk.folder()));
    restart();                 // first run there: the defaults are stored while there is room
    setValue("MinVersion", 1); // another version's: to be rewritten at the next start
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Kalp Software", "DAdiziZazi")
            .fileName();
    // Read after MinVersion was set to 1, so a file with rewritten defaults would differ from it.
    // The window is not moved afterwards, and the close below is expected to leave the same bytes.
    const std::string before = readBytes(file.toStdString());
    ASSERT_FALSE(before.empty());
    // Closed while there is still room, so the one message seen later belongs to the start.
    ASSERT_TRUE(window->close());
    disk.fill();
    const auto full = disk.whileFull();
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Ok));
    {
        const drova::SettingsStore::Batch startReadings;
        restart();
    }
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_NE(answers.seen()[0].find("Cannot store the setting"), std::string::npos)
        << answers.seen()[0];
    EXPECT_EQ(readBytes(file.toStdString()), before) << "the old file intact";
    EXPECT_TRUE(window->isVisible()) << "the program runs on";
}

// With browse set, path is what the file dialog is expected to have put in the field; otherwise it
// is typed in. button is kept as a bare pointer, so it must be a lasting string such as the
// constants in names.
ModalAnswers::Answer options(const QString& path, const char* button, bool browse = false) {
    return [=](QWidget* w) {
        auto* d = qobject_cast<drova::CompressorDialog*>(w);
        ASSERT_NE(d, nullptr);
        if (browse) {
            d->browse(); // its open dialog is answered in turn
            EXPECT_EQ(child<QLineEdit>(d, names::entryField)->text(), path);
        } else {
            child<QLineEdit>(d, names::entryField)->setText(path);
        }
        d->findChild<QPushButton*>(button)->click();
    };
}

TEST_F(Settings, CompressionOptionsStoreThePathOnOkOnly) {
    writeBytes(dir.file("huftext.exe"), "");
    ModalAnswers answers;
    // The options dialog is first in the queue although the file dialog closes first, because
    // browse() opens the file dialog from within the first answer.
    answers.then(options(file("huftext.exe"), names::cancelButton, true))
        .then(chooseFile(file("huftext.exe")));
    trigger(names::fileCompressor);
    EXPECT_EQ(answers.seen().at(1), "Path of huftext.exe");
    EXPECT_EQ(paths().compressor, "");
    EXPECT_EQ(value("HuffText").toString(), "") << "Cancel after Browse stores nothing";

    // The same queue is filled again for a second round. This path is typed and names no file the
    // test has made: it is stored as it stands.
    answers.then(options("/tools/huftext.exe", names::okButton));
    trigger(names::fileCompressor);
    EXPECT_TRUE(answers.allUsed()) << answers.seen().size() << " " << answers.unexpected().size();
    EXPECT_EQ(paths().compressor, "/tools/huftext.exe");
    EXPECT_EQ(value("HuffText").toString(), "/tools/huftext.exe");
}

} // namespace
