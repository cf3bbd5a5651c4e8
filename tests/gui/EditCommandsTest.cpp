/*
 * Runs searching, replacing, going to a line, the clipboard and undo through the window's own
 * actions, buttons and keys, and reads the results from the cursor, the text and the status bar.
 * search() only opens the dialog and fills in the words; findNext() takes the step, so it comes
 * second. Where a search goes on from is kept in findProgress().start, which tests set when they
 * need a known origin. Commands that open a blocking box need their ModalAnswers queued
 * beforehand.
 */
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "gui/mainwindow/FindTextDialog.h"

#include "gui/export/VariableNameDialog.h"
#include "gui/mainwindow/ElidedLabel.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDockWidget>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolButton>
#include <filesystem>

namespace {

using namespace drova::test;

class EditCommands : public WindowTest {
protected:
    void findNext() { window->findDialog()->findNextButton()->click(); }
    QString selected() { return editor()->textCursor().selectedText(); }
    // This is the lower end of the selection, whichever way it was made, so hits found upwards and
    // downwards compare alike.
    int selectionStart() { return editor()->textCursor().selectionStart(); }
    QString note() { return window->statusBar()->currentMessage(); }
    void search(const QString& what) {
        trigger(names::editFind);
        window->findDialog()->textBox()->setText(what);
    }
};

TEST_F(EditCommands, FindNextWalksThroughTheHitsAndGoesRoundTheEnd) {
    setText("ab ab ab");
    search("ab");
    ASSERT_TRUE(window->findDialog()->isVisible());
    for (int expected : {0, 3, 6}) {
        findNext();
        EXPECT_EQ(selectionStart(), expected);
        EXPECT_EQ(selected(), "ab");
    }
    {
        // No answer is queued: the object is here to record any box that opens, and the list must
        // stay empty.
        ModalAnswers none;
        findNext();
        EXPECT_TRUE(none.seen().empty()) << "round the end, no box";
        EXPECT_EQ(selectionStart(), 0);
        EXPECT_EQ(note(), "Found again from the start of the text");
    }
    {
        // From below the only hit: found, round the end.
        setText("one hit, and then more words");
        editor()->moveCursor(QTextCursor::End);
        // Position 20 lies behind the only hit, which begins at 4, so the search can reach it only
        // by going round the end.
        findProgress().start = 20;
        search("hit");
        findNext();
        EXPECT_EQ(selectionStart(), 4);
    }
    {
        // Not there at all: said, and the dialog stays for another try.
        ModalAnswers answers;
        answers.then(pressButton(QMessageBox::Ok));
        search("zebra");
        findNext();
        // What was seen is recorded as the box's title, a colon and its text.
        EXPECT_EQ(answers.seen(), std::vector<std::string>{"Find...: Text Not Found"});
        EXPECT_TRUE(window->findDialog()->isVisible());
    }
}

TEST_F(EditCommands, ReplaceOneByOneAndAllInOneUndoStep) {
    setText("cat and Cat and cat");
    trigger(names::editReplace);
    auto* dialog = window->findDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Replace");
    ASSERT_TRUE(dialog->replacementBox()->isVisible());
    dialog->textBox()->setText("cat");
    dialog->replacementBox()->setText("dog");
    dialog->matchCaseBox()->setChecked(true);
    dialog->replaceButton()->click(); // not on a hit yet: finds the first
    EXPECT_EQ(text(), "cat and Cat and cat");
    EXPECT_EQ(selectionStart(), 0);
    // Now the first cat is selected, so this click replaces it and goes on to the next hit. Cat at
    // 8 is passed over and the cat at 16 is selected.
    dialog->replaceButton()->click();
    EXPECT_EQ(text(), "dog and Cat and cat");
    EXPECT_EQ(selectionStart(), 16) << "Cat is not a hit with Match case";
    // Without Match case both Cat at 8 and cat at 16 are hits, hence "2 replaced"; the first one
    // is dog already.
    dialog->matchCaseBox()->setChecked(false);
    dialog->replaceAllButton()->click();
    EXPECT_EQ(text(), "dog and dog and dog");
    EXPECT_EQ(note(), "2 replaced");
    // One Ctrl+Z brings back both words, but not the cat replaced singly before, which is a step
    // of its own.
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), "dog and Cat and cat") << "Replace All is one Undo step";
    // Find alone hides the replacement again.
    trigger(names::editFind);
    EXPECT_FALSE(dialog->replacementBox()->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Find");
}

TEST_F(EditCommands, GoToLineTakesALineOrLineAndColumn) {
    QString lines;
    for (int i = 1; i <= 50; ++i)
        lines += QString("line %1\n").arg(i);
    setText(lines);
    const struct {
        const char* typed;
        int block, column;
    } cases[] = {{"12", 11, 0}, {"30:4", 29, 3}, {" 7 : 2 ", 6, 1}, {"999", 49, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ModalAnswers answers;
        answers.then([&](QWidget* w) {
            auto* field = w->findChild<QLineEdit*>();
            // An ASSERT returns only from the answer, not from the test, so the checks after the
            // key press still run.
            ASSERT_NE(field, nullptr);
            // Selecting first makes the typed text replace whatever the field holds.
            field->selectAll();
            QTest::keyClicks(field, c.typed);
            QTest::keyClick(field, Qt::Key_Return);
        });
        window->activateWindow(); // as a click on it would, after the last dialog
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The key press returns only when the dialog is closed, so the cursor has already moved
        // when it is read.
        QTest::keyClick(editor(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(answers.allUsed());
        EXPECT_EQ(editor()->textCursor().blockNumber(), c.block);
        EXPECT_EQ(editor()->textCursor().positionInBlock(), c.column);
    }
    // Something that is no line is said, and asked again.
    ModalAnswers answers;
    answers
        .then([](QWidget* w) {
            w->findChild<QLineEdit*>()->setText("twelve");
            QTest::keyClick(w->findChild<QLineEdit*>(), Qt::Key_Return);
        })
        .then(pressButton(QMessageBox::Ok))
        .then(cancelDialog());
    trigger(names::editGoToLine);
    // The three are the dialog, the box that refuses "twelve", and the dialog once more, which is
    // cancelled. The message is therefore at index 1.
    ASSERT_EQ(answers.seen().size(), 3u);
    EXPECT_NE(answers.seen()[1].find("\"twelve\" is no line"), std::string::npos)
        << answers.seen()[1];
}

// Direction Up finds the hit before the selection, round the start as F3 goes.
TEST_F(EditCommands, FindUpWalksBackThroughTheHits) {
    setText("ab ab ab");
    // A text cursor is a separate object, so moving it does not move the editor's own until it is
    // handed over with setTextCursor.
    QTextCursor end(editor()->document());
    end.movePosition(QTextCursor::End);
    editor()->setTextCursor(end);
    search("ab");
    auto* up = window->findDialog()->findChild<QRadioButton*>(names::findUp);
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(up->isEnabled());
    up->setChecked(true);
    // From the end the hits come as 6, 3 and 0; the fourth step goes round the start and lands on
    // 6 again.
    for (int expected : {6, 3, 0, 6}) {
        findNext();
        EXPECT_EQ(selectionStart(), expected);
        EXPECT_EQ(selected(), "ab");
    }
    window->findDialog()->findChild<QRadioButton*>(names::findDown)->setChecked(true);
    // The way up has left its own starting point behind, so it is put back to 0 for the first hit
    // down to be the one at 0.
    findProgress().start = 0;
    findNext();
    EXPECT_EQ(selectionStart(), 0) << "down again";
}

TEST_F(EditCommands, FindHonoursMatchCaseAndWholeWord) {
    setText("about AB ab");
    search("AB");
    findNext();
    EXPECT_EQ(selectionStart(), 0) << "case ignored: 'ab' of about";

    // Going back to 0 before the options change makes the next hit depend on the options alone and
    // not on the hit before.
    findProgress().start = 0;
    window->findDialog()->matchCaseBox()->setChecked(true);
    findNext();
    EXPECT_EQ(selectionStart(), 6);

    findProgress().start = 0;
    window->findDialog()->matchCaseBox()->setChecked(false);
    window->findDialog()->wholeWordBox()->setChecked(true);
    findNext();
    // The hit inside about is no whole word, so it is passed over, while AB at 6 and ab at 9 both
    // count with case ignored.
    EXPECT_EQ(selectionStart(), 6);
    findNext();
    EXPECT_EQ(selectionStart(), 9);
}

TEST_F(EditCommands, FindStartSurvivesOpeningAnotherDocument) {
    setText("xx xx");
    search("xx");
    findNext();
    // The second find selects the hit at 3. The new text has hits at 0, 3 and 6, so only a search
    // that kept its place finds 6 next.
    findNext();
    writeBytes(dir.file("other.txt"), "xx xx xx");
    window->openDocumentFile(file("other.txt"));
    findNext();
    EXPECT_EQ(selectionStart(), 6) << "the search goes on from where it left off";
}

TEST_F(EditCommands, ClipboardCommandsWorkOnTheSelection) {
    setText("one two");
    editor()->moveCursor(QTextCursor::End);
    // From the end, position 7, the cursor goes back to 4 and keeps its anchor, which selects
    // "two". The space before it stays behind after the cut.
    editor()->moveCursor(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
    trigger(names::editCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), "two");
    EXPECT_FALSE(document().isModified());
    trigger(names::editCut);
    EXPECT_EQ(text(), "one ");
    EXPECT_TRUE(document().isModified());
    editor()->moveCursor(QTextCursor::Start);
    trigger("editPasteButton");
    EXPECT_EQ(text(), "twoone ");
    // Pasting three letters at the start leaves the cursor after them, in column 4 counted from 1.
    EXPECT_EQ(panel(0), "1 : 4");
    trigger(names::editSelectAll);
    EXPECT_EQ(selected(), "twoone ");
}

TEST_F(EditCommands, TheRightClickMenuEditsWithTheEditMenusActions) {
    // The menu must hold the very same action objects, not copies with equal names, so their
    // enabled state is the same in both places.
    const QList<QAction*> popup = window->editMenu()->actions();
    for (const char* name : {names::editUndo, names::editRedo, names::editCut, names::editCopy,
                             names::editPaste, names::editDelete, names::editSelectAll})
        EXPECT_TRUE(popup.contains(window->action(name))) << name;

    EXPECT_FALSE(enabled(names::editUndo));
    EXPECT_FALSE(enabled(names::editCut));
    type("abc def");
    EXPECT_TRUE(enabled(names::editUndo));
    EXPECT_FALSE(enabled(names::editDelete)) << "nothing selected";
    // Three steps left with Shift held select "def", from position 7 back to 4, which enables Cut
    // and Delete.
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

TEST_F(EditCommands, F3FindsTheLastSearchAgainInBothDirections) {
    // "two" stands at 0, 8 and 16, the positions the steps below are checked against.
    setText("two one two one two");
    editor()->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor(), Qt::Key_F3);
    ASSERT_TRUE(window->findDialog()->isVisible()) << "no search yet: the dialog opens";
    QTest::keyClicks(window->findDialog()->textBox(), "two");
    window->findDialog()->findNextButton()->click();
    EXPECT_EQ(selectionStart(), 0);
    window->findDialog()->close();
    // With the dialog closed, the focus goes back to the editor, so F3 has to repeat the search
    // without it.
    editor()->setFocus();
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

} // namespace
