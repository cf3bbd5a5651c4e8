/*
 * Exports and imports calculator files through the window's menu actions, then checks the bytes
 * written or the text opened. Answers to the dialogs are queued before an action is triggered and
 * used in order while it runs; the helpers' answers fill the test's local variables, which are
 * read afterwards. Expected files come from the fixture's builders, and the group files from the
 * export command line, run in the same process. An imported text stays untitled but remembers its
 * variable's name, which later exports and saves propose until the text gets a file name.
 */
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "Bytes.h"
#include "CalcFileFixtures.h"
#include "cli/ExportCli.h"
#include "gui/export/VariableNameDialog.h"

#include <sstream>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace drova::test;
using drova::CalcModel;

// Picks one of the save dialog's file types, then names the file as a user would.
ModalAnswers::Answer chooseTypeAndFile(int type, const QString& path, QStringList* filters,
                                       QString* shownFirst) {
    // The captures are copies, but filters and shownFirst are pointers to the caller's variables,
    // which must still exist when the dialog opens.
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        // A failed assertion leaves only this answer, not the test that queued it.
        ASSERT_NE(dialog, nullptr);
        *filters = dialog->nameFilters();
        *shownFirst = dialog->selectedNameFilter();
        // The proposed type was noted before this line changes it. The type is set ahead of the
        // name, so that a name without an extension gets the one that belongs to it.
        dialog->selectNameFilter(dialog->nameFilters().value(type));
        chooseFile(path)(w);
    };
}

// Takes the name proposed, or types `typed` where none is.
ModalAnswers::Answer acceptName(QString* proposed, const QString& typed = "hello") {
    return [=](QWidget* w) {
        auto* d = qobject_cast<drova::VariableNameDialog*>(w);
        ASSERT_NE(d, nullptr);
        auto* field = child<QLineEdit>(d, names::entryField);
        *proposed = field->text();
        // Typing only into an empty field keeps a proposed name as it is, so the export that
        // follows proves that the name proposed is also the one used.
        if (field->text().isEmpty())
            QTest::keyClicks(field, typed);
        child<QPushButton>(d, names::okButton)->click();
    };
}

using CalculatorFiles = WindowTest;

TEST_F(CalculatorFiles, ExportWritesTheModelOfTheChosenType) {
    setText("Hello\nworld");
    // The variable is "hello" because that is what acceptName types when no name is proposed.
    const std::string ti92 = calcFileOf("Hello\nworld", "hello");
    const struct {
        int type;
        const char* typed;
        const char* written;
        const char* signature;
    } cases[] = {
        {0, "a", "a.92t", "**TI92**"},
        {1, "b", "b.89t", "**TI89**"},
        {2, "c", "c.9xt", "**TI92P*"},
        {3, "d", "d.v2t", "**TI92P*"},
        {3, "e.bin", "e.bin", "**TI92P*"},
        {0, "f.89t", "f.89t", "**TI89**"}, // the typed extension names the model
    };
    // One document serves all the rounds, so the empty proposal also shows that an earlier export
    // gives the text no name. A bare name gets its type's extension, "e.bin" keeps its own and
    // takes the model from the type, and "f.89t" overrides the type chosen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList filters;
        QString shownFirst, proposed;
        ModalAnswers answers;
        answers.then(chooseTypeAndFile(c.type, file(c.typed), &filters, &shownFirst))
            .then(acceptName(&proposed));
        trigger(names::fileExport);
        EXPECT_TRUE(answers.allUsed());
        EXPECT_EQ(proposed, "") << "an untitled text has no name to propose";
        EXPECT_EQ(filters,
                  QStringList({"TI-GraphLink text files (*.92t)", "TI-89 Text Files (*.89t)",
                               "TI-92 Plus Text Files (*.9xt)", "Voyage 200 Text Files (*.v2t)"}));
        EXPECT_EQ(shownFirst, filters.value(0)) << "the .92t type comes first every time";
        const std::string written = readBytes(dir.file(c.written));
        // The models differ only in the first 8 bytes, the signature, so everything after them is
        // compared with a single TI-92 file. The TI-92 Plus and the Voyage 200 share one
        // signature.
        EXPECT_EQ(written.substr(0, 8), c.signature);
        EXPECT_EQ(written.substr(8), ti92.substr(8));
    }
}

TEST_F(CalculatorFiles, ImportOpensAnyModelAsANewUntitledDocument) {
    std::filesystem::create_directory(dir.path() / "calc");
    writeBytes(dir.file("calc/tale.v2t"),
               calcFileOf("  Once upon\n\ncaf\xE9  ", "tale", CalcModel::V200));
    // Leaves a change unsaved, so that the import has to ask about it before it shows the file
    // dialog.
    type("unsaved");
    QStringList filters;
    {
        ModalAnswers answers;
        answers.then(pressButton(QMessageBox::No)).then([&](QWidget* w) {
            filters = qobject_cast<QFileDialog*>(w)->nameFilters();
            chooseFile(file("calc/tale.v2t"))(w);
        });
        trigger(names::fileImport);
        EXPECT_TRUE(answers.allUsed());
        ASSERT_EQ(answers.seen().size(), 2u);
        EXPECT_EQ(answers.seen()[0], "Save: [Untitled] has changed. Do you want to save it?");
        EXPECT_EQ(answers.seen()[1], "Import Calculator Text");
    }
    EXPECT_EQ(filters.value(0),
              "Calculator Files (*.92t *.89t *.9xt *.v2t *.92g *.89g *.9xg *.v2g)")
        << "single and group files alike";
    // The blanks around the text in the file are dropped on import, while the empty line inside it
    // stays. Latin-1 serves for the comparison because é has the same code, E9, in both sets.
    EXPECT_EQ(text(), QString::fromLatin1("Once upon\n\ncaf\xE9"));
    EXPECT_EQ(document().docName(), "[Untitled]");
    EXPECT_FALSE(document().hasFileName());
    EXPECT_TRUE(document().isModified()) << "not saved as a text file yet";
    EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : [Untitled]*");

    // The next export proposes the variable's own name, until the text gets a file name.
    QString proposed;
    {
        ModalAnswers answers;
        // Given without an extension, the name becomes "again.92t", after the type that comes
        // first.
        answers.then(chooseFile(file("again"))).then(acceptName(&proposed));
        trigger(names::fileExport);
    }
    EXPECT_EQ(proposed, "tale");
    EXPECT_EQ(readBytes(dir.file("again.92t")).substr(8),
              calcFileOf("Once upon\n\ncaf\xE9", "tale").substr(8));
    // Saving proposes the variable's name, beside the file it came from.
    QString savedAs, savedIn;
    {
        ModalAnswers answers;
        answers.then([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // Folder and proposed name are read before chooseFile puts another path in the dialog.
            savedIn = dialog->directory().absolutePath();
            // This is the object name of the name field in Qt's own file dialog. If it is not
            // found, savedAs stays empty and the check below fails.
            if (auto* field = dialog->findChild<QLineEdit*>("fileNameEdit"))
                savedAs = field->text();
            chooseFile(file("kept.txt"))(w);
        });
        trigger(names::fileSaveAs);
    }
    EXPECT_EQ(savedAs, "tale.txt");
    EXPECT_EQ(savedIn, QDir(file("calc")).absolutePath());
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("again2"))).then(acceptName(&proposed));
        trigger(names::fileExport);
    }
    // The text now has a file, so its stem "kept" takes the place of the variable's name "tale".
    EXPECT_EQ(proposed, "kept");
}

// A group: the texts are listed and the one chosen opens, or, for the parts of
// a split text, all of them joined back into the text.
TEST_F(CalculatorFiles, ImportOfAGroupOpensOneTextOrTheSplitTextWhole) {
    std::string book = "&C#3A Book#3\r\n#1";
    // Makes about 152,000 bytes, which the split turns into three parts. The numbered lines would
    // show a part lost, repeated or joined out of order.
    for (int i = 0; i < 3000; ++i)
        book += "#ULine " + std::to_string(i) + "#U of a book too long for one variable\r\n";
    book += "the end";
    writeBytes(dir.file("book.txt"), book);
    std::ostringstream out, err;
    ASSERT_EQ(drova::runExportCli(
                  {"--split", "--group", dir.file("book.92g"), dir.file("book.txt")}, out, err),
              0)
        << err.str();
    // Notes the entries offered, then accepts the one at the given index. Entries are added to the
    // list and not replaced, so the list is cleared before each further import.
    const auto choose = [](int index, QStringList* items) {
        return [=](QWidget* w) {
            auto* combo = w->findChild<QComboBox*>();
            ASSERT_NE(combo, nullptr);
            for (int i = 0; i < combo->count(); ++i)
                *items << combo->itemText(i);
            combo->setCurrentIndex(index);
            qobject_cast<QDialog*>(w)->accept();
        };
    };
    QStringList items;
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("book.92g"))).then(choose(0, &items));
        trigger(names::fileImport);
        EXPECT_TRUE(answers.allUsed());
        ASSERT_EQ(answers.seen().size(), 2u);
        EXPECT_EQ(answers.seen()[1], "Import Group");
    }
    // One entry for the joined text and one for each of the three parts, so index 0 is the whole
    // and index 3 the last part.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], "All 3 parts of the text, joined");
    EXPECT_TRUE(items[3].startsWith("main\\book3 (")) << items[3].toStdString();
    // The file has CR LF line ends but the editor's text has line feeds alone, so the expected
    // text is brought to the same form.
    QString expected = QString::fromLatin1(book.c_str());
    expected.replace("\r\n", "\n");
    EXPECT_EQ(text(), expected);
    EXPECT_EQ(document().importedName(), "book") << "the split text's, without a part's number";

    items.clear();
    {
        ModalAnswers answers;
        // The text imported before counts as unsaved, so the save question now comes ahead of the
        // file dialog.
        answers.then(pressButton(QMessageBox::No))
            .then(chooseFile(file("book.92g")))
            .then(choose(3, &items));
        trigger(names::fileImport);
        EXPECT_TRUE(answers.allUsed());
    }
    EXPECT_TRUE(text().endsWith("the end"));
    EXPECT_FALSE(text().startsWith("&C#3A Book")) << "only the last part";

    // A name whose cut stem ends in a digit ("long200k" gives "long20_1"...):
    // its parts are still one set, offered joined first.
    writeBytes(dir.file("long200k.txt"), book);
    ASSERT_EQ(
        drova::runExportCli(
            {"--split", "--group", dir.file("long200k.92g"), dir.file("long200k.txt")}, out, err),
        0)
        << err.str();
    items.clear();
    {
        ModalAnswers answers;
        answers.then(pressButton(QMessageBox::No))
            .then(chooseFile(file("long200k.92g")))
            .then(choose(0, &items));
        trigger(names::fileImport);
        EXPECT_TRUE(answers.allUsed());
    }
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items[0], "All 3 parts of the text, joined");
    EXPECT_EQ(text(), expected);
    // The underscore goes along with the part's number, so "long20_1" to "long20_3" give back
    // "long20".
    EXPECT_EQ(document().importedName(), "long20");
}

TEST_F(CalculatorFiles, ImportSaysWhenCommandLinesBecamePlainLines) {
    // Three lines, each led by a mark: a space for a plain one, "C" and the byte 0C for the two
    // that are counted. The start and end marks contain zero bytes, which would cut a plain string
    // literal short, so they are built from hex.
    writeBytes(dir.file("prog.92t"), calcFileWithData(hex("00 0E") + " plain\r" + "Cpause 2\r" +
                                                      "\x0Cpage" + hex("00 E0")));
    ModalAnswers answers;
    answers.then(chooseFile(file("prog.92t"))).then(pressButton(QMessageBox::Ok));
    trigger(names::fileImport);
    EXPECT_TRUE(answers.allUsed());
    ASSERT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(answers.seen()[1].rfind("Import: 2 lines carried a command mark", 0), 0u)
        << answers.seen()[1];
    // The marks themselves are gone from the text; only the words after them are kept.
    EXPECT_EQ(text(), "plain\npause 2\npage");
}

TEST_F(CalculatorFiles, ImportRefusesABrokenFileAndKeepsTheDocument) {
    setText("my text");
    std::string broken = calcFileOf("Hello", "story");
    // Flips one bit in the space that leads the first line, turning 0x20 into 0x21. The file keeps
    // its length and shape, so only the checksum can give it away.
    broken[90] ^= 1;
    writeBytes(dir.file("broken.92t"), broken);
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("broken.92t"))).then(pressButton(QMessageBox::Ok));
        trigger(names::fileImport);
        EXPECT_TRUE(answers.allUsed());
        // Two dialogs, the file's and the error's: the text was set without counting as a change,
        // so no save question comes first.
        ASSERT_EQ(answers.seen().size(), 2u);
        EXPECT_NE(answers.seen()[1].find("File Error: broken.92t could not be imported."),
                  std::string::npos);
        EXPECT_NE(answers.seen()[1].find("checksum"), std::string::npos) << answers.seen()[1];
    }
    EXPECT_EQ(text(), "my text");
    EXPECT_FALSE(document().isModified());

    // Cancel at the save question stops before the file dialog.
    type("!");
    ModalAnswers cancelled;
    cancelled.then(pressButton(QMessageBox::Cancel));
    trigger(names::fileImport);
    // Just the save question was seen, so no file dialog followed it. The typed mark is still
    // there, at the start where the caret was.
    EXPECT_EQ(cancelled.seen().size(), 1u);
    EXPECT_EQ(text(), "!my text");
}

} // namespace
