/*
 * Drives the main window's New, Open, Save, Save As, Quit and close paths, then checks the editor
 * text, the document's name and modified state, and the bytes on disk. Replies to modal boxes are
 * queued in a ModalAnswers before the command is given, because the boxes open and close before
 * the command returns; what they said is read from seen() afterwards. Other editors are played by
 * writing to the open file directly and then calling checkDisk(), which brings up the disk-change
 * bar. Blocks within a test often build on the document state the previous block left, so their
 * order matters.
 */
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextBlock>

#include <filesystem>

namespace {

using namespace drova::test;
using Button = QMessageBox::StandardButton;
namespace fs = std::filesystem;

// An ASSERT in these helpers ends only the helper, not the test that called it; the test goes on
// with the failure recorded.
class FileCommands : public WindowTest {
protected:
    // Clears the text first, so that the document holds exactly t whatever it held before, and
    // then types, so that the modified state comes from an edit as a user makes it.
    void makeChanged(const QString& t = "changed") {
        setText("");
        type(t);
        ASSERT_TRUE(document().isModified());
    }
    QWidget* diskBar() { return window->findChild<QWidget*>(names::diskChangeBar); }
    void clickBar(const char* button) {
        auto* b = diskBar()->findChild<QAbstractButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        // QAbstractButton::click() works on a hidden button too, so without this check a test
        // could press a button the user cannot see.
        ASSERT_TRUE(b->isVisible()) << button;
        b->click();
    }
    // The placeholder stands in for both path and name, so hasFileName() is what tells an untitled
    // document from a saved one.
    void expectUntitled() {
        EXPECT_EQ(document().docPath(), "[Untitled]");
        EXPECT_EQ(document().docName(), "[Untitled]");
        EXPECT_FALSE(document().hasFileName());
    }
};

// Compared whole, as the single entry of answers.seen(), so these tests also prove that no second
// box followed.
const char* kQuestion = "Save: [Untitled] has changed. Do you want to save it?";

// Answers the question about a file changed on disk with one of its buttons.
ModalAnswers::Answer diskAnswer(const QString& button) {
    // The text is captured by copy because the answer runs later, when the box is up and the
    // caller's string may be gone.
    return [button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        // The label must match exactly, mnemonic sign included: "&Keep Mine" finds its button only
        // with the ampersand.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button) {
                b->click();
                return;
            }
        FAIL() << "no button " << button.toStdString();
    };
}

// A path typed into Open and taken with Enter leaves no completion list up.
TEST_F(FileCommands, OpenWithATypedPathLeavesNoCompletionListBehind) {
    writeBytes(dir.file("story one.txt"), "one");
    writeBytes(dir.file("story two.txt"), "two");
    ModalAnswers answers;
    answers.then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // This is the object name inside Qt's own widget dialog; a platform's native dialog has no
        // such child, and the next check would fail.
        auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(field, nullptr);
        field->setFocus();
        // Stops in the middle of "story one.txt", so that the list is up before the name is
        // finished; the rest is typed below.
        QTest::keyClicks(field, QString::fromStdString(dir.file("story o")));
        // The dialog reads the folder in the background, so the list may come late; qWaitFor keeps
        // events running until it shows or the time runs out.
        const bool listed = QTest::qWaitFor([&] {
            for (QCompleter* c : dialog->findChildren<QCompleter*>())
                if (c->popup() && c->popup()->isVisible())
                    return true;
            return false;
        });
        EXPECT_TRUE(listed) << "the completion list shows while typing";
        QTest::keyClicks(field, "ne.txt");
        QTest::keyClick(field, Qt::Key_Return);
    });
    trigger(names::fileOpen);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(text(), "one");
    // Gives a popup that is still queued the chance to appear before the windows are looked at.
    QCoreApplication::processEvents();
    // Qt::Popup is made of several bits, one of them the plain window bit, so the masked flags
    // must equal the whole value. A test for nonzero would also catch ordinary windows and
    // dialogs.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && (w->windowFlags() & Qt::Popup) == Qt::Popup)
            << w->metaObject()->className();
}

// Two editors on one file: the other's change is said before this one saves
// over it, and at the window's next activation, with Reload or Keep Mine.
TEST_F(FileCommands, AFileChangedOnDiskByAnotherEditorIsSaidNeverOverwrittenSilently) {
    // The file is 5 bytes here, 23 after the other editor's first save and 24 after its second, so
    // neither write leaves the size it found.
    writeBytes(dir.file("shared.txt"), "first");
    window->openDocumentFile(file("shared.txt"));
    type("mine ");
    // As another editor saves; each text of a size of its own, so that the
    // change shows whatever the clock's grain.
    writeBytes(dir.file("shared.txt"), "the other editor's text");
    {
        ModalAnswers answers;
        answers.then(diskAnswer("Cancel"));
        QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_NE(answers.seen()[0].find("shared.txt was changed on disk"), std::string::npos)
            << answers.seen()[0];
        EXPECT_EQ(readBytes(dir.file("shared.txt")), "the other editor's text")
            << "Cancel writes nothing";
    }
    {
        // Activated again: the bar says so, and Reload takes the other's text.
        ModalAnswers none;
        // Cancel in the box settled nothing, so the same change must still be reported here.
        window->files().checkDisk();
        EXPECT_TRUE(none.seen().empty()) << "no box takes the keyboard";
        ASSERT_TRUE(diskBar()->isVisible());
        clickBar(names::diskReload);
        EXPECT_FALSE(diskBar()->isVisible());
        EXPECT_EQ(text(), "the other editor's text");
        EXPECT_FALSE(document().isModified());
    }
    // Without this the typed word would land inside the reloaded text, and the bytes expected
    // after the save, which begin with it, would not match.
    QTest::keyClick(editor(), Qt::Key_Home, Qt::ControlModifier); // the caret kept its place
    type("mine ");
    QCoreApplication::processEvents(); // the window active again, nothing new on disk yet
    writeBytes(dir.file("shared.txt"), "changed again, elsewhere"); // a size of its own
    {
        // Keep Mine on the bar, and the save replaces the file, asking nothing.
        window->files().checkDisk();
        clickBar(names::diskKeepMine);
        ModalAnswers none;
        trigger(names::fileSave);
        EXPECT_TRUE(none.seen().empty());
        EXPECT_EQ(readBytes(dir.file("shared.txt")), "mine the other editor's text");
    }
    ModalAnswers none;
    // The save must also renew what the window remembers of the file; otherwise the bytes just
    // written would be reported as a foreign change.
    window->files().checkDisk();
    EXPECT_TRUE(none.seen().empty()) << "our own save is no change of another's";
    EXPECT_FALSE(diskBar()->isVisible());
}

// The change is said while the user types: the letters go on into the text,
// none answers the bar or the box, and Reload is one step Undo takes back.
TEST_F(FileCommands, TypingGoesOnUnderTheChangeNoticeAndReloadIsUndone) {
    writeBytes(dir.file("notes.txt"), "line one\nline two");
    window->openDocumentFile(file("notes.txt"));
    // An opened file has its caret at the start, so the caret is moved for the typing to land
    // after "line two".
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    type(" and my unsaved paragraph");
    writeBytes(dir.file("notes.txt"), "rewritten elsewhere");
    window->files().checkDisk();
    ASSERT_TRUE(diskBar()->isVisible());
    type(" right");
    EXPECT_EQ(text(), "line one\nline two and my unsaved paragraph right")
        << "r, k and the rest went into the text";
    EXPECT_TRUE(diskBar()->isVisible()) << "no letter answered the bar";
    clickBar(names::diskReload);
    EXPECT_EQ(text(), "rewritten elsewhere");
    // One undo is enough only if Reload goes through the undo history as a single edit;
    // setPlainText() would clear that history and lose the user's paragraph.
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), "line one\nline two and my unsaved paragraph right");
    EXPECT_TRUE(document().isModified()) << "the text brought back is not the file's";

    // Saving over a change asks in a box; a plain letter does not answer it.
    writeBytes(dir.file("notes.txt"), "and again, longer than before");
    ModalAnswers answers;
    answers.then([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        for (const char* letters : {"r", "k", "R"})
            QTest::keyClicks(box, letters);
        EXPECT_TRUE(box->isVisible()) << "a letter answered the box";
        // The handler has to close the box itself, as the save command waits for it. Cancel leaves
        // both the file and the text alone, which the checks below rely on.
        box->button(QMessageBox::Cancel)->click();
    });
    trigger(names::fileSave);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(readBytes(dir.file("notes.txt")), "and again, longer than before");
    EXPECT_EQ(text(), "line one\nline two and my unsaved paragraph right");
}

// One makeChanged() serves the first three blocks: Cancel and an abandoned Save As must both leave
// the document modified, or the next New would ask nothing. No then gives the clean document that
// the last block needs.
TEST_F(FileCommands, NewAsksAboutChangesAndHonoursEachAnswer) {
    makeChanged();
    {
        ModalAnswers answers;
        answers.then(pressButton(Button::Cancel));
        trigger(names::fileNew);
        EXPECT_EQ(answers.seen(), std::vector<std::string>{kQuestion});
        EXPECT_EQ(text(), "changed") << "Cancel leaves everything as it was";
        EXPECT_TRUE(document().isModified());
    }
    {
        // Yes, then cancelling Save As: the changes must not be dropped.
        ModalAnswers answers;
        answers.then(pressButton(Button::Yes)).then(cancelDialog());
        trigger(names::fileNew);
        EXPECT_TRUE(answers.allUsed());
        // Entry 0 is the question about the changes; entry 1 is the Save As dialog that Yes leads
        // to.
        EXPECT_EQ(answers.seen().at(1), "Save Text File");
        EXPECT_EQ(text(), "changed");
        EXPECT_TRUE(document().isModified());
    }
    {
        ModalAnswers answers;
        answers.then(pressButton(Button::No));
        trigger(names::fileNew);
        EXPECT_EQ(text(), "");
        EXPECT_FALSE(document().isModified());
        expectUntitled();
        EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : [Untitled]");
    }
    {
        ModalAnswers answers; // no changes: no question
        trigger(names::fileNew);
        EXPECT_TRUE(answers.seen().empty());
    }
}

TEST_F(FileCommands, SaveAsAppendsTxtOnlyToANameWithoutADot) {
    // The last case has its only dot in the folder name. A search for a dot in the whole path
    // would take "v1.0/draft" as having an extension and leave it without ".txt".
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"notes", "notes.txt"}, {"notes.md", "notes.md"}, {"v1.0/draft", "v1.0/draft.txt"}};
    fs::create_directory(dir.path() / "v1.0");
    // The rounds share one document. Once it has a file name, Save would write there without a
    // dialog and leave the queued choice unused, so such a round goes through Save As. The text
    // differs per round, so the bytes read show which round wrote them.
    for (const auto& c : cases) {
        makeChanged("text of " + QString(c.typed));
        ModalAnswers answers;
        answers.then(chooseFile(file(c.typed)));
        // Save on an untitled document is Save As.
        trigger(document().hasFileName() ? names::fileSaveAs : names::fileSave);
        EXPECT_TRUE(answers.allUsed());
        EXPECT_EQ(readBytes(dir.file(c.written)), "text of " + std::string(c.typed));
        EXPECT_EQ(document().docPath(), dir.file(c.written));
        EXPECT_EQ(document().docName(), fs::path(c.written).filename().string());
        EXPECT_TRUE(document().hasFileName());
        EXPECT_FALSE(document().isModified());
        EXPECT_EQ(panel(1).toStdString(), dir.file(c.written));
    }
    EXPECT_FALSE(fs::exists(dir.path() / "notes.md.txt"));
}

// The dialog is given "notes", which does not exist, so it has nothing to warn about. Only after
// ".txt" is added does the name meet the existing file, and the question has to come then.
TEST_F(FileCommands, AsksBeforeReplacingTheFileWithTheAppendedExtension) {
    writeBytes(dir.file("notes.txt"), "old");
    makeChanged("new");
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("notes"))).then(pressButton(Button::No));
        trigger(names::fileSaveAs);
        EXPECT_TRUE(answers.allUsed());
        EXPECT_EQ(answers.seen().at(1),
                  "Save Text File: notes.txt already exists.\nDo you want to replace it?");
        EXPECT_EQ(readBytes(dir.file("notes.txt")), "old");
        EXPECT_TRUE(document().isModified());
        EXPECT_FALSE(document().hasFileName());
    }
    // The refusal left the document modified and untitled, so the same choice can be made again,
    // this time with Yes.
    ModalAnswers answers;
    answers.then(chooseFile(file("notes"))).then(pressButton(Button::Yes));
    trigger(names::fileSaveAs);
    EXPECT_EQ(readBytes(dir.file("notes.txt")), "new");
}

TEST_F(FileCommands, OpenLoadsTheFileAndNamesTheDocument) {
    // One break of each kind: CR LF, a lone CR and a lone LF. All three become "\n" in the editor,
    // and the save below writes each as CR LF, so the file does not get its mixed breaks back.
    writeBytes(dir.file("story.txt"), "first\r\nsecond\rthird\n");
    makeChanged();
    ModalAnswers answers;
    answers.then(pressButton(Button::No)).then(chooseFile(file("story.txt")));
    trigger(names::fileOpen);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(answers.seen().at(1), "Open a Text File");
    EXPECT_EQ(text(), "first\nsecond\nthird\n");
    EXPECT_EQ(document().docName(), "story.txt");
    EXPECT_EQ(document().docPath(), dir.file("story.txt"));
    EXPECT_TRUE(document().hasFileName());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : story.txt");
    // An override cursor covers the whole application until it is restored, so a load must leave
    // none behind, whether it succeeds or, as in the next test, throws.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    type("!");
    trigger(names::fileSave); // has a file: no dialog
    EXPECT_EQ(readBytes(dir.file("story.txt")), "!first\r\nsecond\r\nthird\r\n");
    EXPECT_FALSE(document().isModified());
}

TEST_F(FileCommands, AFailedLoadKeepsEverythingAsItWas) {
    makeChanged("kept");
    // Called directly, the load reports failure to its caller by an exception. The old text and
    // name must therefore stay untouched until the new file has been read.
    EXPECT_THROW(window->openDocumentFile(file("missing.txt")), std::runtime_error);
    EXPECT_EQ(text(), "kept");
    EXPECT_TRUE(document().isModified());
    expectUntitled();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FileCommands, AFailedSaveShowsTheErrorAndKeepsTheChanges) {
    fs::create_directory(dir.path() / "sub");
    writeBytes(dir.file("sub/doc.txt"), "on disk");
    window->openDocumentFile(file("sub/doc.txt"));
    type("more ");
    fs::remove_all(dir.path() / "sub"); // the folder is gone: the save must fail

    ModalAnswers answers;
    // Two boxes come in turn: the notice that the file is gone, where Keep Mine lets the save go
    // on, and then the error from the write itself.
    answers.then(diskAnswer("&Keep Mine")).then(pressButton(Button::Ok));
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier); // through the event loop
    ASSERT_EQ(answers.seen().size(), 2u);
    EXPECT_NE(answers.seen()[0].find("File Changed: doc.txt was removed from the disk"),
              std::string::npos)
        << answers.seen()[0];
    EXPECT_NE(answers.seen()[1].find("Radirizori Varov Uderiv: Cannot write \"" +
                                     dir.file("sub/doc.txt") + "\": No such file or directory"),
              std::string::npos)
        << answers.seen()[1];
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().docName(), "doc.txt");
}

TEST_F(FileCommands, AFailedSaveAtTheQuestionStopsTheCommand) {
    writeBytes(dir.file("doc.txt"), "on disk");
    window->openDocumentFile(file("doc.txt"));
    type("unsaved ");
    // The file has to go first, since a folder cannot be created under a name that a file still
    // holds.
    fs::remove(dir.file("doc.txt"));
    fs::create_directory(dir.file("doc.txt")); // a folder of that name cannot be replaced
    QSignalSpy quit(window, &drova::MainWindow::quitRequested);
    ModalAnswers answers;
    // Yes starts the save and Ok closes its error box. Quit must treat the failed save like a
    // Cancel, or the unsaved text would be lost.
    answers.then(pressButton(Button::Yes)).then(pressButton(Button::Ok));
    QTest::keyClick(editor(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(quit.count(), 0);
    EXPECT_EQ(text(), "unsaved on disk");
    EXPECT_TRUE(document().isModified());
}

TEST_F(FileCommands, RefusesToSaveACharacterWithoutAn8BitCode) {
    writeBytes(dir.file("doc.txt"), "old");
    window->openDocumentFile(file("doc.txt"));
    // The insertion replaces the selection, so "old" is gone from the editor and the position in
    // the message counts from the new text alone.
    editor()->selectAll();
    editor()->insertPlainText(QString::fromUtf8("price\n12 \u20ac")); // as an input method gives it
    ModalAnswers answers;
    answers.then(pressButton(Button::Ok));
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_NE(answers.seen()[0].find("U+20AC (\u20ac) on line 2, column 4"), std::string::npos)
        << answers.seen()[0];
    // The text must be checked before the file is opened for writing, or the refusal would already
    // have cost the old contents.
    EXPECT_EQ(readBytes(dir.file("doc.txt")), "old");
    EXPECT_TRUE(document().isModified());
}

TEST_F(FileCommands, QuitAsksAndEndsOnlyWhenAllowed) {
    // Quitting shows here only as a signal; the window stays, so one test can ask to quit several
    // times.
    QSignalSpy quit(window, &drova::MainWindow::quitRequested);
    trigger(names::fileQuit);
    EXPECT_EQ(quit.count(), 1) << "nothing changed: no question";

    makeChanged();
    // Cancel comes first because it keeps the changes, so the second round is asked as well.
    for (const auto& [button, quits] : {std::pair{Button::Cancel, 0}, {Button::No, 1}}) {
        // The spy adds up emissions, and the quit above already counted one.
        quit.clear();
        ModalAnswers answers;
        answers.then(pressButton(button));
        trigger(names::fileQuit);
        EXPECT_EQ(answers.seen(), std::vector<std::string>{kQuestion});
        EXPECT_EQ(quit.count(), quits);
    }
}

TEST_F(FileCommands, TheCloseBoxAsksLikeQuit) {
    makeChanged();
    {
        ModalAnswers answers;
        answers.then(pressButton(Button::Cancel));
        // close() returns false when the window refuses the close event, which is how Cancel shows
        // here.
        EXPECT_FALSE(window->close());
        EXPECT_EQ(answers.seen(), std::vector<std::string>{kQuestion});
        EXPECT_TRUE(window->isVisible());
    }
    ModalAnswers answers;
    // The document is untitled, so Yes leads on to Save As, and the window may close only once
    // "kept.txt" is written.
    answers.then(pressButton(Button::Yes)).then(chooseFile(file("kept")));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(readBytes(dir.file("kept.txt")), "changed");
}

TEST_F(FileCommands, RoundTripsEveryByteWithCrLfBreaks) {
    std::string bytes, expected;
    const char* breaks[] = {"\r\n", "\n", "\r"};
    int line = 0;
    for (int b = 0; b < 256; ++b) {
        // These two would be read as line breaks and come back as CR LF, so they appear only in
        // the breaks added below; 254 byte values remain.
        if (b == '\r' || b == '\n')
            continue;
        bytes.push_back(static_cast<char>(b));
        expected.push_back(static_cast<char>(b));
        // A break follows values 15, 31, 47 and so on up to 255, sixteen in all, taking the three
        // kinds in turn: CR LF after 15, LF after 31, CR after 47. The expected text has CR LF at
        // each.
        if (b % 16 == 15) {
            bytes += breaks[line++ % 3];
            expected += "\r\n";
        }
    }
    writeBytes(dir.file("all.txt"), bytes);
    // A NUL byte is asked about; opened, the text is a new one, saved where asked.
    ModalAnswers answers;
    answers.then(pressButton(Button::Open)).then(chooseFile(file("copy.txt")));
    window->openDocumentFile(file("all.txt"));
    trigger(names::fileSave);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(readBytes(dir.file("copy.txt")), expected);
    EXPECT_EQ(readBytes(dir.file("all.txt")), bytes) << "the file read is left alone";
    // Without it, Save writes the file back, every other byte as it was.
    bytes.erase(0, 1);
    // The loop began at 0, so the NUL is the first byte of both strings. With it gone the document
    // keeps its file name, and Save needs no dialog.
    expected.erase(0, 1);
    writeBytes(dir.file("all.txt"), bytes);
    window->openDocumentFile(file("all.txt"));
    trigger(names::fileSave);
    EXPECT_EQ(readBytes(dir.file("all.txt")), expected);
}

} // namespace
