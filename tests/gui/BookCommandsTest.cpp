// File, Import Book: a book opens as a new untitled text, its chapters listed
// in the Book pane to go to, its report beside them; a bad book says why.
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "EpubMaker.h"
#include "PngImage.h"
#include "TempDir.h"
#include "app/CommandLine.h"
#include "gui/screen/ScreenDock.h"
#include "gui/screen/ScreenView.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <filesystem>

namespace {

using namespace drova::test;

class BookCommands : public WindowTest {};

// An e-book named on the command line or dropped is imported, never opened
// as 8-bit text that one Save would write over the book; any other file
// holding NUL bytes opens only once asked, and then as a new text.
TEST_F(BookCommands, AnEbookOpenedOrDroppedIsImportedAndNulBytesAskFirst) {
    writeZip(dir.file("livre.epub"), epubMembers({{"a.xhtml", "<h1>Un</h1><p>Le d\u00E9but.</p>"}},
                                                 "<li><a href=\"a.xhtml\">Un</a></li>"));
    const std::string book = readBytes(dir.file("livre.epub"));
    drova::openFromCommandLine(*window, drova::CommandLine::parse({"drova", file("livre.epub")}));
    EXPECT_TRUE(text().contains("&LLe d\u00E9but.")) << text().toStdString();
    EXPECT_FALSE(document().hasFileName());
    EXPECT_TRUE(document().isBook());
    {
        // Save asks where: the book itself is not the text's file.
        ModalAnswers answers;
        answers.then(cancelDialog());
        trigger(names::fileSave);
        EXPECT_TRUE(answers.allUsed());
    }
    EXPECT_EQ(readBytes(dir.file("livre.epub")), book);

    writeBytes(dir.file("data.txt"), std::string("PK\x03\x04\0\0binary", 12));
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        setText("kept");
        ModalAnswers answers;
        answers.then(pressButton(open ? QMessageBox::Open : QMessageBox::Cancel));
        window->openDocumentFile(file("data.txt"));
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_NE(answers.seen()[0].find("data.txt holds NUL bytes"), std::string::npos)
            << answers.seen()[0];
        EXPECT_EQ(text().size(), open ? 12 : 4);
        EXPECT_FALSE(document().hasFileName()) << "never the binary file's own document";
    }
    EXPECT_EQ(readBytes(dir.file("data.txt")), std::string("PK\x03\x04\0\0binary", 12));
}

TEST_F(BookCommands, ABookOpensAsAnUntitledTextWithItsChaptersToGoTo) {
    writeBytes(dir.file("tales.md"),
               "# Tales\n\n## One\n\nFirst \u2019words\u2019.\n\n## Two\n\nSecond.\n");
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("tales.md")));
        trigger(names::fileImportBook);
        EXPECT_TRUE(answers.allUsed());
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_EQ(answers.seen()[0], "Import Book");
    }
    EXPECT_EQ(text(), "&C#W#3Tales#3\n&=\n#3One#3\n&LFirst 'words'.\n&=\n&C#3Two#3\n&LSecond.#W");
    EXPECT_FALSE(document().hasFileName());
    EXPECT_TRUE(document().isModified()) << "not saved as a text file yet";
    EXPECT_EQ(document().importedName(), "tales");
    auto* pane = window->findChild<QDockWidget*>(names::bookDock);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    auto* chapters = window->findChild<QListWidget*>(names::chapterList);
    ASSERT_EQ(chapters->count(), 2);
    EXPECT_EQ(chapters->item(1)->text(), "Two");
    // The report: the book, then each character written otherwise, what it
    // became and how often, grouped; its name where the mouse rests.
    auto* report = window->findChild<QTreeWidget*>(names::importReport);
    ASSERT_NE(report, nullptr);
    ASSERT_GE(report->topLevelItemCount(), 2);
    EXPECT_EQ(report->topLevelItem(0)->text(0), "The book");
    const QTreeWidgetItem* fallbacks = report->topLevelItem(1);
    EXPECT_EQ(fallbacks->text(0), "Written with a character that reads the same (2)");
    ASSERT_EQ(fallbacks->childCount(), 1);
    EXPECT_EQ(fallbacks->child(0)->text(0), QString::fromUtf8("\u2019"));
    EXPECT_EQ(fallbacks->child(0)->text(1), "'");
    EXPECT_EQ(fallbacks->child(0)->text(2), "2");
    EXPECT_EQ(fallbacks->child(0)->toolTip(0), "RIGHT SINGLE QUOTATION MARK");
    EXPECT_GE(pane->height(), report->fontMetrics().height() * 8) << "rows to read";
    // Enter on a chapter goes to its title.
    chapters->setFocus();
    chapters->setCurrentRow(1);
    QTest::keyClick(chapters, Qt::Key_Return);
    EXPECT_EQ(window->editor()->textCursor().blockNumber(), 5);
    EXPECT_EQ(window->focusWidget(), window->editor()) << "the keys go to the text";
    // Another text: the pane was the book's.
    {
        ModalAnswers answers;
        answers.then(pressButton(QMessageBox::No));
        trigger(names::fileNew);
    }
    EXPECT_FALSE(document().isBook());
    EXPECT_FALSE(pane->isVisible());
}

// A book's pictures show in the screen pane before its text is saved; Save
// puts them beside the text (asking before it replaces a file of their
// name), where they are found from then on.
TEST_F(BookCommands, ABooksPicturesShowAndAreSavedBesideItsText) {
    namespace fs = std::filesystem;
    writeBytes(dir.file("square.png"), greyPng(40, 40, [](int, int) {
                   return std::pair<unsigned char, unsigned char>(0, 255);
               }));
    writeBytes(dir.file("page.html"),
               "<html><body><p><img src=\"square.png\" alt=\"A square\"/></p></body></html>");
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("page.html")));
        trigger(names::fileImportBook);
        EXPECT_TRUE(answers.allUsed());
    }
    EXPECT_TRUE(text().contains("&Pmain\\pagep1\nA square")) << text().toStdString();
    const QTreeWidgetItem* read =
        window->findChild<QTreeWidget*>(names::importReport)->topLevelItem(0);
    QStringList facts;
    for (int i = 0; i < read->childCount(); ++i)
        facts << read->child(i)->text(0);
    EXPECT_TRUE(facts.contains("1 picture, saved beside the text: pagep1 (40x40)"))
        << facts.join(" | ").toStdString();
    QTest::keyClick(window, Qt::Key_F2); // the screen pane
    const auto darkPixels = [&] {
        const QImage im = window->screenPane().dock()->view()->image();
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += im.pixel(x, y) != im.pixel(0, 0);
        return n;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return darkPixels() >= 40 * 40; }, 5000))
        << "the picture, not the box of a missing one: " << darkPixels();

    fs::create_directory(dir.file("taken"));
    writeBytes(dir.file("taken/pagep1.png"), "mine");
    QString asked;
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("taken/page.txt"))).then([&](QWidget* w) {
            asked = qobject_cast<QMessageBox*>(w)->text();
            pressButton(QMessageBox::No)(w);
        });
        trigger(names::fileSaveAs);
        EXPECT_TRUE(answers.allUsed());
    }
    EXPECT_TRUE(asked.contains("pagep1.png")) << asked.toStdString();
    EXPECT_FALSE(fs::exists(dir.file("taken/page.txt"))) << "nothing saved";
    EXPECT_EQ(readBytes(dir.file("taken/pagep1.png")), "mine");
    EXPECT_FALSE(document().hasFileName());

    fs::create_directory(dir.file("saved"));
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("saved/page.txt")));
        trigger(names::fileSaveAs);
        EXPECT_TRUE(answers.allUsed());
        EXPECT_TRUE(answers.unexpected().empty());
    }
    EXPECT_EQ(readBytes(dir.file("saved/pagep1.png")), readBytes(dir.file("square.png")))
        << "the image as the book held it";
    EXPECT_FALSE(document().heldPictures()) << "found beside the text from now on";
    type("x");
    EXPECT_TRUE(QTest::qWaitFor([&] { return darkPixels() >= 40 * 40; }, 5000));
}

TEST_F(BookCommands, ABadBookSaysWhyAndLeavesTheTextAsItWas) {
    type("my words");
    writeBytes(dir.file("broken.epub"), "PK not a zip");
    QString said;
    {
        ModalAnswers answers;
        answers.then(pressButton(QMessageBox::No))
            .then(chooseFile(file("broken.epub")))
            .then([&](QWidget* w) {
                said = qobject_cast<QMessageBox*>(w)->text();
                pressButton(QMessageBox::Ok)(w);
            });
        trigger(names::fileImportBook);
        EXPECT_TRUE(answers.allUsed());
    }
    EXPECT_NE(said.indexOf("cannot be read: it is not a readable zip file"), -1)
        << said.toStdString();
    EXPECT_EQ(text(), "my words");
}

} // namespace
