// The Document owns the text's state beside the editor that shows it: its
// file, its encoding and whether it changed, from the text's own history.
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "TempDir.h"
#include "gui/shared/CalcTextEdit.h"
#include "gui/shared/Document.h"

#include <QTest>

#include <QSignalSpy>

#include <fstream>
#include <memory>

namespace {

using namespace drova::test;
using DocumentState = WindowTest;

TEST_F(DocumentState, ChangedFollowsTheTextsHistory) {
    writeBytes(dir.file("doc.txt"), "text");
    window->openDocumentFile(file("doc.txt"));
    EXPECT_FALSE(document().isModified());
    // The spy starts after the file is opened, so it counts only what the edits cause: one signal
    // for the typed x and one for the undo.
    QSignalSpy changed(&document(), &drova::Document::modificationChanged);
    type("x");
    EXPECT_TRUE(document().isModified());
    editor()->undo();
    EXPECT_FALSE(document().isModified()) << "back to the text on disk";
    EXPECT_EQ(changed.count(), 2);
    type("y");
    trigger(names::fileSave);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(readBytes(dir.file("doc.txt")), "ytext");
}

TEST_F(DocumentState, NamesAndEncodingComeFromItsFile) {
    // The bytes C3 A9 are one é in UTF-8, and the line ends in a lone LF. These give the two
    // encoding flags checked below once the question on opening is answered with Yes.
    writeBytes(dir.file("u.txt"), "caf\xC3\xA9\n");
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Yes));
    window->openDocumentFile(file("u.txt"));
    EXPECT_EQ(document().docPath(), dir.file("u.txt"));
    EXPECT_EQ(document().docName(), "u.txt");
    EXPECT_TRUE(document().hasFileName());
    EXPECT_TRUE(document().encoding().utf8);
    EXPECT_TRUE(document().encoding().lfOnly);
    EXPECT_EQ(document().text(), QString::fromUtf8("caf\u00e9\n"));
    // The text was not changed, so New asks nothing, and it resets the encoding along with the
    // name.
    trigger(names::fileNew);
    EXPECT_EQ(document().docPath(), "[Untitled]");
    EXPECT_FALSE(document().encoding().utf8);
}

// The text lives in the document; views come and go.
TEST(DocumentViews, HoldsTheTextItselfAndLeavesItsViewsWhenItGoes) {
    const drova::test::TempDir dir;
    const std::string path = (dir.path() / "v.txt").string();
    { std::ofstream(path, std::ios::binary) << "one\r\ntwo"; }
    auto document = std::make_unique<drova::Document>();
    // There is no window here to ask the user, so both callbacks simply answer no.
    document->read(
        path, [] { return false; }, [] { return false; });
    EXPECT_EQ(document->text(), "one\ntwo");

    QWidget parent;
    drova::CalcTextEdit* first = document->createView(&parent);
    drova::CalcTextEdit* second = document->createView(&parent);
    EXPECT_EQ(first->document(), second->document());
    // The key goes to the first view only; the second shows it because both share one text
    // document.
    QTest::keyClicks(first, "x");
    EXPECT_EQ(second->toPlainText(), "xone\ntwo") << "one text, shown twice";
    EXPECT_TRUE(document->isModified());
    // The text holds lone LFs in memory and gets its CR LF back on writing, so 8 characters become
    // 9 bytes. The stream below is binary so that no platform hides the CR.
    document->write(path);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "xone\r\ntwo");

    document.reset(); // the views stay, empty, and can still be used
    QTest::keyClicks(first, "y");
    EXPECT_EQ(first->toPlainText(), "y");
}

} // namespace
