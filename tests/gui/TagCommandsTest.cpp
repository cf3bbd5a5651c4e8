/*
 * Drives the tag menus of a real editor window and checks what each insertion leaves behind: the
 * text, the caret, the undo step and the picture path kept in paths(). A test sets the text,
 * places a selection, queues answers for the modal boxes it expects, and only then triggers a
 * command by its object name, since the checks that follow trigger() rely on those boxes being
 * answered already. The picture tests go further: handlers run inside the open dialog and post
 * clicks to it, so that a second box can open above it and be answered in turn.
 */
#include "TagCases.h"
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "gui/tags/PictureTagDialog.h"

#include "PngImage.h"
#include "cli/ExportCli.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <sstream>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>

namespace {

using namespace drova::test;

class TagCommands : public WindowTest {
protected:
    // The first setPosition() drops any old selection and the second stretches a new one from it.
    // The caret may lie before the anchor: select(9, 2) covers characters 2 to 9 with the caret at
    // 2. Equal arguments give a bare caret with nothing selected.
    void select(int anchor, int caret) {
        QTextCursor c = editor()->textCursor();
        c.setPosition(anchor);
        c.setPosition(caret, QTextCursor::KeepAnchor);
        editor()->setTextCursor(c);
    }
    // Searches the tag table for the menu item and gives the object name of its right-click
    // counterpart, or an empty string for a name the table lacks. Both names are C strings, so one
    // side is made a std::string: a plain == would compare addresses.
    QString popupTwinOf(const char* item) {
        for (const auto& menu : drova::tagMenus())
            for (const auto& i : menu.items)
                if (std::string(item) == i.name)
                    return i.popupName;
        return {};
    }
    // Reaches the dialog object directly, so that a test can look at a button in it without
    // triggering the menu command.
    drova::PictureTagDialog* picture() { return window->tags().putPicture(); }
};

// The box as ModalAnswers::seen() reports it: window title, a colon, then the message. A change to
// either part in the program has to be made here too.
const char* kRefusal =
    "Tag Error: Margin and alignment can only be used at the beginning of a new line";

// Runs each row of the case table through the menu bar or the right-click menu by turns, so the
// two sets of actions are held to one table.
TEST_F(TagCommands, InsertsThroughBothMenusAsTheTableSays) {
    bool viaPopup = false;
    for (const auto& c : tagCases()) {
        SCOPED_TRACE(c.what);
        // Latin-1 maps one byte to one character, so the offsets in the table are positions in the
        // text as well. The explicit size keeps the conversion from stopping at a zero byte.
        setText(QString::fromLatin1(c.text.c_str(), static_cast<qsizetype>(c.text.size())));
        select(c.anchor, c.caret);
        ModalAnswers answers;
        // Only a refused row gets an answer queued. For the others the list of boxes seen has to
        // stay empty, which is checked after the command.
        if (c.outcome == Expect::Refused)
            answers.then(pressButton(QMessageBox::Ok));
        // Flipped before use, so the first row goes through the popup, the second through the menu
        // bar, and so on. The turn follows the row and not the item: a row put into the table
        // swaps the route of those after it.
        viaPopup = !viaPopup;
        if (viaPopup)
            window->editMenu(); // as a right click makes it
        // The temporary QByteArray behind constData() lives until the end of this full expression,
        // which is as long as trigger() needs the pointer. Stored in a variable first, the pointer
        // would dangle.
        trigger(viaPopup ? popupTwinOf(c.item).toLatin1().constData() : c.item);
        EXPECT_EQ(text().toLatin1().toStdString(), c.after);
        if (c.outcome == Expect::Refused)
            EXPECT_EQ(answers.seen(), std::vector<std::string>{kRefusal});
        else
            EXPECT_TRUE(answers.seen().empty());
        // A refused row, or one that does nothing, must leave the document unmodified as well as
        // its text unchanged.
        EXPECT_EQ(document().isModified(), c.outcome == Expect::Inserted);
        if (c.outcome != Expect::Inserted)
            continue;
        // The caret is expected at a place of its own and without a selection, even where the row
        // began with one.
        EXPECT_EQ(editor()->textCursor().position(), c.caretAfter);
        EXPECT_FALSE(editor()->textCursor().hasSelection());
        // The status panel counts lines and columns from 1, Qt from 0. With "ab\ncd" and the caret
        // at 4, the block is number 1 and begins at 3, so the panel reads "2 : 2".
        const QTextBlock block = editor()->document()->findBlock(c.caretAfter);
        EXPECT_EQ(panel(0), QString("%1 : %2")
                                .arg(block.blockNumber() + 1)
                                .arg(c.caretAfter - block.position() + 1));
    }
}

TEST_F(TagCommands, OneInsertionIsOneUndoStep) {
    setText("one\ntwo\nthree");
    // Selected backwards, from behind the "t" of "three" to before the "e" of "one". The mark goes
    // in at both ends, at 2 and at 9, and a single Ctrl+Z has to take out both; two undo steps
    // would leave one of them behind.
    select(9, 2);
    trigger("formatUnderline");
    ASSERT_EQ(text(), "on#Ue\ntwo\nt#Uhree");
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), "one\ntwo\nthree");
}

ModalAnswers::Answer pictureAnswer(QString folder, QString name, const char* button);

// Undo puts the caret back where the tag went in, for every tag of the menus:
// the next key lands there, not on the first line.
TEST_F(TagCommands, UndoKeepsTheCaretWhereTheTagWent) {
    // Two hundred lines put the caret far from the top, so a caret thrown back to the first line
    // by undo cannot pass for the right one.
    QString lines;
    for (int i = 1; i <= 200; ++i)
        lines += QString("line %1 word\n").arg(i);
    for (const auto& menu : drova::tagMenus())
        for (const auto& item : menu.items) {
            SCOPED_TRACE(item.name);
            setText(lines);
            const QTextBlock line197 = editor()->document()->findBlockByNumber(196);
            // Items with these name prefixes are run with a bare caret at the start of the line;
            // margin and alignment are refused elsewhere. The rest get a word to enclose.
            const bool lineStart = QString(item.name).startsWith("align") ||
                                   QString(item.name).startsWith("margin") ||
                                   QString(item.name).startsWith("tagSingle") ||
                                   QString(item.name).startsWith("tagDouble");
            if (lineStart)
                select(line197.position(), line197.position());
            else
                select(line197.position() + 9, line197.position() + 13);
            ModalAnswers answers;
            // This item opens a dialog, and without an answer queued for it the command would
            // wait.
            if (std::string(item.name) == "tagPicture")
                answers.then(pictureAnswer("main", "logo", names::okButton));
            trigger(item.name);
            // The picture item ends here: it runs over a selected word, and a selection keeps its
            // tag out although the dialog is accepted. With nothing inserted there is no step of
            // this item to undo.
            if (text() == lines)
                continue; // not inserted here (a tag that asks for more)
            QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
            // An ASSERT, since the caret checks mean nothing unless the undo has restored the
            // text.
            ASSERT_EQ(text(), lines);
            EXPECT_EQ(editor()->textCursor().blockNumber(), 196);
            type("x");
            EXPECT_TRUE(editor()->document()->findBlockByNumber(196).text().contains('x'));
        }
}

// After the first command the line begins with "&C", so the margin tag would no longer stand at
// the start of a line. It is refused with the same box as in the table test, and the text keeps
// just the first tag.
TEST_F(TagCommands, CenterThenMarginIsRefused) {
    setText("title");
    trigger("alignCenter");
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Ok));
    trigger("margin10");
    EXPECT_EQ(answers.seen(), std::vector<std::string>{kRefusal});
    EXPECT_EQ(text(), "&Ctitle");
}

// Fills the picture dialog and presses a button.
ModalAnswers::Answer pictureAnswer(QString folder, QString name, const char* button) { // NOLINT
    // Captured by value, because the handler runs later, when the dialog opens, and the parameters
    // are gone by then. Only the pointer of `button` is copied, so callers pass constants such as
    // names::okButton.
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<drova::PictureTagDialog*>(w);
        // Inside a handler a failed ASSERT returns from the handler alone; the test itself goes
        // on.
        ASSERT_NE(dialog, nullptr);
        child<QLineEdit>(dialog, names::folderField)->setText(folder);
        child<QLineEdit>(dialog, names::fileNameField)->setText(name);
        dialog->findChild<QPushButton*>(button)->click();
    };
}

// Closes the window through its close event, as the title bar does, and presses none of its
// buttons.
ModalAnswers::Answer closeBox() {
    return [](QWidget* w) { w->close(); };
}

TEST_F(TagCommands, PictureInsertsFolderAndNameAtTheCaret) {
    setText("see  here");
    // Between the two spaces of "see  here", so the tag ends up with one space on either side.
    select(4, 4);
    ModalAnswers answers;
    answers.then(pictureAnswer("main", "logo", names::okButton));
    trigger("tagPicture");
    EXPECT_EQ(answers.seen(), std::vector<std::string>{"Path of the picture :"});
    EXPECT_EQ(text(), "see &Pmain\\logo here");
    // The C++ literal doubles the backslash; the path kept has a single one between folder and
    // name, the same as in the tag.
    EXPECT_EQ(paths().lastPicture, "main\\logo");

    // The close box changes nothing: the same picture goes in again.
    select(0, 0);
    answers.then(closeBox());
    window->editMenu(); // as a right click makes it
    trigger("popupPicture");
    // The close box is no Cancel: the path kept from the first round is inserted once more, now at
    // position 0.
    EXPECT_EQ(text(), "&Pmain\\logosee &Pmain\\logo here");

    // With text selected the dialog is shown and remembered, but nothing goes in.
    select(0, 3);
    answers.then(pictureAnswer("pics", "cat", names::okButton));
    trigger("tagPicture");
    // The path is taken over from the dialog even though the selection keeps the tag out of the
    // text, so the next picture starts from "pics\\cat".
    EXPECT_EQ(paths().lastPicture, "pics\\cat");
    EXPECT_EQ(text(), "&Pmain\\logosee &Pmain\\logo here");
    EXPECT_TRUE(answers.allUsed());
}

TEST_F(TagCommands, PictureNeedsBothBoxesAndCancelInsertsNothing) {
    setText("");
    ModalAnswers answers;
    // A QPointer turns null if the dialog is destroyed, which lets the second handler check that
    // it outlived the error box.
    QPointer<QWidget> picture;
    // The dialog stays open under its error box: answered once, then left
    // alone, or a poll before the box shows would take it for the next modal.
    answers.whileOpen([&picture](QWidget* w) {
        picture = w;
        auto* dialog = qobject_cast<drova::PictureTagDialog*>(w);
        // One empty box is enough for the error, so the folder is filled and only the name is left
        // out.
        child<QLineEdit>(dialog, names::folderField)->setText("main");
        child<QLineEdit>(dialog, names::fileNameField)->clear();
        // Queued, so that this handler returns before the click takes effect. A direct click()
        // would open the error box from within the handler and hold it there until the box closed.
        QMetaObject::invokeMethod(child<QPushButton>(dialog, names::okButton), "click",
                                  Qt::QueuedConnection);
    });
    // The error box comes while the dialog stays open; once it is answered,
    // Cancel closes the dialog.
    answers.then([&picture](QWidget* box) {
        auto* error = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(error, nullptr) << box->windowTitle().toStdString();
        // The error box is dismissed first and Cancel is posted after it, so the click arrives at
        // the dialog when the box no longer blocks it.
        error->button(QMessageBox::Ok)->click();
        ASSERT_TRUE(picture);
        QMetaObject::invokeMethod(child<QPushButton>(picture, names::cancelButton), "click",
                                  Qt::QueuedConnection);
    });
    trigger("tagPicture");
    // Entry 0 is the picture dialog, entry 1 the error box above it. at() throws if the box never
    // came, where [] would read past the end.
    EXPECT_EQ(answers.seen().at(1),
              "Path of Picture: Both the folder and the picture name are needed.");
    EXPECT_EQ(text(), "");
    EXPECT_EQ(paths().lastPicture, "");
}

TEST_F(TagCommands, PictureBoxesTakeEightCharactersAndEscIsCancel) {
    // A path known beforehand, so that what Escape does to it can be seen at the end.
    paths().lastPicture = "old\\pic";
    ModalAnswers answers;
    answers.then([](QWidget* w) {
        auto* dialog = qobject_cast<drova::PictureTagDialog*>(w);
        // Ten characters are typed and eight stay: "abcdefghij" becomes "abcdefgh". The comparison
        // is exact, so nothing of the seeded "old" may be left in the field either.
        QTest::keyClicks(child<QLineEdit>(dialog, names::folderField), "abcdefghij");
        QTest::keyClicks(child<QLineEdit>(dialog, names::fileNameField), "0123456789");
        EXPECT_EQ(child<QLineEdit>(dialog, names::folderField)->text(), "abcdefgh");
        EXPECT_EQ(child<QLineEdit>(dialog, names::fileNameField)->text(), "01234567");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    trigger("tagPicture");
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(paths().lastPicture, "");
    EXPECT_EQ(text(), "");
}

// A leaf-like drawing: dark on its left, a grey ramp on its right.
std::string drawing() {
    return greyPng(300, 150, [](int x, int y) {
        // Three pixels of every seven along a row are black in the left half, the others white.
        // The right half runs from 150 - 45 = 105 to 299 - 45 = 254, which fits an unsigned char;
        // an image wider than 301 pixels would overflow it.
        const bool ink = x < 150 && (x + y) % 7 < 3;
        return std::pair<unsigned char, unsigned char>(
            ink ? 0 : static_cast<unsigned char>(x < 150 ? 255 : x - 45), 255);
    });
}

// Once the image chosen shows in the picture dialog (the file dialog gone),
// `then` runs there.
void onceShown(QPointer<drova::PictureTagDialog>& dialog, std::function<void()> then) {
    QMetaObject::invokeMethod(
        qApp,
        [&dialog, then] {
            // qWaitFor() keeps processing events while it polls, so the dialog can load and show
            // the image meanwhile. The pointer is tested first, because the dialog may go away
            // during the wait.
            if (!QTest::qWaitFor([&] {
                    return dialog && child<QWidget>(dialog, names::imagePicturePanel)->isVisible();
                })) {
                // The failure is recorded and the dialog is rejected as well; left open, it would
                // keep trigger() from returning and the test would hang.
                ADD_FAILURE() << "the image is not shown";
                if (dialog)
                    dialog->reject();
                return;
            }
            then();
        },
        Qt::QueuedConnection);
}

// From an image: the calculator's picture of it at scale 1 and 2 beside it,
// made as chosen; OK writes it beside the text as drova-export writes it,
// and the tag goes in.
TEST_F(TagCommands, APictureMadeFromAnImageIsWrittenBesideTheText) {
    writeBytes(dir.file("leaf.png"), drawing());
    writeBytes(dir.file("story.txt"), "see ");
    // Opened from disk and not set with setText(), because the picture is written into the folder
    // of the text.
    window->openDocumentFile(file("story.txt"));
    select(4, 4);
    QPointer<drova::PictureTagDialog> dialog;
    // Filled in while the dialog is up and compared after trigger() returns. The posted lambdas
    // hold references to these locals, which is sound because they run before the command ends.
    QSize scale1, scale2, original;
    ModalAnswers answers;
    answers.whileOpen([&](QWidget* w) {
        dialog = qobject_cast<drova::PictureTagDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        QMetaObject::invokeMethod(child<QPushButton>(dialog, names::fromImageButton), "click",
                                  Qt::QueuedConnection);
    });
    answers.then([&](QWidget* w) {
        // chooseFile() only builds a handler; the second pair of parentheses runs it on the file
        // dialog at once, before the follow-up is posted.
        chooseFile(file("leaf.png"))(w);
        onceShown(dialog, [&] {
            // Nobody typed these: the name comes from leaf.png and the folder is proposed by the
            // dialog.
            EXPECT_EQ(child<QLineEdit>(dialog, names::folderField)->text(), "main");
            EXPECT_EQ(child<QLineEdit>(dialog, names::fileNameField)->text(), "leaf");
            scale1 = child<QLabel>(dialog, names::pictureAtScale1)->pixmap().size();
            scale2 = child<QLabel>(dialog, names::pictureAtScale2)->pixmap().size();
            original = child<QLabel>(dialog, names::originalImage)->pixmap().size();
            // Index 1 has to be the method that --threshold selects below, or the two files will
            // differ. Reordering the combo box means changing this number.
            child<QComboBox>(dialog, names::pictureMethod)->setCurrentIndex(1);
            child<QPushButton>(dialog, names::okButton)->click();
        });
    });
    trigger("tagPicture");
    EXPECT_TRUE(answers.allUsed());
    EXPECT_TRUE(answers.unexpected().empty()) << testing::PrintToString(answers.seen());
    // The width decides: 300 / 240 = 1.25, and 150 / 1.25 = 120 stays under 128. Scale 2 doubles
    // both sides to 480x240.
    EXPECT_EQ(scale1, QSize(240, 120)) << "300x150 fitted in the TI-92's 240x128";
    EXPECT_EQ(scale2, QSize(480, 240));
    EXPECT_EQ(original, scale2) << "the image beside it at the same size";
    EXPECT_EQ(text(), "see &Pmain\\leaf");
    std::ostringstream out, err;
    // The same image, name and method go through the command line into a file of its own, so the
    // dialog's leaf.92i is still there to compare byte for byte.
    ASSERT_EQ(drova::runExportCli({"picture", "--threshold", "-n", "leaf", "-o",
                                   dir.file("cli.92i"), dir.file("leaf.png")},
                                  out, err),
              0)
        << err.str();
    EXPECT_EQ(readBytes(dir.file("leaf.92i")), readBytes(dir.file("cli.92i")));
}

// A picture of that name is replaced only once asked; an image that is no
// image is said; an untitled text has no folder to write beside.
TEST_F(TagCommands, APictureFromAnImageAsksBeforeReplacingAndSaysWhatIsWrong) {
    writeBytes(dir.file("leaf.png"), drawing());
    // Begins with the first four bytes of the PNG signature and then breaks off, so a look at
    // those alone would let it through.
    writeBytes(dir.file("bad.png"), "\x89PNG not really");
    writeBytes(dir.file("leaf.92i"), "old picture");
    writeBytes(dir.file("story.txt"), "");
    window->openDocumentFile(file("story.txt"));
    QPointer<drova::PictureTagDialog> dialog;
    std::vector<QString> said;
    // Looks the button up when called and posts the click, so the handler calling it can finish
    // before another box opens.
    const auto click = [&](const char* button) {
        QMetaObject::invokeMethod(child<QPushButton>(dialog, button), "click",
                                  Qt::QueuedConnection);
    };
    // Builds the handler for a message box: it notes the text while the box still exists, presses
    // the button, then posts the click that moves the picture dialog on.
    const auto answer = [&](QMessageBox::StandardButton button, const char* then) {
        // `button` and `then` are copied, being parameters of a call that is over when the handler
        // runs; `said` and `click` outlive it and are held by reference.
        return [&, button, then](QWidget* w) {
            said.push_back(qobject_cast<QMessageBox*>(w)->text());
            pressButton(button)(w);
            click(then);
        };
    };
    auto answers = std::make_unique<ModalAnswers>();
    answers->whileOpen([&](QWidget* w) {
        dialog = qobject_cast<drova::PictureTagDialog*>(w);
        click(names::fromImageButton);
    });
    answers->then([&](QWidget* w) { chooseFile(file("bad.png"))(w); });
    // After the bad image is reported the picture dialog is still open, and From Image is pressed
    // again, now to choose the good one.
    answers->then(answer(QMessageBox::Ok, names::fromImageButton));
    answers->then([&](QWidget* w) {
        chooseFile(file("leaf.png"))(w);
        onceShown(dialog, [&] { click(names::okButton); });
    });
    // No leaves the old file alone and returns to the dialog, which Cancel then closes.
    answers->then(answer(QMessageBox::No, names::cancelButton));
    trigger("tagPicture");
    EXPECT_TRUE(answers->allUsed()) << testing::PrintToString(answers->seen());
    ASSERT_EQ(said.size(), 2u);
    EXPECT_TRUE(said[0].startsWith("\"bad.png\" cannot be made a picture: it is no PNG"))
        << said[0].toStdString();
    EXPECT_EQ(said[1], "leaf.92i is beside the text already. Replace it?");
    EXPECT_EQ(readBytes(dir.file("leaf.92i")), "old picture");
    EXPECT_EQ(text(), "");

    // Another model's picture of that name would be mistaken for it.
    writeBytes(dir.file("map.png"), drawing());
    writeBytes(dir.file("map.89i"), "a picture of the user's");
    said.clear();
    answers = std::make_unique<ModalAnswers>(); // the same dialog shows again: answered anew
    answers->whileOpen([&](QWidget* w) {
        dialog = qobject_cast<drova::PictureTagDialog*>(w);
        // Emptied so that the name is taken from the new image, as the message below shows by
        // naming "map".
        child<QLineEdit>(dialog, names::fileNameField)->clear();
        click(names::fromImageButton);
    });
    answers->then([&](QWidget* w) {
        chooseFile(file("map.png"))(w);
        onceShown(dialog, [&] { click(names::okButton); });
    });
    answers->then(answer(QMessageBox::Ok, names::cancelButton));
    trigger("tagPicture");
    EXPECT_TRUE(answers->allUsed()) << testing::PrintToString(answers->seen());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].startsWith("map.89i is beside the text under that name already"))
        << said[0].toStdString();
    // The picture would have gone to map.92i; a file with another ending but the same name is
    // enough to stop it from being written.
    EXPECT_FALSE(std::filesystem::exists(dir.file("map.92i")));

    trigger("fileNew");
    EXPECT_FALSE(picture()->findChild<QPushButton*>(names::fromImageButton)->isEnabled());
}

} // namespace
