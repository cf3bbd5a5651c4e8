// Every road that writes or reads a file, through the real window: a full
// disk, special targets and inputs, and the way back from the calculator.
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include <QLineEdit>
#include <QTextBlock>

#include "FullFilesystem.h"
#include "app/CommandLine.h"
#include "gui/export/VariableNameDialog.h"
#include "gui/shared/BusyCursor.h"
#include "gui/shared/DocumentRecovery.h"
#include "gui/shared/RunCommand.h"

#include <QPushButton>
#include <QStatusBar>

#include <filesystem>
#include <new>
#include <sys/stat.h>

namespace {

using namespace drova::test;
namespace fs = std::filesystem;
using Button = QMessageBox::StandardButton;

// Presses OK on the variable name dialog without touching the entry, so the name it proposes is
// the one used.
ModalAnswers::Answer acceptName() {
    return [](QWidget* w) {
        auto* d = qobject_cast<drova::VariableNameDialog*>(w);
        ASSERT_NE(d, nullptr);
        child<QPushButton>(d, names::okButton)->click();
    };
}

class WindowFiles : public WindowTest {
protected:
    // Answers what a save or export to an existing file asks, ending with the error box.
    void saveAs(ModalAnswers& answers, const std::string& path) {
        // Queues two answers: the path in the file dialog, then Yes to the question about
        // replacing it. Whatever comes after, such as a name dialog or an error box, is queued by
        // the caller.
        answers.then(chooseFile(QString::fromStdString(path))).then(pressButton(Button::Yes));
    }
    // Takes a copy to sort, since the order in which a folder lists its files is not fixed.
    std::vector<std::string> sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(WindowFiles, SaveSaveAsAndExportKeepTheOldBytesOnAFullDisk) {
    // The files are written and the document opened while there is still room; only then is the
    // disk filled, so that each later write is the one that fails.
    FullFilesystem disk;
    writeBytes(disk.file("doc.txt"), "old text");
    writeBytes(disk.file("doc.92t"), "old export");
    window->openDocumentFile(QString::fromStdString(disk.file("doc.txt")));
    // Makes the document modified and far longer than the 8 bytes on disk.
    editor()->insertPlainText(QString(20000, 'x'));
    disk.fill();
    // Held until the end of the test, so all three commands run while the disk counts as full.
    const auto full = disk.whileFull();

    ModalAnswers answers;
    answers.then(pressButton(Button::Ok));
    trigger(names::fileSave);
    saveAs(answers, disk.file("doc.txt"));
    answers.then(pressButton(Button::Ok));
    trigger(names::fileSaveAs);
    saveAs(answers, disk.file("doc.92t"));
    answers.then(acceptName()).then(pressButton(Button::Ok));
    trigger(names::fileExport);

    ASSERT_TRUE(answers.allUsed()) << testing::PrintToString(answers.seen());
    // Eight boxes in order. Save shows its error as 0; Save As takes 1 for the file dialog, 2 for
    // the question and 3 for the error; Export takes 4, 5, 6 for the name and 7 for the error. An
    // added box shifts the numbers after it.
    const auto& seen = answers.seen();
    const std::string cannot = "Cannot write \"" + disk.file("doc.txt") + "\": " + disk.reason();
    EXPECT_NE(seen.at(0).find(cannot), std::string::npos) << seen.at(0);
    EXPECT_NE(seen.at(3).find(cannot), std::string::npos) << seen.at(3);
    EXPECT_EQ(seen.at(7), "File Error: Error when saving the file\nCannot write \"" +
                              disk.file("doc.92t") + "\": " + disk.reason());
    // A failed save must not count as one: the text stays modified and the document keeps its
    // path.
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().docPath(), disk.file("doc.txt"));
    EXPECT_EQ(readBytes(disk.file("doc.txt")), "old text");
    EXPECT_EQ(readBytes(disk.file("doc.92t")), "old export");
    // Equality, not just presence: a half-written or temporary file left in the folder would show
    // up here. The filler is put in front because it sorts before the others.
    auto expected = std::vector<std::string>{"doc.92t", "doc.txt"};
    if (disk.mounted())
        expected.insert(expected.begin(), FullFilesystem::kFiller);
    EXPECT_EQ(sorted(filesIn(disk.folder())), expected);
}

// The recovery file cannot be written (a full data folder): the user is told
// once, the caption says so while it lasts, and the next change tries again.
TEST_F(WindowFiles, ARecoveryFileThatCannotBeWrittenIsSaidAndTriedAgain) {
    FullFilesystem disk;
    // Put back in the last line. The checks in between are EXPECTs, which carry on after a
    // failure, so that line is still reached.
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", disk.folder().c_str());
    disk.fill();
    drova::DocumentRecovery& recovery = window->recovery();
    {
        // Bound to the inner block, so the disk stops being full before the second attempt.
        const auto full = disk.whileFull();
        type("words the disk has no room for");
        // Asks for the write at once, so the test need not wait for the program to get round to
        // it.
        recovery.writeNow();
    }
    EXPECT_FALSE(recovery.failure().isEmpty());
    EXPECT_TRUE(window->statusBar()->currentMessage().startsWith(
        "The unsaved text cannot be kept for recovery"))
        << window->statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(window->windowTitle().endsWith("(not kept for recovery)"))
        << window->windowTitle().toStdString();
    // Room again: the next change is kept, and the caption is as before.
    fs::remove(disk.file(FullFilesystem::kFiller));
    type(" and more");
    // The same call as before, after a fresh change: the earlier failure must not have switched
    // recovery off.
    recovery.writeNow();
    EXPECT_TRUE(recovery.failure().isEmpty()) << recovery.failure().toStdString();
    EXPECT_FALSE(window->windowTitle().contains("recovery"));
    EXPECT_TRUE(fs::exists(recovery.filePath().toStdString()));
    document().setModified(false);
    // Done while XDG_DATA_HOME still points to the disk that holds the recovery file.
    recovery.discard();
    qputenv("XDG_DATA_HOME", savedData);
}

TEST_F(WindowFiles, SaveAndExportTreatSpecialTargetsAsTheOneRoutineDoes) {
    fs::create_directory(dir.path() / "real");
    writeBytes(dir.file("real/doc.txt"), "old");
    // The link's target is relative and resolved from the folder of the link, hence "real/doc.txt"
    // without the path of dir.
    fs::create_symlink("real/doc.txt", dir.path() / "link.txt");
    window->openDocumentFile(file("link.txt"));
    type("new ");
    trigger(names::fileSave);
    // Putting a new file in place of the name would turn the link into an ordinary file and leave
    // the real one old, so both are checked.
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt")) << "the link stays";
    EXPECT_EQ(readBytes(dir.file("real/doc.txt")), "new old");

    writeBytes(dir.file("ro.txt"), "read-only");
    ::chmod(dir.file("ro.txt").c_str(), 0444);
    window->openDocumentFile(file("ro.txt"));
    type("x");
    {
        // Answered and gone before the export, which another answerer takes.
        ModalAnswers answers;
        answers.then(pressButton(Button::Ok));
        trigger(names::fileSave);
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_NE(answers.seen()[0].find("Permission denied"), std::string::npos)
            << answers.seen()[0];
    }
    // The folder itself is writable, so replacing the file by a rename would get past its 0444
    // mode. The bytes show that the mode was respected.
    EXPECT_EQ(readBytes(dir.file("ro.txt")), "read-only");
    EXPECT_TRUE(document().isModified());

    ::mkfifo(dir.file("pipe.92t").c_str(), 0644);
    ModalAnswers exportAnswers;
    saveAs(exportAnswers, dir.file("pipe.92t"));
    exportAnswers.then(acceptName()).then(pressButton(Button::Ok));
    trigger(names::fileExport);
    // The boxes are the file dialog, the question, the name dialog and the error, so the error is
    // entry 3. Opening a FIFO for writing waits for a reader; the export has to recognise it
    // before that, or the test would hang.
    ASSERT_EQ(exportAnswers.seen().size(), 4u) << testing::PrintToString(exportAnswers.seen());
    EXPECT_NE(exportAnswers.seen()[3].find("it is a FIFO"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("pipe.92t").c_str(), &st), 0);
    // The pipe must still be a pipe and not have been replaced by an exported file.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(WindowFiles, OpenRefusesWhatIsNotAnOrdinaryTextFile) {
    ::mkfifo(dir.file("pipe.txt").c_str(), 0644);
    fs::create_directory(dir.path() / "folder.txt");
    writeBytes(dir.file("huge.txt"), "x");
    // Grows the file to 2147483648 bytes without writing them. The suffix matters: 2 << 30 does
    // not fit a 32-bit int.
    fs::resize_file(dir.file("huge.txt"), 2ull << 30);
    // A text to lose: each refused open must leave it in the window, still untitled.
    setText("kept");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"pipe.txt", "it is not a regular file"},
        {"folder.txt", "it is a folder"},
        {"huge.txt", "2147483648 bytes, more than the 64 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModalAnswers answers;
        answers.then(pressButton(Button::Ok));
        // Goes in as a file named on the command line, with the program's name first as in argv.
        drova::openFromCommandLine(*window, drova::CommandLine::parse({"drova", file(c.name)}));
        ASSERT_EQ(answers.seen().size(), 1u);
        // rfind() with position 0 can match only at the start, so this tests a prefix without
        // searching the whole message.
        EXPECT_EQ(answers.seen()[0].rfind("File Error: \"" + dir.file(c.name) + "\"", 0), 0u)
            << answers.seen()[0];
        EXPECT_NE(answers.seen()[0].find(c.reason), std::string::npos) << answers.seen()[0];
        EXPECT_EQ(text(), "kept");
        EXPECT_EQ(document().docName(), "[Untitled]");
        // A refused open must also have taken down the busy cursor it may have put up.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(WindowFiles, AFileOfOneHugeLineOpensWithANote) {
    // The blink time belongs to the whole application, not to this window, so it is noted here and
    // expected back at the end.
    const int blink = QApplication::cursorFlashTime();
    writeBytes(dir.file("long.txt"), std::string(1500000, 'w') + "\r\nshort\r\n");
    window->openDocumentFile(file("long.txt"));
    // Unwrapped, the line would be drawn garbled and measured at every blink.
    EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth) << "Wrap Lines is off";
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    // The long line, "short", and the empty block after the last line break.
    EXPECT_EQ(editor()->document()->blockCount(), 3);
    EXPECT_NE(window->statusBar()->currentMessage().indexOf("a line of 1500000 characters"), -1)
        << window->statusBar()->currentMessage().toStdString();
    QTest::keyClick(editor(), Qt::Key_X);
    // A block's length counts its separator: 1500000 characters, the x just typed and 1 more.
    EXPECT_EQ(editor()->document()->firstBlock().length(), 1500002) << "the key arrived";

    // Cut down to short lines, the text is shown as Wrap Lines says again.
    QTextCursor cursor(editor()->document()->firstBlock());
    // Selects the line without its break, so the insertion replaces it in one edit and leaves the
    // lines after it alone.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText("now short");
    EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(QApplication::cursorFlashTime(), blink);
}

TEST_F(WindowFiles, ImportKeepsATrailingBlankLineForTheWayBack) {
    writeBytes(dir.file("t.txt"), "a\r\n\r\nb\r\n\r\n");
    window->openDocumentFile(file("t.txt"));
    ModalAnswers answers;
    // Neither export target exists yet, so no question about replacing comes and each export needs
    // two answers.
    answers.then(chooseFile(file("first.92t"))).then(acceptName());
    trigger(names::fileExport);
    // The import replaces the text with what the first export holds. A blank line lost on the way
    // would make the second export differ from the first.
    answers.then(chooseFile(file("first.92t")));
    trigger(names::fileImport);
    answers.then(chooseFile(file("second.92t"))).then(acceptName());
    trigger(names::fileExport);
    ASSERT_TRUE(answers.allUsed()) << testing::PrintToString(answers.seen());
    EXPECT_EQ(readBytes(dir.file("second.92t")), readBytes(dir.file("first.92t")));
}

// Exceptions of three kinds go through runCommand(), which has to turn each into one box, return
// false and leave the window usable.
TEST_F(WindowFiles, ACommandThatFailsShowsItsBoxAndTheProgramRunsOn) {
    const struct {
        std::function<void()> command;
        std::string shown;
    } cases[] = {
        {[] { throw std::runtime_error("the disk said no"); },
         "Radirizori Varov Uderiv: the disk said no"},
        {[] { throw std::bad_alloc(); }, "Radirizori Varov Uderiv: Not enough memory"},
        {[] {
             // Its destructor runs while the exception unwinds the command, before runCommand()
             // can show anything, so the box appears with the normal cursor.
             const drova::BusyCursor busy;
             throw std::runtime_error("failed while busy");
         },
         "Radirizori Varov Uderiv: failed while busy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ModalAnswers answers;
        QCursor* cursorAtTheBox = nullptr;
        answers.then([&](QWidget* w) {
            // Read while the box is open; afterwards it would be too late to tell whether the busy
            // cursor had covered it.
            cursorAtTheBox = QApplication::overrideCursor();
            pressButton(Button::Ok)(w);
        });
        EXPECT_FALSE(drova::runCommand(c.command));
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_EQ(answers.seen()[0], c.shown);
        EXPECT_EQ(cursorAtTheBox, nullptr) << "the busy cursor is gone before the box";
    }
    // After three failures in a row the editor still takes keys.
    type("still here");
    EXPECT_EQ(text(), "still here");
}

} // namespace
