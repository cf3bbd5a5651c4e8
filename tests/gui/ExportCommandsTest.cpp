/*
 * Drives the Export command through its modal dialogs and compares what it writes, byte for byte,
 * with what runExportCli writes for the same text. The dialogs block until they are answered, so a
 * test queues its answers in a ModalAnswers before it triggers the command, in the order the
 * dialogs come up. That is the file dialog and then the name dialog, or, for a text too large, the
 * split offer and then the file dialog. A text that cannot be exported gets an error box and no
 * file dialog. The compressor tests add a shell script that stands for the outside program and
 * records how it was called.
 */
#include "WindowFixture.h"

#include "CalcFileFixtures.h"
#include "PngImage.h"
#include "gui/shared/ObjectNames.h"

#include "cli/ExportCli.h"
#include "gui/export/CompressorDialog.h"
#include "gui/export/SplitOfferDialog.h"
#include "gui/export/VariableNameDialog.h"
#include "gui/shared/StoredValues.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

#include "gui/mainwindow/ElidedLabel.h"
#include "gui/mainwindow/FindTextDialog.h"
#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace drova::test;
namespace fs = std::filesystem;

// Answers the name dialog: checks what it proposes, types a name, ticks the box.
ModalAnswers::Answer nameDialog(std::string* proposed, const QString& typed, bool tick = false,
                                bool* enabled = nullptr) {
    // The lambda copies the pointers, so the variables behind them must live until the dialog has
    // been answered. The proposal and the state of the box are read before anything is changed.
    return [=](QWidget* w) {
        auto* d = qobject_cast<drova::VariableNameDialog*>(w);
        ASSERT_NE(d, nullptr);
        *proposed = child<QLineEdit>(d, names::entryField)->text().toStdString();
        if (enabled)
            *enabled = child<QCheckBox>(d, names::compressBox)->isEnabled();
        // A null string keeps the name proposed; an empty one that is not null would clear the
        // field.
        if (!typed.isNull()) {
            child<QLineEdit>(d, names::entryField)->clear();
            QTest::keyClicks(child<QLineEdit>(d, names::entryField), typed);
        }
        // A disabled box is left alone and OK is still pressed, so asking for the tick without a
        // compressor exports plainly.
        if (tick && child<QCheckBox>(d, names::compressBox)->isEnabled())
            child<QCheckBox>(d, names::compressBox)->setChecked(true);
        child<QPushButton>(d, names::okButton)->click();
    };
}

// A book of `lines` underlined lines under a centred title: past 2,000 lines,
// too large for one variable.
std::string bookOf(int lines) {
    // A line with a four-digit number takes 51 bytes with its CRLF. So 2,500 lines make about
    // 126,000 bytes, two parts under the limit of 65,445, and 4,000 lines about 203,000 bytes,
    // four parts.
    std::string text = "&C#3A Book#3\r\n";
    for (int i = 0; i < lines; ++i)
        text += "#ULine " + std::to_string(i) + "#U of a book too long for one variable\r\n";
    return text;
}

class ExportCommands : public WindowTest {
protected:
    // Answers the bytes of the command line's export as the measure for the window's. It
    // overwrites cli.txt and cli.92t in the test's folder, so a test that counts the files there
    // must not have called it before.
    std::string cliExport(const std::string& text, const std::string& name) {
        writeBytes(dir.file("cli.txt"), text);
        std::ostringstream out, err;
        EXPECT_EQ(drova::runExportCli(
                      {"-f", "-n", name, "-o", dir.file("cli.92t"), dir.file("cli.txt")}, out, err),
                  0);
        return readBytes(dir.file("cli.92t"));
    }
};

TEST_F(ExportCommands, WritesWhatTheCommandLineWritesAndLeavesTheDocumentAlone) {
    // Blanks at both ends of the text and a tag pair show that the window hands the text on just
    // as the command line reads it.
    type("  Hello");
    QTest::keyClick(editor(), Qt::Key_Return);
    type("#Uworld#U  ");
    std::string proposed;
    QString before, refused;
    ModalAnswers answers;
    // The name is chosen without an extension, and the file still has to come out as story.92t.
    answers.then(chooseFile(file("story"))).then([&](QWidget* w) {
        // Nothing is proposed, and nothing said until OK; an empty name is refused.
        auto* field = child<QLineEdit>(w, names::entryField);
        proposed = field->text().toStdString();
        before = child<QLabel>(w, names::nameCheck)->text();
        // This first OK, with the field empty, must leave the dialog open with a message; the
        // second one, after the typing, closes it.
        child<QPushButton>(w, names::okButton)->click();
        refused = child<QLabel>(w, names::nameCheck)->text();
        ASSERT_TRUE(w->isVisible()) << "still asking";
        QTest::keyClicks(field, "story");
        child<QPushButton>(w, names::okButton)->click();
    });
    QTest::keyClick(editor(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(answers.seen().at(0), "Convert to 92T File");
    EXPECT_EQ(answers.seen().at(1), "Export >92T");
    EXPECT_EQ(proposed, "");
    EXPECT_EQ(before, "");
    EXPECT_TRUE(refused.contains("1 to 8 characters")) << refused.toStdString();
    EXPECT_EQ(readBytes(dir.file("story.92t")), cliExport("  Hello\n#Uworld#U  ", "story"));
    // An export is not a save: the text stays unsaved and keeps its name.
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().docName(), "[Untitled]");
    // A wait cursor that was set and not restored would still be here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With no folder remembered, a text never saved is exported from the user's
// documents folder, never from wherever the program was started.
TEST_F(ExportCommands, TheFirstExportOfANewTextStartsInTheDocumentsFolder) {
    type("text");
    // The system may name a documents folder that does not exist; the home folder is expected
    // then.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expected = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QString shown;
    ModalAnswers answers;
    // The folder is read while the dialog is open, and the dialog is then cancelled, so nothing is
    // written.
    answers.then([&](QWidget* w) {
        shown = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        cancelDialog()(w);
    });
    trigger(names::fileExport);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(shown, QDir(expected).absolutePath());
    EXPECT_NE(shown, QDir::currentPath());
}

// From "my.story.txt" the extension and the inner dot go, which leaves "mystory". Eleven
// characters are then typed over it and the first eight count. The chosen name out.bin is kept as
// it is, with no other extension put on.
TEST_F(ExportCommands, ProposesTheDocumentNameAndTakesEightCharacters) {
    writeBytes(dir.file("my.story.txt"), "text");
    window->openDocumentFile(file("my.story.txt"));
    std::string proposed;
    ModalAnswers answers;
    answers.then(chooseFile(file("out.bin"))).then(nameDialog(&proposed, "abcdefghijk"));
    trigger(names::fileExport);
    EXPECT_EQ(proposed, "mystory") << "the file's name as the calculator takes it";
    const std::string written = readBytes(dir.file("out.bin"));
    // The name starts at offset 64 and fills eight bytes, so the ninth byte compared, at offset
    // 72, is the one right behind it.
    EXPECT_EQ(written.substr(64, 9), "abcdefgh\x0B");
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(document().docName(), "my.story.txt");
}

// The first block cancels at the file dialog, the second at the name dialog, when a file has
// already been chosen. Neither may leave that file behind.
TEST_F(ExportCommands, CancellingEitherDialogWritesNothing) {
    type("text");
    std::string proposed;
    {
        ModalAnswers answers;
        answers.then(cancelDialog());
        trigger(names::fileExport);
        EXPECT_TRUE(answers.allUsed());
    }
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("story"))).then(cancelDialog());
        trigger(names::fileExport);
        EXPECT_TRUE(answers.allUsed());
    }
    EXPECT_TRUE(filesIn(dir.path()).size() <= 1u) << "only the settings folder";
    EXPECT_FALSE(fs::exists(dir.file("story.92t")));
    EXPECT_TRUE(document().isModified());
}

TEST_F(ExportCommands, RefusesWhatTheFileCannotHold) {
    editor()->setPlainText(QString::fromUtf8("caf\u00e9 \u20ac bar"));
    {
        ModalAnswers answers;
        answers.then(pressButton(QMessageBox::Ok));
        trigger(names::fileExport);
        // One box in all: the text is checked before a file is asked for.
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_NE(
            answers.seen()[0].find("File Error: The character U+20AC (\u20ac) on line 1, column 6"),
            std::string::npos)
            << answers.seen()[0];
    }
}

// The parts offered are those written: cut for the calculator the screen
// pane shows, whose file type the save dialog then proposes.
// The picture a part shows goes in the group with the parts.
TEST_F(ExportCommands, TheSplitOfferedIsTheSplitWrittenForTheScreensCalculator) {
    // Set before the export is triggered, as the parts are cut for this model and the file type
    // follows from it.
    drova::StoredValues::setScreenModel("89");
    // A picture 60 wide and 30 high, its left half 0 and its right half 255. It lies beside
    // book.txt under the name the &P line gives.
    writeBytes(dir.file("logo.png"), greyPng(60, 30, [](int x, int) {
                   return std::pair<unsigned char, unsigned char>(x < 30 ? 0 : 255, 255);
               }));
    writeBytes(dir.file("book.txt"), "&Pmain\\logo\r\n" + bookOf(2500));
    window->openDocumentFile(file("book.txt"));
    QStringList offered;
    {
        ModalAnswers answers;
        answers
            .then([&](QWidget* w) {
                auto* d = qobject_cast<drova::SplitOfferDialog*>(w);
                ASSERT_NE(d, nullptr);
                auto* list = child<QListWidget>(d, names::partList);
                for (int i = 0; i < list->count(); ++i)
                    offered << list->item(i)->text();
                child<QRadioButton>(d, names::asGroup)->setChecked(true);
                child<QPushButton>(d, names::splitButton)->click();
            })
            .then(chooseFile(file("book"))); // no extension: the type proposed decides
        trigger(names::fileExport);
        EXPECT_TRUE(answers.allUsed());
        EXPECT_TRUE(answers.unexpected().empty());
    }
    // The name chosen was plain "book"; .89g comes from the calculator and from the choice of a
    // group.
    ASSERT_TRUE(fs::exists(dir.file("book.89g")));
    std::ostringstream out, err;
    // The command line does not make a missing output folder, so it is made first.
    fs::create_directory(dir.file("cli"));
    // Split into single files here, because each part's size can then be read from its own file;
    // the group is compared further down.
    ASSERT_EQ(drova::runExportCli(
                  {"--split", "-m", "89", "-o", dir.file("cli/book.89t"), dir.file("book.txt")},
                  out, err),
              0)
        << err.str();
    ASSERT_EQ(offered.size(), 2);
    for (int i = 0; i < offered.size(); ++i) {
        // "book1 — 43210 bytes, ...": each part's size as written for the TI-89.
        const std::string part = readBytes(dir.file("cli/book" + std::to_string(i + 1) + ".89t"));
        // The size stands in bytes 86 and 87, high byte first: 168 and 202 give 168 * 256 + 202 =
        // 43210. The casts matter where char is signed, as 168 would be read as a negative number.
        const std::size_t size =
            static_cast<unsigned char>(part[86]) * 256u + static_cast<unsigned char>(part[87]);
        EXPECT_TRUE(offered[i].contains(QStringLiteral(" %1 bytes").arg(size)))
            << offered[i].toStdString() << " against " << size;
    }
    ASSERT_EQ(drova::runExportCli(
                  {"--split", "-m", "89", "--group", dir.file("cli.89g"), dir.file("book.txt")},
                  out, err),
              0);
    EXPECT_EQ(readBytes(dir.file("book.89g")), readBytes(dir.file("cli.89g")));
    const auto entries = groupEntries(readBytes(dir.file("book.89g")));
    // Counted, not just found: the picture must be in the group once, however many parts there
    // are.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), std::pair<std::string, int>("logo", 0x10)),
              1);
}

// Exported in parts again, shorter: the later parts of the earlier split are
// named in the question, and go.
TEST_F(ExportCommands, ExportInPartsRemovesTheEarlierSplitsLaterParts) {
    // The command line first leaves book1 to book4 beside the text. The text is then cut to 2,500
    // lines, which fill two parts, so book3 and book4 belong to no part of the new split.
    writeBytes(dir.file("book.txt"), bookOf(4000));
    std::ostringstream out, err;
    ASSERT_EQ(drova::runExportCli({"--split", dir.file("book.txt")}, out, err), 0) << err.str();
    ASSERT_TRUE(fs::exists(dir.file("book4.92t")));
    writeBytes(dir.file("book.txt"), bookOf(2500));
    window->openDocumentFile(file("book.txt"));
    ModalAnswers answers;
    answers
        .then([](QWidget* w) {
            auto* d = qobject_cast<drova::SplitOfferDialog*>(w);
            ASSERT_NE(d, nullptr);
            child<QRadioButton>(d, names::asFiles)->setChecked(true);
            child<QPushButton>(d, names::splitButton)->click();
        })
        .then(chooseFile(file("book1.92t")))
        .then(pressButton(QMessageBox::Yes))  // the file dialog's: book1.92t exists
        .then(pressButton(QMessageBox::Yes)); // the parts', old and earlier
    trigger(names::fileExport);
    EXPECT_TRUE(answers.allUsed()) << testing::PrintToString(answers.seen());
    ASSERT_GE(answers.seen().size(), 4u);
    // The fourth box is the one about the parts, after the offer, the file dialog and its own
    // question about book1.92t.
    EXPECT_NE(answers.seen()[3].find("book3.92t, book4.92t"), std::string::npos)
        << answers.seen()[3];
    // book2 is a part of the new split as well, so it stays while the two after it go.
    EXPECT_TRUE(fs::exists(dir.file("book2.92t")));
    EXPECT_FALSE(fs::exists(dir.file("book3.92t")));
    EXPECT_FALSE(fs::exists(dir.file("book4.92t")));
}

// A text too large for one variable: the refusal offers the parts, named and
// sized, and writes what drova-export --split writes, as a group or as files.
TEST_F(ExportCommands, OffersToSplitATextTooLargeAsTheCommandLineSplitsIt) {
    writeBytes(dir.file("book.txt"), bookOf(2500));
    window->openDocumentFile(file("book.txt"));
    // Makes an answer for the split offer that picks group or files and copies out what the dialog
    // shows. The labels are appended to parts, so a second use needs the list cleared first.
    const auto offer = [](bool group, QStringList* parts, QString* why) {
        return [=](QWidget* w) {
            auto* d = qobject_cast<drova::SplitOfferDialog*>(w);
            ASSERT_NE(d, nullptr);
            auto* list = child<QListWidget>(d, names::partList);
            for (int i = 0; i < list->count(); ++i)
                *parts << list->item(i)->text();
            *why = d->findChild<QLabel*>()->text();
            child<QRadioButton>(d, group ? names::asGroup : names::asFiles)->setChecked(true);
            child<QPushButton>(d, names::splitButton)->click();
        };
    };
    QStringList parts;
    QString why;
    {
        ModalAnswers answers;
        // No screen calculator is set in this test; the .89g of the chosen name is what makes the
        // group one for the TI-89, hence -m 89 in the comparison below.
        answers.then(offer(true, &parts, &why)).then(chooseFile(file("book.89g")));
        trigger(names::fileExport);
        EXPECT_TRUE(answers.allUsed());
        EXPECT_TRUE(answers.unexpected().empty());
    }
    EXPECT_TRUE(why.contains("the limit is 65445")) << why.toStdString();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].startsWith(QString::fromUtf8("book1 \u2014 "))) << parts[0].toStdString();
    // A later part names the line of the text it starts at.
    EXPECT_TRUE(parts[1].contains("from line ")) << parts[1].toStdString();
    std::ostringstream out, err;
    ASSERT_EQ(drova::runExportCli(
                  {"--split", "-m", "89", "--group", dir.file("cli.89g"), dir.file("book.txt")},
                  out, err),
              0)
        << err.str();
    EXPECT_EQ(readBytes(dir.file("book.89g")), readBytes(dir.file("cli.89g")));

    // As files, beside the one chosen; cancelled at the offer, nothing is written.
    parts.clear();
    {
        ModalAnswers answers;
        // The name chosen already ends in 1, and the parts still come out as book1 and book2, not
        // as book11 and book12.
        answers.then(offer(false, &parts, &why)).then(chooseFile(file("book1.92t")));
        trigger(names::fileExport);
        EXPECT_TRUE(answers.allUsed());
    }
    // This has to run before the folder is made: it shows that a missing one is an error with exit
    // code 1.
    ASSERT_EQ(drova::runExportCli({"--split", "-o", dir.file("cli/book.92t"), dir.file("book.txt")},
                                  out, err),
              1)
        << "no such folder";
    fs::create_directory(dir.file("cli"));
    ASSERT_EQ(drova::runExportCli({"--split", "-o", dir.file("cli/book.92t"), dir.file("book.txt")},
                                  out, err),
              0);
    EXPECT_EQ(readBytes(dir.file("book1.92t")), readBytes(dir.file("cli/book1.92t")));
    EXPECT_EQ(readBytes(dir.file("book2.92t")), readBytes(dir.file("cli/book2.92t")));
    // Taken after the exports above, so the listing holds their files too and a cancelled offer
    // must leave it unchanged.
    const auto before = filesIn(dir.path());
    {
        ModalAnswers answers;
        answers.then(cancelDialog());
        trigger(names::fileExport);
        EXPECT_EQ(answers.seen(), std::vector<std::string>{"Split the Text"});
    }
    EXPECT_EQ(filesIn(dir.path()), before);
}

// Symbols with a calculator code stand at the end of a line, at the start of one, and between a
// tab and trailing blanks, the places where trimming could take them away.
TEST_F(ExportCommands, KeepsSymbolsAtLineEndsAsTheCommandLineDoes) {
    typeInto(editor(), QString::fromUtf8("Answer \u2192"));
    QTest::keyClick(editor(), Qt::Key_Return);
    typeInto(editor(), QString::fromUtf8("\u2192 next step"));
    QTest::keyClick(editor(), Qt::Key_Return);
    typeInto(editor(), QString::fromUtf8("\t\u2713\u25b6  "));
    std::string proposed;
    ModalAnswers answers;
    answers.then(chooseFile(file("sym"))).then(nameDialog(&proposed, "sym"));
    trigger(names::fileExport);
    ASSERT_TRUE(answers.allUsed());
    const std::string written = readBytes(dir.file("sym.92t"));
    EXPECT_EQ(written, cliExport("Answer \x16\n\x16 next step\n\t\x0F\x1A  ", "sym"));
    // A line break is written as \r and a blank. The third line, which began with a tab, has that
    // one blank before its first symbol too.
    EXPECT_NE(written.find("Answer \x16\r \x16 next step\r \x0F\x1A"), std::string::npos);
}

TEST_F(ExportCommands, RefusesANulWithItsPlaceAndShowsIt) {
    // The length is given because a plain literal would end at the NUL: seven bytes in each line,
    // 14 in all.
    writeBytes(dir.file("nul.txt"), std::string("first\r\nab\0cd\r\n", 14));
    {
        ModalAnswers opening; // a NUL byte is asked about first
        opening.then(pressButton(QMessageBox::Open));
        window->openDocumentFile(file("nul.txt"));
        EXPECT_TRUE(opening.allUsed());
    }
    // The NUL is shown as the visible sign U+2400, one character in its place, so columns still
    // count as in the file.
    EXPECT_EQ(text(), QString::fromUtf8("first\nab\u2400cd\n"));
    // Marked in place: the editor's layout gives the NUL a format of its own.
    const QTextBlock block = editor()->document()->findBlockByNumber(1);
    const auto formats = block.layout()->formats();
    EXPECT_TRUE(std::any_of(formats.begin(), formats.end(), [](const QTextLayout::FormatRange& r) {
        return r.start == 2 && r.length == 1 && r.format.background().style() != Qt::NoBrush;
    }));
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Ok));
    trigger(names::fileExport);
    ASSERT_EQ(answers.seen().size(), 1u) << "no file dialog after the refusal";
    EXPECT_NE(answers.seen()[0].find("File Error: Line 2, column 3 holds a NUL"), std::string::npos)
        << answers.seen()[0];
    // Checked before the save below adds a file of its own.
    EXPECT_TRUE(filesIn(dir.path()).size() <= 2u) << "the text and the settings folder only";
    // Saving keeps the byte, where Save As is told to write it.
    ModalAnswers saving;
    saving.then(chooseFile(file("kept.txt")));
    trigger(names::fileSave);
    EXPECT_TRUE(saving.allUsed());
    // What the editor shows as \n and U+2400 goes back to the file as CRLF and a NUL.
    EXPECT_EQ(readBytes(dir.file("kept.txt")), std::string("first\r\nab\0cd\r\n", 14));
}

TEST_F(ExportCommands, AnExportFolderThatIsGoneGivesTheFileError) {
    type("text");
    fs::create_directory(dir.path() / "gone");
    std::string proposed;
    ModalAnswers answers;
    // The folder has to exist while the file is chosen and be gone before the export writes, so it
    // is removed when the name dialog comes up, the last step in between.
    answers.then(chooseFile(file("gone/story"))).then([&](QWidget* w) {
        fs::remove_all(dir.path() / "gone");
        nameDialog(&proposed, "story")(w);
    });
    answers.then(pressButton(QMessageBox::Ok));
    trigger(names::fileExport);
    // The third box gives the full path, extension included, and the system's own reason.
    EXPECT_EQ(answers.seen().at(2), "File Error: Error when saving the file\nCannot write \"" +
                                        dir.file("gone/story.92t") +
                                        "\": No such file or directory");
}

// Exports with the box for compression ticked, and a script as the program. What is tested is how
// the program is started, not any compression.
class Compressor : public ExportCommands {
protected:
    // A stand-in compressor that records its arguments and working folder.
    QString makeCompressor() {
        // The blank in the folder's name would break a command line put together without quoting.
        fs::create_directory(dir.path() / "my tools");
        const std::string script = dir.file("my tools/huftext.exe");
        // The script notes its working folder, then one "arg:" line for each argument, so a path
        // split at its blanks would show as several lines. It writes to record.tmp and renames
        // that at the end, so record.txt is complete as soon as it exists.
        std::ofstream(script) << "#!/bin/sh\n"
                              << "pwd > \"" << dir.file("record.tmp") << "\"\n"
                              << "for a in \"$@\"; do echo \"arg:$a\"; done >> \""
                              << dir.file("record.tmp") << "\"\n"
                              << "mv \"" << dir.file("record.tmp") << "\" \""
                              << dir.file("record.txt") << "\"\n";
        // The stream above was a temporary and is closed by now; a script still open for writing
        // may be refused by the system when it is run.
        fs::permissions(script, fs::perms::owner_all);
        return QString::fromStdString(script);
    }
    // The compressor runs beside the test, so its record is polled for up to 10 seconds with the
    // event loop turning. On a timeout the answer is empty and the caller's comparison fails.
    std::string waitForRecord() {
        QElapsedTimer t;
        t.start();
        while (!fs::exists(dir.file("record.txt")) && t.elapsed() < 10000)
            QTest::qWait(20);
        return fs::exists(dir.file("record.txt")) ? readBytes(dir.file("record.txt")) : "";
    }
    // Exports to target under the name "s" and asks for the tick. enabled tells whether the box
    // could be ticked at all.
    void exportWithCompression(const QString& target, bool* enabled) {
        std::string proposed;
        ModalAnswers answers;
        answers.then(chooseFile(target)).then(nameDialog(&proposed, "s", true, enabled));
        trigger(names::fileExport);
        EXPECT_TRUE(answers.allUsed());
    }
};

TEST_F(Compressor, GetsTheTargetAsOneArgumentInItsOwnFolder) {
    paths().compressor = makeCompressor().toStdString();
    fs::create_directory(dir.path() / "with 'quotes' and spaces");
    // Quotes and blanks together: a command passed through a shell would trip over one or the
    // other.
    const QString target = file("with 'quotes' and spaces/my story.92t");
    const QString before = QDir::currentPath();
    type("text");
    bool enabled = false;
    exportWithCompression(target, &enabled);
    EXPECT_TRUE(enabled);
    // Two lines in all: the program's own folder, then the whole target path as one argument.
    EXPECT_EQ(waitForRecord(), dir.file("my tools") + "\narg:" + target.toStdString() + "\n");
    // The working folder is set for the started program, not by changing this process's own.
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(Compressor, IsNotStartedWithoutAPathAndReportsAFailedStart) {
    type("text");
    // Starts as true, so the false below can only come from the dialog.
    bool enabled = true;
    exportWithCompression(file("a"), &enabled);
    EXPECT_FALSE(enabled) << "no compressor: the box is disabled";

    // A path that is set enables the box even if nothing is there; the failure comes at the start
    // of the program, in a third box.
    paths().compressor = dir.file("no such/huftext.exe");
    std::string proposed;
    ModalAnswers answers;
    answers.then(chooseFile(file("b")))
        .then(nameDialog(&proposed, "s", true, &enabled))
        .then(pressButton(QMessageBox::Ok));
    trigger(names::fileExport);
    EXPECT_EQ(answers.seen().at(2),
              "Compression Error: Cannot run the program " + dir.file("no such/huftext.exe") + ".");
    // The file is written before the compressor is started, so a failed start does not take it
    // back.
    EXPECT_TRUE(fs::exists(dir.file("b.92t"))) << "the export itself stands";
}

TEST_F(ExportCommands, AnExportSaysWhatItDidAndNamesTheCalculator) {
    std::filesystem::create_directory(dir.path() / "texts");
    writeBytes(dir.file("texts/tale.txt"), "Once");
    window->openDocumentFile(file("texts/tale.txt"));
    QString startedIn, question;
    ModalAnswers answers;
    answers.then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // Read before a file is chosen, as choosing one may change the dialog's folder.
        startedIn = dialog->directory().absolutePath();
        dialog->selectNameFilter(dialog->nameFilters().at(1)); // the TI-89's
        chooseFile(file("texts/tale.89t"))(w);
    });
    // Accepts the name proposed, which is why the note at the end has to show "tale".
    answers.then([&](QWidget* w) {
        question = child<QLabel>(w, names::promptLabel)->text();
        child<QPushButton>(w, names::okButton)->click();
    });
    trigger(names::fileExport);
    // Ends the test here if a dialog did not come, since startedIn and question would then be
    // empty.
    ASSERT_TRUE(answers.allUsed()) << testing::PrintToString(answers.seen());
    EXPECT_EQ(startedIn, file("texts")) << "beside the document, not the home folder";
    EXPECT_EQ(question, "Enter the name that the text file will have on the TI-89 :");
    // The note has to name the file, the calculator and the variable, each checked by itself so
    // the wording around them can change.
    const QString note = window->statusBar()->currentMessage();
    EXPECT_TRUE(note.contains("Exported tale.89t")) << note.toStdString();
    EXPECT_TRUE(note.contains("TI-89")) << note.toStdString();
    EXPECT_TRUE(note.contains("\"tale\"")) << note.toStdString();
}

} // namespace
