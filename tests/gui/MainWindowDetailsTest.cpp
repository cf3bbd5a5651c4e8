// The habits of a good desktop editor, through the window: the right-click
// menu, the unsaved-changes mark, F3, what an export says, the keyboard after a
// dialog, a restored screen pane, the encoding, the toolbar and Wrap Lines.
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "gui/mainwindow/ElidedLabel.h"

#include "gui/export/VariableNameDialog.h"
#include "gui/mainwindow/FindTextDialog.h"

#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <filesystem>

namespace {

using namespace drova::test;

// Adds to the window fixture a way to close the window and start another, for what must survive
// between runs, and short forms for the checks on actions and selections.
class MainWindowDetails : public WindowTest {
protected:
    // Clearing the modified mark first keeps unsaved text from raising a question as the old
    // window goes. The old window is destroyed before the new one starts, so what it stores is
    // there to be read. Pointers to its widgets and actions are dead afterwards and must be
    // fetched again.
    void restart() {
        document().setModified(false);
        windows.reset();
        start();
    }
    // A missing action counts as disabled, which alone would satisfy an EXPECT_FALSE; the failure
    // recorded here keeps a misspelt name from passing unnoticed.
    bool enabled(const char* name) {
        QAction* a = window->action(name);
        EXPECT_NE(a, nullptr) << name;
        return a && a->isEnabled();
    }
    // The start of the selection names the match whichever way the search went, while the caret
    // may stand at either end.
    int selectionStart() { return editor()->textCursor().selectionStart(); }
};

TEST_F(MainWindowDetails, TheRightClickMenuEditsWithTheEditMenusActions) {
    // Pointers are compared, not captions: the popup must hold the very same actions, so that
    // enabling or disabling one shows in both menus.
    const QList<QAction*> popup = window->editMenu()->actions();
    for (const char* name : {names::editUndo, names::editRedo, names::editCut, names::editCopy,
                             names::editPaste, names::editDelete, names::editSelectAll})
        EXPECT_TRUE(popup.contains(window->action(name))) << name;

    EXPECT_FALSE(enabled(names::editUndo));
    EXPECT_FALSE(enabled(names::editCut));
    type("abc def");
    EXPECT_TRUE(enabled(names::editUndo));
    EXPECT_FALSE(enabled(names::editDelete)) << "nothing selected";
    // The caret stands after the 7 characters of "abc def". Three steps to the left select
    // positions 4 to 7, "def", and deleting that leaves "abc " with its blank.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editor(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(enabled(names::editCut));
    EXPECT_TRUE(enabled(names::editDelete));
    window->action(names::editDelete)->trigger();
    EXPECT_EQ(text(), "abc ");
    window->action(names::editUndo)->trigger();
    EXPECT_EQ(text(), "abc def");
    EXPECT_TRUE(enabled(names::editRedo));
}

TEST_F(MainWindowDetails, TheCaptionMarksUnsavedChanges) {
    writeBytes(dir.file("story.txt"), "text");
    window->openDocumentFile(file("story.txt"));
    EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : story.txt");
    type("x");
    EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : story.txt*");
    // Saving a document that has a file name asks nothing, so no answers are queued.
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : story.txt");
    EXPECT_EQ(readBytes(dir.file("story.txt")), "xtext") << "the mark is no part of the text";
}

TEST_F(MainWindowDetails, F3FindsTheLastSearchAgainInBothDirections) {
    // The three matches begin at 0, 8 and 16, which are the numbers expected below.
    setText("two one two one two");
    editor()->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor(), Qt::Key_F3);
    ASSERT_TRUE(window->findDialog()->isVisible()) << "no search yet: the dialog opens";
    QTest::keyClicks(window->findDialog()->textBox(), "two");
    window->findDialog()->findNextButton()->click();
    EXPECT_EQ(selectionStart(), 0);
    window->findDialog()->close();
    editor()->setFocus();
    // The dialog is closed by now, so this F3 must use the remembered word and not open the dialog
    // again: it goes from 0 to 8.
    QTest::keyClick(editor(), Qt::Key_F3);
    EXPECT_EQ(selectionStart(), 8);
    QTest::keyClick(editor(), Qt::Key_F3);
    EXPECT_EQ(selectionStart(), 16);
    QTest::keyClick(editor(), Qt::Key_F3);
    EXPECT_EQ(selectionStart(), 0) << "round the end";
    QTest::keyClick(editor(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selectionStart(), 16) << "round the start";
    QTest::keyClick(editor(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selectionStart(), 8);
    EXPECT_EQ(editor()->textCursor().selectedText(), "two");
}

TEST_F(MainWindowDetails, AnExportSaysWhatItDidAndNamesTheCalculator) {
    std::filesystem::create_directory(dir.path() / "texts");
    writeBytes(dir.file("texts/tale.txt"), "Once");
    window->openDocumentFile(file("texts/tale.txt"));
    // Filled in by the answers while the dialogs are open and compared after the command has
    // returned.
    QString startedIn, question;
    ModalAnswers answers;
    answers.then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        startedIn = dialog->directory().absolutePath();
        // The filter is chosen before the file, since choosing the file closes the dialog. It also
        // decides the calculator, which the next dialog's question and the final note must name.
        // The index depends on the order of the filters.
        dialog->selectNameFilter(dialog->nameFilters().at(1)); // the TI-89's
        chooseFile(file("texts/tale.89t"))(w);
    });
    answers.then([&](QWidget* w) {
        question = child<QLabel>(w, names::promptLabel)->text();
        // OK is clicked with the name as offered, so the "tale" expected in the note is the
        // dialog's own proposal.
        child<QPushButton>(w, names::okButton)->click();
    });
    trigger(names::fileExport);
    ASSERT_TRUE(answers.allUsed()) << testing::PrintToString(answers.seen());
    EXPECT_EQ(startedIn, file("texts")) << "beside the document, not the home folder";
    EXPECT_EQ(question, "Enter the name that the text file will have on the TI-89 :");
    const QString note = window->statusBar()->currentMessage();
    EXPECT_TRUE(note.contains("Exported tale.89t")) << note.toStdString();
    EXPECT_TRUE(note.contains("TI-89")) << note.toStdString();
    EXPECT_TRUE(note.contains("\"tale\"")) << note.toStdString();
}

TEST_F(MainWindowDetails, TheKeyboardComesBackToTheWindowAfterADialog) {
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Ok));
    window->action(names::helpAbout)->trigger(); // closed as Esc closes it
    EXPECT_TRUE(answers.allUsed());
    // The window and the editor get the keyboard back through the event loop, after the command
    // has returned, so both are waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor(); }));
    type("still typing");
    EXPECT_EQ(text(), "still typing");
}

TEST_F(MainWindowDetails, ARestoredScreenPaneLeavesTheEditorFortyColumns) {
    {
        // The inner block ends the settings object, which writes its value out before the new
        // window reads it. Organisation and application names must match the program's, or the
        // window would start without the pane.
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Kalp Software", "DAdiziZazi");
        s.setValue("1/ScreenShown", 1); // as Quit leaves it: no placement stored
    }
    restart();
    const int forty = 40 * QFontMetrics(editor()->font()).horizontalAdvance(QLatin1Char('M'));
    auto* pane = window->findChild<QDockWidget*>();
    ASSERT_NE(pane, nullptr);
    // Once laid out: the editor wide enough beside the pane, or the pane gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor()->width() >= forty || !pane->isVisible(); }));
    // Noted before the last wait, so that a failure can say which of the two outcomes was met.
    const bool shown = pane->isVisible();
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry())) << "on the screen";
    // Waited for a second time because the first wait may have ended with the pane hidden but the
    // editor not yet widened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor()->width() >= forty; }))
        << (shown ? "beside the pane" : "the pane yielded") << ": " << editor()->width();
}

TEST_F(MainWindowDetails, TheStatusBarShowsAUtf8Document) {
    auto* panel = window->findChild<QLabel*>(names::encodingPanel);
    ASSERT_NE(panel, nullptr);
    // isHidden() tells whether the panel itself was hidden, whatever the state of its parents,
    // where isVisible() would also depend on them.
    EXPECT_TRUE(panel->isHidden()) << "nothing for 8-bit texts";
    writeBytes(dir.file("u.txt"), "caf\xC3\xA9");
    ModalAnswers answers;
    // Opening the file asks a question first, and Yes leads to the UTF-8 document. New then brings
    // back an 8-bit one, so the panel must go.
    answers.then(pressButton(QMessageBox::Yes));
    window->openDocumentFile(file("u.txt"));
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->text(), "UTF-8");
    trigger(names::fileNew);
    EXPECT_TRUE(panel->isHidden());
}

// At the design width, with the UTF-8 panel shown and a long path, every
// panel keeps its whole text but the path, which elides.
TEST_F(MainWindowDetails, TheStatusPanelsFitTheirTextAndThePathGivesWay) {
    const std::string folder = dir.file("a folder with a rather long name for the status bar");
    std::filesystem::create_directories(folder);
    writeBytes(folder + "/u.txt", "caf\xC3\xA9");
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Yes));
    window->openDocumentFile(QString::fromStdString(folder + "/u.txt"));
    window->resize(517, window->height());
    auto* encoding = window->findChild<QLabel*>(names::encodingPanel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return encoding->isVisible(); }));
    QCoreApplication::processEvents();
    // The text is trimmed first because a panel may carry trailing blanks as padding, and those
    // need not fit.
    const auto fits = [](QLabel* label) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text().trimmed());
        return label->contentsRect().width() >= needed;
    };
    EXPECT_TRUE(fits(window->statusPanel(0))) << "the caret's place";
    EXPECT_TRUE(fits(window->statusPanel(2))) << window->statusPanel(2)->width();
    EXPECT_TRUE(fits(encoding)) << encoding->width();
    auto* path = qobject_cast<drova::ElidedLabel*>(window->statusPanel(1));
    ASSERT_NE(path, nullptr);
    // text() keeps the full path while shownText() is what the label draws, so the two differ only
    // when something was cut. The file's name at the end must survive the cut.
    EXPECT_NE(path->shownText(), path->text()) << "the path elides";
    EXPECT_TRUE(path->shownText().endsWith("u.txt")) << path->shownText().toStdString();
}

TEST_F(MainWindowDetails, TheToolbarHasExportAndTheCalculatorScreen) {
    auto* exportButton = window->findChild<QToolButton*>("fileExportButton");
    auto* screenButton = window->findChild<QToolButton*>("viewScreenButton");
    ASSERT_NE(exportButton, nullptr);
    ASSERT_NE(screenButton, nullptr);
    // The button must carry the menu's own action, so that state, icon and effect can't drift
    // apart.
    EXPECT_EQ(exportButton->defaultAction(), window->findChild<QAction*>(names::fileExport));
    EXPECT_EQ(screenButton->defaultAction(), window->findChild<QAction*>(names::viewScreen));
    EXPECT_FALSE(exportButton->icon().isNull());
    screenButton->click();
    EXPECT_TRUE(window->findChild<QAction*>(names::viewScreen)->isChecked());
}

TEST_F(MainWindowDetails, WrapLinesChangesTheViewOnlyAndIsKept) {
    const QString line = QString(300, 'w') + " and more words";
    setText(line);
    EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::NoWrap) << "off by default";
    trigger(names::viewWrapLines);
    EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Counts the laid-out rows of the single paragraph. More than one shows that wrapping really
    // took place, while the text compared next has gained no line breaks.
    EXPECT_GT(editor()->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_EQ(text(), line);
    EXPECT_FALSE(document().isModified());
    restart();
    // Asked of the new window, so the setting has come back from the stored ones.
    EXPECT_TRUE(window->action(names::viewWrapLines)->isChecked());
    EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

} // namespace
