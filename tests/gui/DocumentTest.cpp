// The Document owns the text's state beside the editor that shows it: its
// file, its encoding and whether it changed, from the text's own history.
#include "WindowFixture.h"

#include "gui/mainwindow/Document.h"

#include <QSignalSpy>

namespace {

using namespace drova::test;
using DocumentState = WindowTest;

// Two signals are expected for three edits of state: typing turns the flag on, and undoing back to
// the loaded text turns it off. The spy is created after the file is opened, so loading does not
// count.
TEST_F(DocumentState, ChangedFollowsTheTextsHistory) {
    writeBytes(dir.file("doc.txt"), "text");
    window->OpenDocumentFile(file("doc.txt"));
    EXPECT_FALSE(document().Modified());
    QSignalSpy changed(&document(), &drova::Document::modificationChanged);
    type("x");
    EXPECT_TRUE(document().Modified());
    editor()->undo();
    EXPECT_FALSE(document().Modified()) << "back to the text on disk";
    EXPECT_EQ(changed.count(), 2);
    // The undo leaves the cursor at the start of the text, so the letter lands in front and the
    // file becomes "ytext".
    type("y");
    trigger("MNU_Files_Save");
    EXPECT_FALSE(document().Modified());
    EXPECT_EQ(readBytes(dir.file("doc.txt")), "ytext");
}

TEST_F(DocumentState, NamesAndEncodingComeFromItsFile) {
    writeBytes(dir.file("u.txt"), "caf\xC3\xA9\n");
    ModalAnswers answers;
    // Answers the question that opening this file brings up; the test then expects UTF-8 to be in
    // use.
    answers.then(pressButton(QMessageBox::Yes));
    window->OpenDocumentFile(file("u.txt"));
    EXPECT_EQ(document().DocPath(), dir.file("u.txt"));
    EXPECT_EQ(document().DocName(), "u.txt");
    EXPECT_TRUE(document().HasFileName());
    EXPECT_TRUE(document().encoding().utf8);
    EXPECT_TRUE(document().encoding().lfOnly);
    EXPECT_EQ(document().text(), QString::fromUtf8("caf\u00e9\n"));
    // A new document must not inherit the path or the encoding of the file shown before it.
    trigger("MNU_Files_New");
    EXPECT_EQ(document().DocPath(), "[Untitled]");
    EXPECT_FALSE(document().encoding().utf8);
}

} // namespace
