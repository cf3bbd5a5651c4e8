// Files, Send to Calculator through the window, against the stand-in
// calculator at the other end of a virtual cable.
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "CalcFileFixtures.h"
#include "PngImage.h"

#include "StandIn.h"
#include "cli/ExportCli.h"
#include "gui/export/VariableNameDialog.h"
#include "gui/send/CableDialog.h"
#include "gui/shared/StoredValues.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include <sstream>

namespace {

using namespace drova::test;

class SendCommands : public WindowTest {
protected:
    // The variable's data as drova-export writes it for the same text.
    std::string exported(const std::string& text) {
        // The bytes go in as given, so the \r\n in a test's text reaches the exporter unchanged.
        // The name is fixed as "story", yet the Keep Both test compares this result with a
        // variable received as story2: what variableOf returns must therefore not depend on the
        // name.
        writeBytes(dir.file("cli.txt"), text);
        std::ostringstream out, err;
        // EXPECT, not ASSERT: an ASSERT returns without a value, which does not compile in a
        // function that returns a string.
        EXPECT_EQ(
            drova::runExportCli(
                {"-f", "-n", "story", "-o", dir.file("cli.92t"), dir.file("cli.txt")}, out, err),
            0);
        return drova::test::variableOf(readBytes(dir.file("cli.92t")));
    }
    QString note() { return window->statusBar()->currentMessage(); }
};

// The name dialog, as export's: the name typed is the variable's.
ModalAnswers::Answer nameAs(const QString& name) {
    // Captured by value, because the answer runs when the dialog opens, long after nameAs has
    // returned.
    return [=](QWidget* w) {
        auto* d = qobject_cast<drova::VariableNameDialog*>(w);
        ASSERT_NE(d, nullptr);
        child<QLineEdit>(d, names::entryField)->setText(name);
        child<QPushButton>(d, names::okButton)->click();
    };
}

// The progress dialog is there while the send runs (answered with whileOpen).
ModalAnswers::Answer watchProgress(bool* seen, bool cancel = false) {
    // The pointer is copied, not the bool, so the caller's flag must outlive the ModalAnswers that
    // holds this answer. In the tests the flag is declared before it.
    return [=](QWidget* w) {
        auto* bar = qobject_cast<QProgressDialog*>(w);
        *seen = bar != nullptr;
        // bar is tested first because the cast gives null for any other dialog, and the test
        // should then fail on the flag rather than crash.
        if (bar && cancel) // its one button
            bar->findChild<QPushButton*>()->click();
    };
}

// What Search says makes the dialog taller, never its fields flatter, and
// goes when another cable is chosen or the dialog opens again.
TEST_F(SendCommands, CableSettingsMakeRoomForWhatSearchSaysAndThenForgetIt) {
    // Filled in by the answers and checked after the dialogs are gone, so a failed check cannot
    // leave a modal dialog open.
    QString said, afterChoice, reopened;
    bool roomy = false;
    {
        ModalAnswers answers;
        answers.then([&](QWidget* w) {
            auto* d = qobject_cast<drova::CableDialog*>(w);
            ASSERT_NE(d, nullptr);
            child<QPushButton>(d, names::searchButton)->click(); // returns once the search is over
            // The new text only posts a layout request. The heights below would be the old ones if
            // the events were not handled first.
            QCoreApplication::processEvents();
            auto* found = child<QLabel>(d, names::cablesFound);
            auto* kind = child<QComboBox>(d, names::cableKind);
            said = found->text();
            // The label must be as tall as its text needs when wrapped at its present width, and
            // the two fields at least as tall as their size hints. A dialog that kept its old
            // height would squeeze one of the three.
            roomy = found->height() >= found->heightForWidth(found->width()) &&
                    kind->height() >= kind->sizeHint().height() &&
                    child<QSpinBox>(d, names::cablePort)->height() >=
                        child<QSpinBox>(d, names::cablePort)->sizeHint().height();
            kind->setFocus();
            // A key press makes the combo box emit activated() as a user's choice does;
            // setCurrentIndex() would emit only the change of index. It needs an entry below the
            // current one.
            QTest::keyClick(kind, Qt::Key_Down); // the user picks another cable
            afterChoice = found->text();
            d->reject();
        });
        trigger(names::fileCable);
        EXPECT_TRUE(answers.allUsed());
    }
    {
        ModalAnswers answers;
        answers.then([&](QWidget* w) {
            // Nothing is searched or chosen in this second opening, so an empty label here is the
            // state the dialog opens in.
            reopened = child<QLabel>(w, names::cablesFound)->text();
            qobject_cast<QDialog*>(w)->reject();
        });
        trigger(names::fileCable);
    }
    EXPECT_FALSE(said.isEmpty());
    // This text would mean that the click returned before the search was over, and that the layout
    // was measured with the wrong words.
    EXPECT_NE(said, "Searching...");
    EXPECT_TRUE(roomy) << said.toStdString();
    EXPECT_EQ(afterChoice, "");
    EXPECT_EQ(reopened, "");
}

// No cable is stored beforehand, unlike in the tests below, so the cable dialog comes first and
// the name dialog second.
TEST_F(SendCommands, TheFirstSendAsksForTheCableThenTheTextArrivesAsExported) {
    writeBytes(dir.file("story.txt"), "Once upon a time\r\n#Uthe end#U");
    window->openDocumentFile(file("story.txt"));
    StandIn calculator("vti", "92", "ok", dir.path());
    ASSERT_TRUE(calculator.ready());
    bool progressShown = false;
    {
        ModalAnswers answers;
        answers
            .then([](QWidget* w) {
                auto* d = qobject_cast<drova::CableDialog*>(w);
                ASSERT_NE(d, nullptr);
                auto* kind = child<QComboBox>(d, names::cableKind);
                // The entry is found by its data, not by the text shown. That same data is the
                // first half of the stored cable: "vti" with port 2 becomes "vti:2", as checked
                // below.
                kind->setCurrentIndex(kind->findData("vti"));
                child<QSpinBox>(d, names::cablePort)->setValue(2);
                d->accept();
            })
            .then(nameAs("story"))
            .whileOpen(watchProgress(&progressShown));
        trigger(names::fileSend);
        EXPECT_TRUE(answers.unexpected().empty()) << testing::PrintToString(answers.seen());
    }
    EXPECT_TRUE(progressShown);
    // finish() gives the number of variables that arrived: 1 for a text alone, 2 for a text with
    // its picture, 0 after a refusal or a cancel.
    EXPECT_EQ(calculator.finish(), 1);
    EXPECT_TRUE(calculator.received("main_story") == exported("Once upon a time\r\n#Uthe end#U"));
    EXPECT_EQ(drova::StoredValues::cable(), "vti:2");
    EXPECT_TRUE(note().startsWith("Sent \"story\" to the TI-92")) << note().toStdString();
    EXPECT_FALSE(document().isModified());
}

// The picture a text shows goes with it, as drova-export makes it.
TEST_F(SendCommands, ATextsPictureGoesWithIt) {
    // With a cable stored the send does not ask for one, and the first dialog to answer is the one
    // for the name.
    drova::StoredValues::setCable("vti:2");
    // Left half (x from 0 to 29) 0, right half 255: a picture with an edge, so that mixed-up
    // columns would show in the comparison.
    writeBytes(dir.file("logo.png"), greyPng(60, 30, [](int x, int) {
                   return std::pair<unsigned char, unsigned char>(x < 30 ? 0 : 255, 255);
               }));
    // The tag names main\logo, and logo.png lies in the same folder as the text. Both files are
    // written before the document is opened.
    writeBytes(dir.file("story.txt"), "&Pmain\\logo\r\nOnce");
    window->openDocumentFile(file("story.txt"));
    StandIn calculator("vti", "92", "ok", dir.path());
    ASSERT_TRUE(calculator.ready());
    bool progressShown = false;
    {
        ModalAnswers answers;
        answers.then(nameAs("story")).whileOpen(watchProgress(&progressShown));
        trigger(names::fileSend);
        EXPECT_TRUE(answers.unexpected().empty()) << testing::PrintToString(answers.seen());
    }
    EXPECT_EQ(calculator.finish(), 2);
    std::ostringstream out, err;
    // ASSERT, since the file read in the next check exists only if this export worked.
    ASSERT_EQ(
        drova::runExportCli(
            {"picture", "-n", "logo", "-o", dir.file("logo.92i"), dir.file("logo.png")}, out, err),
        0)
        << err.str();
    EXPECT_TRUE(calculator.received("main_logo") ==
                drova::test::variableOf(readBytes(dir.file("logo.92i"))));
    EXPECT_TRUE(calculator.received("main_story") == exported("&Pmain\\logo\r\nOnce"))
        << "a text that fits keeps its name beside its picture";
}

TEST_F(SendCommands, ARefusalIsSaidAndTheDocumentStaysAsItWas) {
    drova::StoredValues::setCable("vti:2");
    // Typed, not opened from a file, so the document counts as modified. The test ends by checking
    // that the refused send did not clear that.
    type("Some text");
    StandIn calculator("vti", "92", "refuse", dir.path());
    ASSERT_TRUE(calculator.ready());
    bool progressShown = false;
    QString said, details;
    {
        ModalAnswers answers;
        answers.then(nameAs("story"))
            .whileOpen(watchProgress(&progressShown))
            .then([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(box, nullptr);
                said = box->text();
                details = box->detailedText();
                box->button(QMessageBox::Ok)->click();
            });
        trigger(names::fileSend);
        // The three are the name dialog, the progress dialog and the message box. ASSERT also
        // guards the index in the next check.
        ASSERT_EQ(answers.seen().size(), 3u) << testing::PrintToString(answers.seen());
        EXPECT_EQ(answers.seen()[0], "Send to Calculator"); // the name, asked as export asks it
    }
    // Our sentence in the box; the link library's words under Show Details.
    EXPECT_TRUE(said.startsWith("The calculator refused the variable")) << said.toStdString();
    EXPECT_TRUE(said.endsWith("under another name.")) << said.toStdString();
    // Checked before the next line, which would fail on empty details too, since every string
    // contains the empty one.
    EXPECT_FALSE(details.isEmpty());
    EXPECT_FALSE(said.contains(details));
    EXPECT_EQ(calculator.finish(), 0);
    EXPECT_EQ(text(), "Some text");
    EXPECT_TRUE(document().isModified());
}

// Cancel on a calculator that does not answer: the send stops and says so.
TEST_F(SendCommands, CancelStopsASendInProgress) {
    drova::StoredValues::setCable("vti:2");
    type("Some text");
    StandIn calculator("vti", "92", "silent", dir.path());
    ASSERT_TRUE(calculator.ready());
    bool progressShown = false;
    {
        ModalAnswers answers;
        answers.then(nameAs("story")).whileOpen(watchProgress(&progressShown, true));
        trigger(names::fileSend);
        EXPECT_TRUE(answers.unexpected().empty()) << testing::PrintToString(answers.seen());
    }
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(note(), "The send was cancelled");
    EXPECT_EQ(calculator.finish(), 0);
    EXPECT_EQ(text(), "Some text");
}

// The calculator holds a variable of the name: the user is asked, and
// Replace, Keep Both (another name) and Cancel each do what they say, the
// send that follows in a session of its own.
TEST_F(SendCommands, AVariableTheCalculatorHoldsIsReplacedOnlyWhenTheUserSaysSo) {
    drova::StoredValues::setCable("tie:2"); // a cable that carries two sessions
    type("A new story");
    // A null arrives stands for a send that must not happen: finish() is then expected to give 0
    // and no variable is looked up. The other two rows expect 1.
    const struct {
        const char* button;
        const char* arrives; // the variable received, or none
        const char* note;
    } cases[] = {
        {"Cancel", nullptr, "Nothing was sent"},
        {"Keep Both", "main_story2", "Sent \"story2\" to the TI-92"},
        {"Replace", "main_story", "Sent \"story\" to the TI-92"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A new folder for each case, so a variable received in an earlier round cannot satisfy a
        // later one.
        TempDir calcDir;
        StandIn calculator("tie", "92", "ok", calcDir.path(),
                           {"--hold", "main\\story:0B", "--until-told", "yes"});
        ASSERT_TRUE(calculator.ready());
        QString asked;
        ModalAnswers answers;
        // passing() lets the progress dialog come and go without using up an answer, so the queue
        // holds just the name and the question.
        answers.passing(names::sendProgress).then(nameAs("story")).then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->objectName(), names::replaceOnCalculator);
            asked = box->text();
            // Button texts may carry an & for the keyboard shortcut; it is removed before
            // comparing, so "&Replace" matches "Replace".
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove('&') == c.button)
                    b->click();
        });
        trigger(names::fileSend);
        EXPECT_TRUE(answers.allUsed()) << testing::PrintToString(answers.seen());
        EXPECT_TRUE(answers.unexpected().empty()) << testing::PrintToString(answers.seen());
        EXPECT_TRUE(asked.contains("main\\story")) << asked.toStdString();
        EXPECT_EQ(calculator.finish(), c.arrives ? 1 : 0);
        if (c.arrives) {
            EXPECT_TRUE(calculator.received(c.arrives) == exported("A new story"));
        }
        EXPECT_EQ(note(), c.note);
    }
}

// A picture of the text's is held: its name is in the text's tags, so only
// Replace or Cancel is offered.
TEST_F(SendCommands, AHeldPictureCannotBeKeptUnderAnotherName) {
    drova::StoredValues::setCable("vti:2");
    writeBytes(dir.file("logo.png"), greyPng(8, 8, [](int x, int) {
                   return std::pair<unsigned char, unsigned char>(x < 4 ? 0 : 255, 255);
               }));
    writeBytes(dir.file("story.txt"), "&Pmain\\logo\r\nOnce");
    window->openDocumentFile(file("story.txt"));
    // The picture is held here, not the text, so the question is about main\logo although the name
    // typed was story.
    StandIn calculator("vti", "92", "ok", dir.path(), {"--hold", "main\\logo:10"});
    ASSERT_TRUE(calculator.ready());
    // Starts as true, so a box without a Keep Both button fails the test as well: the button has
    // to be there and disabled.
    bool keepBothOffered = true;
    ModalAnswers answers;
    answers.passing(names::sendProgress).then(nameAs("story")).then([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == "Keep Both")
                keepBothOffered = b->isEnabled();
        box->button(QMessageBox::Cancel)->click();
    });
    trigger(names::fileSend);
    EXPECT_TRUE(answers.allUsed()) << testing::PrintToString(answers.seen());
    EXPECT_FALSE(keepBothOffered);
    // Cancelling over the picture holds back the text too, so neither of the two arrives.
    EXPECT_EQ(calculator.finish(), 0);
}

} // namespace
