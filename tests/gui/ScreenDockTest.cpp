// The calculator-screen pane through the real window: keys, buttons and the
// stored settings.
#include "CalcFileFixtures.h"
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "gui/export/VariableNameDialog.h"
#include "gui/screen/ScreenDock.h"
#include "gui/screen/ScreenView.h"
#include "gui/shared/SettingsStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "gui/mainwindow/ElidedLabel.h"
#include "gui/mainwindow/FindTextDialog.h"
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace drova;
using namespace drova::test;

// Whether the condition holds within a few seconds of events; QtTest's
// QTRY_ macros cannot fail a GoogleTest test.
template <typename Condition> bool settles(Condition condition) {
    // Returns as soon as the condition holds, and false after 5000 ms. Events are processed
    // meanwhile, so delayed drawing gets its turn.
    return QTest::qWaitFor(condition, 5000);
}

// Drives the pane through the real window. The dock is null until the pane is first used, so
// image(), pageText() and darkPixels() may be called only after showPane() or a start that
// restored the pane.
class ScreenPane : public WindowTest {
protected:
    ScreenDock* dock() { return window->screenPane().dock(); }
    QImage image() { return dock()->view()->image(); }
    QString pageText() { return dock()->pageText(); }
    // F2 toggles, so call this only while the pane is hidden. A failed ASSERT here leaves just
    // this helper, and the test itself goes on.
    void showPane() {
        QTest::keyClick(window, Qt::Key_F2);
        ASSERT_TRUE(dock() && dock()->isVisible());
    }
    // Takes the corner pixel as the paper colour and counts the pixels that differ from it, so an
    // empty page gives 0. The corner itself must be free of ink, or the paper would be counted
    // instead.
    int darkPixels() {
        const QImage im = image();
        const QRgb light = im.pixel(0, 0);
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += im.pixel(x, y) != light;
        return n;
    }
    // Gives -1 when the settings cannot be opened or hold no such value, which keeps "not stored"
    // apart from a stored 0.
    static int stored(const char* name) {
        SettingsStore key;
        return key.openKey(false) ? key.readIntegerOr(name, -1) : -1;
    }
    // Every line ends in a line break, so the text has one more, empty line: setLines(40) makes 41
    // rows.
    void setLines(int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("Line %1 of the text\n").arg(i);
        setText(text);
    }
};

TEST_F(ScreenPane, F2ShowsAndHidesThePane) {
    EXPECT_EQ(window->screenPane().dock(), nullptr) << "built at its first use";
    showPane();
    EXPECT_TRUE(window->action(names::viewScreen)->isChecked());
    EXPECT_EQ(image().size(), QSize(240, 128));
    EXPECT_EQ(stored("ScreenShown"), 1);
    QTest::keyClick(window, Qt::Key_F2);
    EXPECT_FALSE(dock()->isVisible());
    EXPECT_FALSE(window->action(names::viewScreen)->isChecked());
    // A 0 and not -1: hiding the pane writes the setting too.
    EXPECT_EQ(stored("ScreenShown"), 0);
}

TEST_F(ScreenPane, TheWindowGrowsByThePaneAndStaysOnTheScreen) {
    const QRect room = window->screen()->availableGeometry();
    // Against the right edge there is no room to grow, so the window has to move or give up width
    // when the pane appears.
    window->move(room.right() - window->frameGeometry().width(), room.top());
    const int editorWidth = editor()->width();
    showPane();
    EXPECT_TRUE(settles([&] { return room.contains(window->frameGeometry()); }));
    // On a narrow screen the editor may shrink, but not below a third of the screen: if 900 pixels
    // are available, 300 will do for an editor that was wider.
    EXPECT_GE(editor()->width(), std::min(editorWidth, room.width() / 3));
    EXPECT_GT(window->width(), dock()->width());
}

// Shown and hidden again and again, the window grows once by the pane and
// comes back as it was each time.
TEST_F(ScreenPane, HidingThePaneGivesTheWindowItsWidthBack) {
    const QRect room = window->screen()->availableGeometry();
    window->resize(700, 500);
    window->move(room.left() + 100, room.top() + 50);
    // The resize may take effect only after some events, so the geometry to come back to is read
    // once it has.
    ASSERT_TRUE(settles([&] { return window->width() == 700; }));
    const QRect before = window->geometry();
    int shownWidth = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QTest::keyClick(window, Qt::Key_F2);
        ASSERT_TRUE(settles([&] { return dock() && dock()->isVisible(); }));
        EXPECT_TRUE(settles([&] { return window->width() > 700; }));
        // The first round's width is the measure for the later ones; a window that kept growing
        // would differ from it in round 1.
        if (round == 0)
            shownWidth = window->width();
        EXPECT_EQ(window->width(), shownWidth) << "grown once, not again each time";
        QTest::keyClick(window, Qt::Key_F2);
        // Compares the position as well as the size, since showing the pane may also have moved
        // the window.
        EXPECT_TRUE(settles([&] { return window->geometry() == before; }))
            << window->geometry().width() << " x " << window->geometry().x();
    }
}

TEST_F(ScreenPane, TypingChangesThePageImage) {
    showPane();
    EXPECT_EQ(darkPixels(), 0);
    type("#3Big");
    EXPECT_TRUE(settles([&] { return darkPixels() > 0; }));
    const QImage big = image();
    type("#3#IX#I");
    EXPECT_TRUE(settles([&] { return image() != big; }));
    editor()->setPlainText("");
    EXPECT_TRUE(settles([&] { return darkPixels() == 0; })) << darkPixels();
}

// An edit draws again only the rows of the page it changed: what the window
// shows is, pixel for pixel, the page the pane holds after each edit.
TEST_F(ScreenPane, TheWindowShowsThePageAfterEachEdit) {
    showPane();
    ScreenView* view = dock()->view();
    // grabWindow() reads what is on the screen, while view->grab() paints the view anew, so a row
    // that a partial repaint left stale makes the two differ. Both are converted to one format
    // because QImage's comparison takes the format into account.
    const auto shownMatchesDrawn = [&] {
        const QImage whole =
            QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
        const QPoint at = view->mapTo(window, QPoint(0, 0));
        const QImage shown = whole.copy(QRect(at, view->size()));
        return shown.convertToFormat(QImage::Format_RGB32) ==
               view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (const char* typed : {"#3Big", "#3#IX#I", "A second line"}) {
        // Kept from before the typing, so the wait below cannot pass on the old page.
        const QImage before = image();
        if (typed[0] == 'A')
            QTest::keyClick(editor(), Qt::Key_Return);
        type(typed);
        ASSERT_TRUE(settles([&] { return image() != before; })) << typed;
        EXPECT_TRUE(settles(shownMatchesDrawn)) << typed;
    }
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_TRUE(settles(shownMatchesDrawn)) << "a character taken away";
}

TEST_F(ScreenPane, ThePaneFollowsTheCaretToTheLastPage) {
    showPane();
    setLines(100); // 16 rows a screen: 7 pages, the last one holding the empty line
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(settles([&] { return pageText() == "page 7 / 7"; })) << pageText().toStdString();
    QTest::keyClick(editor(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(settles([&] { return pageText() == "page 1 / 7"; })) << pageText().toStdString();
    // The button and the page keys turn pages without moving the caret, which stays on the first
    // line. That is why the typed x further down leads back to page 1.
    dock()->findChild<QToolButton*>("NextPage")->click();
    EXPECT_EQ(pageText(), "page 2 / 7");
    QTest::keyClick(dock()->view(), Qt::Key_PageDown);
    EXPECT_EQ(pageText(), "page 3 / 7");
    QTest::keyClick(dock()->view(), Qt::Key_PageUp);
    EXPECT_EQ(pageText(), "page 2 / 7");
    type("x"); // an edit brings the caret's page back
    EXPECT_TRUE(settles([&] { return pageText() == "page 1 / 7"; })) << pageText().toStdString();
}

TEST_F(ScreenPane, ModelAndZoomAreChosenAndRemembered) {
    showPane();
    setLines(40);
    auto* model = dock()->findChild<QComboBox*>(names::screenModel);
    model->setCurrentIndex(model->findText("TI-89"));
    EXPECT_TRUE(settles([&] { return image().size() == QSize(160, 100); })) << image().width();
    // The 41 rows would fill only 3 pages at 16 rows a screen; a fourth page shows that the text
    // was laid out again for the smaller screen.
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(settles([&] { return pageText() == "page 4 / 4"; })) << pageText().toStdString();
    auto* zoom = dock()->findChild<QComboBox*>(names::screenZoom);
    zoom->setCurrentIndex(zoom->findText("4x"));
    EXPECT_EQ(dock()->view()->zoom(), 4);
    EXPECT_GE(dock()->view()->width(), 160 * 4);

    // Closes the first window by hand so that start() can open a second one from the stored
    // settings. GoogleTest calls TearDown() again after the test, for that second window.
    TearDown();
    start(); // the next run of the editor
    ASSERT_TRUE(dock() && dock()->isVisible());
    EXPECT_EQ(dock()->model(), CalcModel::TI89);
    EXPECT_EQ(dock()->zoom(), 4);
    EXPECT_EQ(image().size(), QSize(160, 100));
}

// A 2 MB book is a normal one: the pane shows the pages around the caret and
// says which lines they are; one line of megabytes is not laid out.
TEST_F(ScreenPane, ALargeTextShowsThePagesAroundTheCaret) {
    showPane();
    QString book;
    // Stops at the first line that brings the text to 2,097,152 characters, which takes about
    // 33,000 lines, so block 20000 lies well inside the book.
    for (int i = 1; book.size() < (2 << 20); ++i)
        book += QString("Line %1 of a long book, with words to read on the calculator\n").arg(i);
    setText(book);
    QTextCursor middle(editor()->document()->findBlockByNumber(20000));
    editor()->setTextCursor(middle);
    EXPECT_TRUE(settles([&] {
        return pageText().contains(" of lines ") && pageText().startsWith("page ");
    })) << pageText().toStdString();
    EXPECT_GT(darkPixels(), 0) << "the caret's page is drawn";
    // The last word is the range of lines: "19900-20100" would split into 19900 and 20100, with
    // 20001 between them.
    const QStringList words = pageText().split(' ');
    const QStringList range = words.last().split('-');
    ASSERT_EQ(range.size(), 2) << pageText().toStdString();
    EXPECT_LT(range[0].toInt(), 20001);
    EXPECT_GT(range[1].toInt(), 20001) << "the caret's line is among them";
    EXPECT_FALSE(dock()->findChild<QLabel*>(names::pageLabel)->toolTip().isEmpty());
}

TEST_F(ScreenPane, AFileFarTooLargeForTheCalculatorIsNotLaidOut) {
    showPane();
    // As long as the book above but without a single line break, so it is the one huge line that
    // rules out a preview.
    setText(QString(2 << 20, 'x'));
    EXPECT_TRUE(settles([&] { return pageText() == "too large to preview"; }))
        << pageText().toStdString();
    // The page must be blank, not left with an earlier picture; the short text set next must bring
    // the preview back.
    EXPECT_EQ(darkPixels(), 0);
    setText("back");
    EXPECT_TRUE(settles([&] { return pageText() == "page 1 / 1"; })) << pageText().toStdString();
    EXPECT_GT(darkPixels(), 0);
}

// A text exported in parts: the page counter runs across the whole text and
// tells each page's part, and the page where a part starts.
TEST_F(ScreenPane, TheCounterShowsWhereEachPartStarts) {
    showPane();
    QString text;
    // Comes to about 91,000 characters, which the export splits into two parts.
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("Line %1 of a text too long for one variable\n").arg(i);
    setText(text);
    EXPECT_TRUE(settles([&] { return pageText().endsWith("part 1 / 2"); }))
        << pageText().toStdString();
    auto* next = dock()->findChild<QToolButton*>("NextPage");
    int guard = 0;
    // The guard ends the loop after 999 clicks if part 2 never comes, so the check below fails
    // instead of the test hanging.
    while (!pageText().contains("part 2 / 2") && ++guard < 1000)
        next->click();
    EXPECT_TRUE(pageText().endsWith("part 2 / 2 starts")) << pageText().toStdString();
    // Only the page on which the part begins says "starts"; the one after it names just the part.
    next->click();
    EXPECT_TRUE(pageText().endsWith("part 2 / 2")) << pageText().toStdString();
}

TEST_F(ScreenPane, AnExportForTheTI89ShowsTheTI89Screen) {
    showPane();
    type("text");
    ModalAnswers answers;
    // Queued before the key press, because both dialogs must be answered by the time keyClick()
    // returns. The .89t name is all that points to a model here, and the pane has to follow it.
    answers.then(chooseFile(file("story.89t"))).then([](QWidget* w) {
        QTest::keyClicks(child<QLineEdit>(w, names::entryField), "story");
        child<QPushButton>(qobject_cast<VariableNameDialog*>(w), names::okButton)->click();
    });
    QTest::keyClick(editor(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(dock()->model(), CalcModel::TI89);
    EXPECT_TRUE(settles([&] { return image().size() == QSize(160, 100); })) << image().width();
    SettingsStore key;
    ASSERT_TRUE(key.openKey(false));
    EXPECT_EQ(key.readString("ScreenModel"), "89");
}

TEST_F(ScreenPane, APictureBesideTheDocumentIsShown) {
    // Every pixel is set, so the dark square covers columns and rows 0 to 15. Pixel (15, 15) is
    // its last corner, and (0, 20), below it, serves as the paper to compare with.
    writeBytes(dir.file("logo.92i"), pictureFileOf(16, 16, [](int, int) { return true; }));
    writeBytes(dir.file("story.txt"), "&Pmain\\logo\r\n");
    window->openDocumentFile(file("story.txt"));
    showPane();
    const QImage im = image();
    EXPECT_NE(im.pixel(15, 15), im.pixel(0, 20)) << "the picture's 16 x 16 dark square";
    // Column 16 is the first one beyond the picture.
    EXPECT_EQ(im.pixel(16, 0), im.pixel(0, 20));

    // Saved elsewhere, the text no longer has the picture beside it.
    fs::create_directory(dir.path() / "elsewhere");
    // Only the text goes to the new folder; logo.92i stays behind, so the square's corner must
    // turn back to paper.
    ModalAnswers answers;
    answers.then(chooseFile(file("elsewhere/story.txt")));
    trigger(names::fileSaveAs);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_TRUE(settles([&] { return image().pixel(15, 15) == image().pixel(0, 20); }));
}

TEST_F(ScreenPane, ARestoredScreenPaneLeavesTheEditorFortyColumns) {
    {
        // The inner block destroys this object before restart(), which writes the value out in
        // time for the new window to read it.
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Kalp Software", "DAdiziZazi");
        s.setValue("1/ScreenShown", 1); // as Quit leaves it: no placement stored
    }
    restart();
    // Forty columns are measured as forty times the width of an M in the editor's own font.
    const int forty = 40 * QFontMetrics(editor()->font()).horizontalAdvance(QLatin1Char('M'));
    auto* pane = window->findChild<QDockWidget*>();
    ASSERT_NE(pane, nullptr);
    // Once laid out: the editor wide enough beside the pane, or the pane gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor()->width() >= forty || !pane->isVisible(); }));
    // Noted for the failure message, which tells the two outcomes apart.
    const bool shown = pane->isVisible();
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry())) << "on the screen";
    // The wait above also ends when the pane is hidden, perhaps before the editor has taken over
    // its space, so the width is waited for again and is required in both cases.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor()->width() >= forty; }))
        << (shown ? "beside the pane" : "the pane yielded") << ": " << editor()->width();
}

} // namespace
