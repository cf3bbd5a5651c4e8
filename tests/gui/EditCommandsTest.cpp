#include "WindowFixture.h"
#include "gui/mainwindow/ObjectNames.h"

#include "gui/mainwindow/FindTextDialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace {

using namespace drova::test;

class EditCommands : public WindowTest {
protected:
    void findNext() { window->findDialog()->findNextButton()->click(); }
    QString selected() { return editor()->textCursor().selectedText(); }
    int selectionStart() { return editor()->textCursor().selectionStart(); }
    void search(const QString& what) {
        trigger(names::editFind);
        window->findDialog()->textBox()->setText(what);
    }
};

TEST_F(EditCommands, FindNextWalksThroughTheHitsAndStartsAgainAfterAMiss) {
    setText("ab ab ab");
    search("ab");
    ASSERT_TRUE(window->findDialog()->isVisible());
    for (int expected : {0, 3, 6}) {
        findNext();
        EXPECT_EQ(selectionStart(), expected);
        EXPECT_EQ(selected(), "ab");
    }
    {
        ModalAnswers answers;
        answers.then(pressButton(QMessageBox::Ok));
        findNext();
        EXPECT_EQ(answers.seen(), std::vector<std::string>{"Find...: Text Not Found"});
        EXPECT_FALSE(window->findDialog()->isVisible());
    }
    search("ab");
    findNext();
    EXPECT_EQ(selectionStart(), 0);
}

// Direction Up finds the hit before the selection, round the start as F3 goes.
TEST_F(EditCommands, FindUpWalksBackThroughTheHits) {
    setText("ab ab ab");
    QTextCursor end(editor()->document());
    end.movePosition(QTextCursor::End);
    editor()->setTextCursor(end);
    search("ab");
    auto* up = window->findDialog()->findChild<QRadioButton*>(names::FindUp);
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(up->isEnabled());
    up->setChecked(true);
    for (int expected : {6, 3, 0, 6}) {
        findNext();
        EXPECT_EQ(selectionStart(), expected);
        EXPECT_EQ(selected(), "ab");
    }
    window->findDialog()->findChild<QRadioButton*>(names::FindDown)->setChecked(true);
    findProgress().start = 0;
    findNext();
    EXPECT_EQ(selectionStart(), 0) << "down again";
}

TEST_F(EditCommands, FindHonoursMatchCaseAndWholeWord) {
    setText("about AB ab");
    search("AB");
    findNext();
    EXPECT_EQ(selectionStart(), 0) << "case ignored: 'ab' of about";

    findProgress().start = 0;
    window->findDialog()->matchCaseBox()->setChecked(true);
    findNext();
    EXPECT_EQ(selectionStart(), 6);

    findProgress().start = 0;
    window->findDialog()->matchCaseBox()->setChecked(false);
    window->findDialog()->wholeWordBox()->setChecked(true);
    findNext();
    EXPECT_EQ(selectionStart(), 6);
    findNext();
    EXPECT_EQ(selectionStart(), 9);
}

TEST_F(EditCommands, FindStartSurvivesOpeningAnotherDocument) {
    setText("xx xx");
    search("xx");
    findNext();
    findNext();
    writeBytes(dir.file("other.txt"), "xx xx xx");
    window->openDocumentFile(file("other.txt"));
    findNext();
    EXPECT_EQ(selectionStart(), 6) << "the search goes on from where it left off";
}

TEST_F(EditCommands, ClipboardCommandsWorkOnTheSelection) {
    setText("one two");
    editor()->moveCursor(QTextCursor::End);
    editor()->moveCursor(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
    trigger(names::editCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), "two");
    EXPECT_FALSE(document().isModified());
    trigger(names::editCut);
    EXPECT_EQ(text(), "one ");
    EXPECT_TRUE(document().isModified());
    editor()->moveCursor(QTextCursor::Start);
    trigger("PasteBt");
    EXPECT_EQ(text(), "twoone ");
    EXPECT_EQ(panel(0), "1 : 4");
    trigger(names::editSelectAll);
    EXPECT_EQ(selected(), "twoone ");
}

} // namespace
