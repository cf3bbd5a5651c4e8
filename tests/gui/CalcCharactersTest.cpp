// The calculator's characters through the real editor: typing, pasting, the
// palette, UTF-8 files, names in the export dialog and find.
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "Bytes.h"
#include "gui/mainwindow/CalcCharPalette.h"
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/screen/ScreenDock.h"
#include "gui/shared/CalcFont.h"
#include "gui/shared/CalcText.h"

#include <QClipboard>
#include <QDockWidget>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {

using namespace drova::test;
using Button = QMessageBox::StandardButton;

// The helpers go through the window's own menu actions, so a test sees the bytes a user would find
// on disk. The dialogs run while the action is being triggered, so their answers have to be queued
// before the call to trigger, in the order the dialogs come up.
class CalcCharacters : public WindowTest {
protected:
    // Saves the document as `name` and answers its bytes.
    std::string saveAs(const std::string& name) {
        ModalAnswers answers;
        answers.then(chooseFile(file(name)));
        trigger(names::fileSaveAs);
        return readBytes(dir.file(name));
    }
    // Exports as `name`, typing `variable` in the name dialog (as is when null).
    std::string exportAs(const std::string& name, const QString& variable = {}) {
        ModalAnswers answers;
        // The export asks twice, first for the file and then for the variable's name. The name is
        // captured by value because this answer runs later, from inside the trigger call.
        answers.then(chooseFile(file(name))).then([variable](QWidget* w) {
            auto* box = child<QLineEdit>(w, names::entryField);
            // Null and empty differ here: a null name accepts the one proposed, while an empty one
            // that is not null would clear the field and leave it so.
            if (!variable.isNull()) {
                box->clear();
                typeInto(box, variable);
            }
            child<QPushButton>(w, names::okButton)->click();
        });
        trigger(names::fileExport);
        return readBytes(dir.file(name));
    }
    // The text begins at byte 91 and 4 bytes follow it, so the length is the file's size less 95:
    // a 102-byte file yields 7 bytes. The file must hold at least 95 bytes, as the subtraction is
    // unsigned.
    static std::string dataOf(const std::string& file) {
        // The text of a one-line export: after 00 0E and the line's space,
        // before the end mark 00 E0 and the checksum.
        return file.substr(91, file.size() - 95);
    }
};

TEST_F(CalcCharacters, TypedAndPastedTextIsStoredAsTheCalculatorsBytes) {
    // Each of the three characters is several bytes in UTF-8 but a single one in the saved file:
    // pi is 0x8C, less-or-equal 0x9C and the integral sign 0xBD.
    typeInto(editor(), QString::fromUtf8("\u03c0\u2264\u222b"));
    EXPECT_EQ(saveAs("maths.txt"), "\x8C\x9C\xBD");

    // Emptied first, so that the second file holds the pasted text alone.
    setText("");
    QApplication::clipboard()->setText(
        QString::fromUtf8("\u201cquoted\u201d \u2014 text\u00a0\u2026"));
    trigger(names::editPaste);
    EXPECT_EQ(text(), QString::fromUtf8("\"quoted\" - text \u2026"));
    // The four are the two curly quotes, the dash and the no-break space, each replaced by a plain
    // character. The ellipsis is not counted, because it has a code of its own and stays.
    EXPECT_NE(window->statusBar()->currentMessage().indexOf("4 characters"), -1)
        << window->statusBar()->currentMessage().toStdString();
    EXPECT_EQ(saveAs("pasted.txt"), "\"quoted\" - text \xA0") << "… is the calculator's 0xA0";
}

TEST_F(CalcCharacters, ACharacterWithoutACodeIsMarkedAndRefused) {
    QApplication::clipboard()->setText(QString::fromUtf8("12 \u20ac"));
    trigger(names::editPaste);
    // Lets pending events run before the marks are looked for in the layout.
    QApplication::processEvents();
    // The underline is read from the layout's format ranges, as it is a mark for the eye and not
    // part of the text. The euro sign is at index 3 of "12 €", one UTF-16 unit long.
    const QTextLayout* layout = editor()->document()->firstBlock().layout();
    bool marked = false;
    for (const QTextLayout::FormatRange& r : layout->formats())
        marked |= r.start == 3 && r.length == 1 &&
                  r.format.underlineStyle() == QTextCharFormat::WaveUnderline;
    EXPECT_TRUE(marked) << "the euro sign is underlined";
    ModalAnswers answers;
    answers.then(chooseFile(file("euro.txt"))).then(pressButton(Button::Ok));
    trigger(names::fileSaveAs);
    // The refusal comes as a second dialog, after the file has been named, and yet no file may be
    // left behind. Its column counts from 1, so index 3 is column 4.
    ASSERT_EQ(answers.seen().size(), 2u);
    EXPECT_NE(answers.seen()[1].find("U+20AC (\u20ac) on line 1, column 4"), std::string::npos)
        << answers.seen()[1];
    EXPECT_FALSE(std::filesystem::exists(dir.file("euro.txt")));
}

TEST_F(CalcCharacters, ThePaletteInsertsOneCharacterAsOneUndoStep) {
    type("2");
    trigger(names::editCharacters);
    drova::CalcCharPalette* palette = window->palette();
    ASSERT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->windowTitle(), "Calculator Characters");
    QTableWidget* grid = palette->grid();
    // The grid has 16 columns: the row is the code's high hex digit and the column its low one, so
    // 0x8C is at row 8, column 12.
    QTableWidgetItem* pi = grid->item(0x8, 0xC);
    EXPECT_EQ(pi->toolTip(), QString::fromUtf8("0x8C GREEK SMALL LETTER PI"));
    // Item rectangles are in the viewport's coordinates, so the clicks go to the viewport and not
    // to the table itself.
    const QPoint at = grid->visualItemRect(pi).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(text(), "2") << "a click selects, and names the character";
    EXPECT_EQ(grid->currentItem(), pi);
    EXPECT_NE(palette->findChild<QLabel*>()->text().indexOf("PI"), -1);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(text(), QString::fromUtf8("2\u03c0"));
    // Enter on the selected one puts it in too.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(text(), QString::fromUtf8("2\u03c0\u03c0"));
    // Two characters were put in, and one undo must take back just the second. The save between
    // the undos must not disturb the undo history, or the next one could not get back to "2".
    editor()->undo();
    EXPECT_EQ(saveAs("pi.txt"), "2\x8C");
    editor()->undo();
    EXPECT_EQ(text(), "2");
    palette->close();
}

// The editor's fallback fonts are named before it draws a character: once
// its window is first drawn, or at once for a text that comes before (as one
// named on the command line), at the size a zoom gave.
TEST_F(CalcCharacters, TheEditorFallsBackThroughItsFontsBeforeItDrawsAText) {
    // The whole list is compared, order included, since the order decides which font is tried
    // first for a character.
    const auto fallsBack = [](const QPlainTextEdit* e) {
        return e->font().families() == drova::calcFontFamilies();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return fallsBack(editor()); })) << "the window drawn";

    drova::AppWindows unseen; // made, not yet shown
    drova::MainWindow& other = *unseen.mainWindow;
    // Zoomed before any text arrives, so that naming the fonts has a changed size to preserve.
    other.action(names::viewZoomIn)->trigger();
    const int zoomed = other.editor()->font().pixelSize();
    other.document().setText(drova::fromCalcBytes("\x01\x02 text"));
    // No events are processed between setting the text and this check, so the fonts have to be
    // named within setText itself and not by work put off.
    EXPECT_TRUE(fallsBack(other.editor())) << "a text before the first picture";
    EXPECT_EQ(other.editor()->font().pixelSize(), zoomed);
    // Shows that the zoom did change the size; without it the check above would also pass if
    // zooming had done nothing.
    EXPECT_GT(zoomed, editor()->font().pixelSize());
}

// Every code is drawn by a font that is installed with the package: none shows
// as an empty box, in the editor or in the palette.
TEST_F(CalcCharacters, EveryCodeIsVisibleInTheEditorAndThePalette) {
    trigger(names::editCharacters);
    QTableWidget* grid = window->palette()->grid();
    // Asks each family by itself and only if it is installed. Qt puts another font in place of a
    // missing family, and that font's answer would say nothing about the one named.
    const auto drawnBy = [](const QFont& font, char32_t c) {
        const QStringList families = font.families();
        return std::any_of(families.begin(), families.end(), [c](const QString& family) {
            return QFontDatabase::hasFamily(family) &&
                   QFontMetrics(QFont(family)).inFontUcs4(static_cast<uint>(c));
        });
    };
    for (int b = 0; b < 256; ++b) {
        const QString shown = grid->item(b / 16, b % 16)->text();
        const QString inText = drova::fromCalcBytes(std::string(1, static_cast<char>(b)));
        // Both forms are tried because the palette may show a code otherwise than the text holds
        // it, as it does with white space.
        for (const QString& s : {shown, inText}) {
            // Taken as whole code points, so that a character made of two UTF-16 units is looked
            // up once and not as two halves.
            for (const char32_t c : s.toStdU32String()) {
                if (c == u'\t' || c == u'\n' || c == u'\r')
                    continue; // white space, shown by the palette as arrows
                EXPECT_TRUE(drawnBy(editor()->font(), c)) << "code " << b << " in the editor";
                EXPECT_TRUE(drawnBy(grid->font(), c)) << "code " << b << " in the palette";
            }
        }
    }
    window->palette()->close();
}

// Codes 0x01 to 0x07 are shown as the calculator draws them, large enough to
// read: their Unicode pictures are pale specks at this size.
TEST_F(CalcCharacters, ThePaletteShowsTheControlPicturesAsTheCalculatorDrawsThem) {
    trigger(names::editCharacters);
    QTableWidget* grid = window->palette()->grid();
    for (int code = 0x01; code <= 0x07; ++code) {
        SCOPED_TRACE(code);
        const QIcon icon = grid->item(0, code)->icon();
        ASSERT_FALSE(icon.isNull());
        const QImage picture = icon.pixmap(grid->iconSize()).toImage();
        EXPECT_GE(picture.height(), 20);
        // Counts the pixels more than half opaque. A faint picture has few of them, so it fails
        // even when its size is right.
        int ink = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ink += qAlpha(picture.pixel(x, y)) > 128 ? 1 : 0;
        EXPECT_GE(ink, 40) << "dark enough to read";
        // The picture is only what is seen; the character to insert is kept apart, in the item's
        // user data.
        EXPECT_EQ(grid->item(0, code)->data(Qt::UserRole).toString().size(), 1)
            << "it still inserts the code's character";
    }
    window->palette()->close();
}

TEST_F(CalcCharacters, ThePaletteNamesEachCodeAndOpensBesideTheWindow) {
    type("caret here");
    trigger(names::editCharacters);
    drova::CalcCharPalette* palette = window->palette();
    QTableWidget* grid = palette->grid();
    // The key press needs the grid focused and a known starting cell: row 1, column 5 is 0x15, and
    // one step right is 0x16. The name has to follow the keyboard as well as the mouse.
    grid->setFocus();
    grid->setCurrentCell(1, 5);
    QTest::keyClick(grid, Qt::Key_Right);
    const auto* codeName = palette->findChild<QLabel*>(names::codeName);
    ASSERT_NE(codeName, nullptr);
    EXPECT_EQ(codeName->text(), "0x16 RIGHTWARDS ARROW");
    // The caret's rectangle is relative to the viewport and the palette's frame to the screen, so
    // the caret is mapped before the two are compared.
    const QPoint caret = editor()->viewport()->mapToGlobal(editor()->cursorRect().center());
    EXPECT_FALSE(palette->frameGeometry().contains(caret));
    const QRect screen = window->screen()->availableGeometry();
    // Keeping clear of the whole window can be asked only where both fit side by side. On a
    // narrower screen the palette may overlap the window, but still not the caret.
    if (screen.width() >= window->frameGeometry().width() + palette->frameGeometry().width()) {
        EXPECT_FALSE(palette->frameGeometry().intersects(window->frameGeometry()));
    }
    palette->close();
}

// On a window as wide as the screen, with the calculator's screen pane up,
// the palette goes where it covers the least and never over the pane.
TEST_F(CalcCharacters, ThePaletteKeepsOffTheScreenPaneOnALargeWindow) {
    const QRect screen = window->screen()->availableGeometry();
    if (screen.width() < 1600)
        GTEST_SKIP() << "run on a large screen (ctest's CalcCharacters.OnALargeScreen)";
    // This sets the area inside the window's frame, so the top starts 30 pixels down to leave room
    // for the title bar.
    window->setGeometry(screen.adjusted(0, 30, 0, 0));
    trigger(names::viewScreen);
    QDockWidget* pane = window->screenPane().dock();
    ASSERT_NE(pane, nullptr);
    // The pane must be up and laid out before the palette opens, since the palette picks its place
    // from what is on the screen at that moment.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->isVisible(); }));
    QCoreApplication::processEvents();
    trigger(names::editCharacters);
    drova::CalcCharPalette* palette = window->palette();
    // A docked pane's own position is relative to its window, so its corner is mapped to the
    // screen to be comparable with the palette's frame.
    const QRect paneArea(pane->mapToGlobal(QPoint(0, 0)), pane->size());
    EXPECT_FALSE(palette->frameGeometry().intersects(paneArea))
        << "palette at " << palette->x() << "," << palette->y() << ", pane at " << paneArea.x();
    EXPECT_TRUE(screen.contains(palette->frameGeometry()));
    palette->close();
}

TEST_F(CalcCharacters, Utf8FilesAreReadAsUtf8WhenTheUserSaysSo) {
    // Nine bytes for seven characters: ï and π take two each in UTF-8. The two answers below must
    // therefore give texts of different lengths.
    const std::string naive = "na\u00efve \u03c0";
    writeBytes(dir.file("naive.txt"), naive);
    {
        ModalAnswers answers;
        answers.then(pressButton(Button::Yes));
        window->openDocumentFile(file("naive.txt"));
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_EQ(answers.seen()[0].rfind("Text Encoding: naive.txt looks like a UTF-8", 0), 0u);
    }
    EXPECT_EQ(text(), QString::fromUtf8(naive.c_str()));
    // A space typed and taken back leaves the text as it was but goes through the editor as a real
    // edit, so that the save has a change to write.
    type(" ");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    trigger(names::fileSave);
    EXPECT_EQ(readBytes(dir.file("naive.txt")), naive) << "saved back as UTF-8";
    // The file's encoding does not reach the export: the same text is written with the
    // calculator's codes, ï as EF and π as 8C.
    EXPECT_EQ(toHex(dataOf(exportAs("naive.92t"))), "6E 61 EF 76 65 20 8C");

    {
        ModalAnswers answers;
        answers.then(pressButton(Button::No));
        window->openDocumentFile(file("naive.txt"));
    }
    EXPECT_EQ(toHex(drova::toCalcBytes(text())), toHex(naive))
        << "the bytes, each a calculator character";

    // The byte EF would start a three-byte character in UTF-8, but a plain "v" follows it, so the
    // file cannot be UTF-8 and there is nothing to ask.
    writeBytes(dir.file("latin.txt"), "na\xEFve");
    ModalAnswers none;
    window->openDocumentFile(file("latin.txt"));
    EXPECT_TRUE(none.seen().empty()) << "no question for 8-bit text";
    EXPECT_EQ(text(), QString::fromUtf8("na\u00efve"));
}

// A character beyond the Basic Multilingual Plane (two UTF-16 units in the
// editor) comes in whole, among ones within it, and goes back as it came.
TEST_F(CalcCharacters, AUtf8FileWithCharactersBeyondTheBasicPlaneOpensWhole) {
    // Mixes characters of one, two and four UTF-8 bytes with a CR LF line end, which the editor
    // holds as a single line feed and the save has to restore.
    const std::string text = "x \U0001F600 \u00e9\r\n\U00010348";
    writeBytes(dir.file("wide.txt"), text);
    {
        ModalAnswers answers;
        answers.then(pressButton(Button::Yes));
        window->openDocumentFile(file("wide.txt"));
    }
    EXPECT_EQ(this->text(), QString::fromUtf8("x \U0001F600 \u00e9\n\U00010348"));
    // Marks the document changed without touching its text, so the save writes what the load
    // produced.
    document().setModified(true);
    trigger(names::fileSave);
    EXPECT_EQ(readBytes(dir.file("wide.txt")), text);
}

TEST_F(CalcCharacters, AMarkedFileThatIsNotUtf8KeepsEveryByte) {
    // The mark says UTF-8 but the bytes are not: read as UTF-8 they would
    // come back as replacement characters and be saved so.
    const std::string bytes = "\xEF\xBB\xBFna\xEFve\r\n";
    writeBytes(dir.file("marked.txt"), bytes);
    {
        ModalAnswers answers;
        // Yes is the answer that asks for UTF-8, the reading that would lose the stray byte EF.
        answers.then(pressButton(Button::Yes));
        window->openDocumentFile(file("marked.txt"));
    }
    EXPECT_FALSE(text().contains(QChar::ReplacementCharacter));
    type(" ");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    trigger(names::fileSave);
    // The mark at the start and the CR LF must survive along with the stray byte. Hex makes a
    // difference readable when the check fails.
    EXPECT_EQ(toHex(readBytes(dir.file("marked.txt"))), toHex(bytes));
}

TEST_F(CalcCharacters, TheNameDialogSaysWhatTheCalculatorMakesOfTheName) {
    setText("Hi");
    writeBytes(dir.file("n.92t"), ""); // the save dialog asks to replace it
    const struct {
        const char* typed;
        const char* field;
        const char* line;
    } cases[] = {
        {"Story", "Story", "The calculator stores this as \"story\""},
        {"xmin", "xmin", "\"xmin\" is a system variable"},
        {"uro\u20ac", "uro", "\"\u20ac\" is not a calculator character"},
    };
    // The three lines differ in what becomes of the field: "Story" stays as typed though it is
    // stored in lower case, "xmin" stays and is reported, and the euro sign never gets in, leaving
    // "uro".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString field, line;
        ModalAnswers answers;
        answers.then(chooseFile(file("n.92t")))
            .then(pressButton(Button::Yes))
            .then([&](QWidget* w) {
                auto* box = child<QLineEdit>(w, names::entryField);
                box->clear();
                typeInto(box, QString::fromUtf8(c.typed));
                // Field and message are copied out while the dialog is still up; rejecting it then
                // ends the export without a name.
                field = box->text();
                line = child<QLabel>(w, names::nameCheck)->text();
                qobject_cast<QDialog*>(w)->reject();
            });
        trigger(names::fileExport);
        EXPECT_EQ(field, QString::fromUtf8(c.field));
        EXPECT_EQ(line, QString::fromUtf8(c.line));
        // Puts the file back for the next round. The replace question must come up each time, or
        // the queued Yes would meet the name dialog instead.
        writeBytes(dir.file("n.92t"), "");
    }
    // The variable's name starts at byte 64 of the exported file. An accented letter that has a
    // code is accepted and takes one byte, E9.
    EXPECT_EQ(toHex(exportAs("cafe.92t", QString::fromUtf8("caf\u00e9")).substr(64, 4)),
              "63 61 66 E9");
}

TEST_F(CalcCharacters, FindGoesThroughTheTable) {
    // The file is in calculator bytes, so the search for π has to match the byte 8C by way of the
    // character it is shown as.
    writeBytes(dir.file("pi.txt"), "2\x8Cr and \x80");
    window->openDocumentFile(file("pi.txt"));
    trigger(names::editFind);
    window->findDialog()->textBox()->setText(QString::fromUtf8("\u03c0r"));
    window->findDialog()->findNextButton()->click();
    EXPECT_EQ(editor()->textCursor().selectionStart(), 1);
    EXPECT_EQ(editor()->textCursor().selectedText(), QString::fromUtf8("\u03c0r"));

    // The file ends in the byte 80, which is the euro sign in Windows-1252 but not for the
    // calculator. The search must therefore find nothing and say so once.
    window->findDialog()->textBox()->setText(QString::fromUtf8("\u20ac"));
    ModalAnswers answers;
    answers.then(pressButton(Button::Ok));
    window->findDialog()->findNextButton()->click();
    EXPECT_EQ(answers.seen(), std::vector<std::string>{"Find...: Text Not Found"});
}

} // namespace
