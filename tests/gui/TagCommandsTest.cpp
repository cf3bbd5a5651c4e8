#include "TagCases.h"
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "gui/tags/PictureTagDialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>

namespace {

using namespace drova::test;

class TagCommands : public WindowTest {
protected:
    void select(int anchor, int caret) {
        QTextCursor c = editor()->textCursor();
        c.setPosition(anchor);
        c.setPosition(caret, QTextCursor::KeepAnchor);
        editor()->setTextCursor(c);
    }
    QString popupTwinOf(const char* item) {
        for (const auto& menu : drova::tagMenus())
            for (const auto& i : menu.items)
                if (std::string(item) == i.name)
                    return i.popupName;
        return {};
    }
    drova::PictureTagDialog* picture() { return window->tags().putPicture(); }
};

const char* kRefusal =
    "Tag Error: Margin and alignment can only be used at the beginning of a new line";

TEST_F(TagCommands, InsertsThroughBothMenusAsTheTableSays) {
    bool viaPopup = false;
    for (const auto& c : tagCases()) {
        SCOPED_TRACE(c.what);
        setText(QString::fromLatin1(c.text.c_str(), static_cast<qsizetype>(c.text.size())));
        select(c.anchor, c.caret);
        ModalAnswers answers;
        if (c.outcome == Expect::Refused)
            answers.then(pressButton(QMessageBox::Ok));
        viaPopup = !viaPopup;
        if (viaPopup)
            window->editMenu(); // as a right click makes it
        trigger(viaPopup ? popupTwinOf(c.item).toLatin1().constData() : c.item);
        EXPECT_EQ(text().toLatin1().toStdString(), c.after);
        if (c.outcome == Expect::Refused)
            EXPECT_EQ(answers.seen(), std::vector<std::string>{kRefusal});
        else
            EXPECT_TRUE(answers.seen().empty());
        EXPECT_EQ(document().isModified(), c.outcome == Expect::Inserted);
        if (c.outcome != Expect::Inserted)
            continue;
        EXPECT_EQ(editor()->textCursor().position(), c.caretAfter);
        EXPECT_FALSE(editor()->textCursor().hasSelection());
        const QTextBlock block = editor()->document()->findBlock(c.caretAfter);
        EXPECT_EQ(panel(0), QString("%1 : %2")
                                .arg(block.blockNumber() + 1)
                                .arg(c.caretAfter - block.position() + 1));
    }
}

TEST_F(TagCommands, OneInsertionIsOneUndoStep) {
    setText("one\ntwo\nthree");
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
    QString lines;
    for (int i = 1; i <= 200; ++i)
        lines += QString("line %1 word\n").arg(i);
    for (const auto& menu : drova::tagMenus())
        for (const auto& item : menu.items) {
            SCOPED_TRACE(item.name);
            setText(lines);
            const QTextBlock line197 = editor()->document()->findBlockByNumber(196);
            const bool lineStart = QString(item.name).startsWith("align") ||
                                   QString(item.name).startsWith("margin") ||
                                   QString(item.name).startsWith("tagSingle") ||
                                   QString(item.name).startsWith("tagDouble");
            if (lineStart)
                select(line197.position(), line197.position());
            else
                select(line197.position() + 9, line197.position() + 13);
            ModalAnswers answers;
            if (std::string(item.name) == "tagPicture")
                answers.then(pictureAnswer("main", "logo", names::okButton));
            trigger(item.name);
            if (text() == lines)
                continue; // not inserted here (a tag that asks for more)
            QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EQ(text(), lines);
            EXPECT_EQ(editor()->textCursor().blockNumber(), 196);
            type("x");
            EXPECT_TRUE(editor()->document()->findBlockByNumber(196).text().contains('x'));
        }
}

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
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<drova::PictureTagDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        child<QLineEdit>(dialog, names::folderField)->setText(folder);
        child<QLineEdit>(dialog, names::fileNameField)->setText(name);
        dialog->findChild<QPushButton*>(button)->click();
    };
}

ModalAnswers::Answer closeBox() {
    return [](QWidget* w) { w->close(); };
}

TEST_F(TagCommands, PictureInsertsFolderAndNameAtTheCaret) {
    setText("see  here");
    select(4, 4);
    ModalAnswers answers;
    answers.then(pictureAnswer("main", "logo", names::okButton));
    trigger("tagPicture");
    EXPECT_EQ(answers.seen(), std::vector<std::string>{"Path of the picture :"});
    EXPECT_EQ(text(), "see &Pmain\\logo here");
    EXPECT_EQ(paths().lastPicture, "main\\logo");

    // The close box changes nothing: the same picture goes in again.
    select(0, 0);
    answers.then(closeBox());
    window->editMenu(); // as a right click makes it
    trigger("popupPicture");
    EXPECT_EQ(text(), "&Pmain\\logosee &Pmain\\logo here");

    // With text selected the dialog is shown and remembered, but nothing goes in.
    select(0, 3);
    answers.then(pictureAnswer("pics", "cat", names::okButton));
    trigger("tagPicture");
    EXPECT_EQ(paths().lastPicture, "pics\\cat");
    EXPECT_EQ(text(), "&Pmain\\logosee &Pmain\\logo here");
    EXPECT_TRUE(answers.allUsed());
}

TEST_F(TagCommands, PictureNeedsBothBoxesAndCancelInsertsNothing) {
    setText("");
    ModalAnswers answers;
    QPointer<QWidget> picture;
    // The dialog stays open under its error box: answered once, then left
    // alone, or a poll before the box shows would take it for the next modal.
    answers.whileOpen([&picture](QWidget* w) {
        picture = w;
        auto* dialog = qobject_cast<drova::PictureTagDialog*>(w);
        child<QLineEdit>(dialog, names::folderField)->setText("main");
        child<QLineEdit>(dialog, names::fileNameField)->clear();
        QMetaObject::invokeMethod(child<QPushButton>(dialog, names::okButton), "click",
                                  Qt::QueuedConnection);
    });
    // The error box comes while the dialog stays open; once it is answered,
    // Cancel closes the dialog.
    answers.then([&picture](QWidget* box) {
        auto* error = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(error, nullptr) << box->windowTitle().toStdString();
        error->button(QMessageBox::Ok)->click();
        ASSERT_TRUE(picture);
        QMetaObject::invokeMethod(child<QPushButton>(picture, names::cancelButton), "click",
                                  Qt::QueuedConnection);
    });
    trigger("tagPicture");
    EXPECT_EQ(answers.seen().at(1),
              "Path of Picture: Both the folder and the picture name are needed.");
    EXPECT_EQ(text(), "");
    EXPECT_EQ(paths().lastPicture, "");
}

TEST_F(TagCommands, PictureBoxesTakeEightCharactersAndEscIsCancel) {
    paths().lastPicture = "old\\pic";
    ModalAnswers answers;
    answers.then([](QWidget* w) {
        auto* dialog = qobject_cast<drova::PictureTagDialog*>(w);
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

} // namespace
