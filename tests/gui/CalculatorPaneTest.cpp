// The Calculator pane through the window, against the stand-in calculator:
// what it holds listed, a text opened to edit, a picture and the screen
// saved, the size Send would put there, and a calculator that is not there.
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "CalcFileFixtures.h"
#include "PngImage.h"
#include "StandIn.h"

#include "cli/ExportCli.h"
#include "gui/shared/StoredValues.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <sstream>

namespace {

using namespace drova::test;

class CalculatorPane : public WindowTest {
protected:
    int exportCli(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int code = drova::runExportCli(args, out, err);
        EXPECT_EQ(code, 0) << err.str();
        return code;
    }
    QTreeWidget* list() { return window->findChild<QTreeWidget*>(names::calculatorList); }
    QString status() { return window->findChild<QLabel*>(names::calculatorStatus)->text(); }
    QString outgoing() { return window->findChild<QLabel*>(names::calculatorOutgoing)->text(); }
    void click(const char* name) { window->findChild<QPushButton*>(name)->click(); }
    void select(const QString& name) {
        const auto found = list()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list()->setCurrentItem(found.front());
    }
};

TEST_F(CalculatorPane, ListsOpensAndSavesWhatTheCalculatorHolds) {
    drova::StoredValues::setCable("tie:2"); // one stand-in for several sessions
    writeBytes(dir.file("notes.txt"), "Notes taken\r\non the calculator");
    writeBytes(dir.file("logo.png"), greyPng(16, 8, [](int x, int) {
                   return std::pair<unsigned char, unsigned char>(x < 8 ? 0 : 255, 255);
               }));
    exportCli({"-f", "-o", dir.file("notes.92t"), dir.file("notes.txt")});
    exportCli({"picture", "-f", "-o", dir.file("logo.92i"), dir.file("logo.png")});
    exportCli({"to-image", "-f", "-o", dir.file("expected.png"), dir.file("logo.92i")});
    writeBytes(dir.file("notes.var"), variableOf(readBytes(dir.file("notes.92t"))));
    writeBytes(dir.file("logo.var"), variableOf(readBytes(dir.file("logo.92i"))));
    StandIn calculator("tie", "92", "ok", dir.path(),
                       {"--hold", "main\\notes:0B:" + dir.file("notes.var"), "--hold",
                        "work\\logo:10:" + dir.file("logo.var"), "--until-told", "yes"});
    ASSERT_TRUE(calculator.ready());

    trigger(names::fileReceive); // shows the pane and asks the calculator
    ASSERT_TRUE(window->findChild<QWidget*>(names::calculatorDock)->isVisible());
    ASSERT_EQ(list()->topLevelItemCount(), 2) << status().toStdString();
    EXPECT_EQ(list()->topLevelItem(0)->text(0), "main");
    EXPECT_EQ(list()->topLevelItem(1)->text(0), "work");
    const QTreeWidgetItem* notes = list()->topLevelItem(0)->child(0);
    EXPECT_EQ(notes->text(0), "notes");
    EXPECT_EQ(notes->text(1), "TEXT");
    const auto notesSize = readBytes(dir.file("notes.var")).size();
    EXPECT_EQ(notes->text(2), QLocale().toString(qulonglong(notesSize)));
    EXPECT_EQ(list()->topLevelItem(1)->child(0)->text(1), "PIC");
    EXPECT_EQ(status(), "The TI-92 holds 2 variables.");

    // A text opens to edit, its name kept for the next export; Send's size
    // is beside the calculator's.
    select("notes");
    click(names::calculatorOpen);
    EXPECT_EQ(text(), "Notes taken\non the calculator");
    EXPECT_EQ(document().importedName(), "notes");
    const QString held =
        QString("Send: notes, %1 bytes; on the calculator, main\\notes is %1 bytes")
            .arg(QLocale().toString(qulonglong(notesSize)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outgoing().startsWith(held); }))
        << outgoing().toStdString();

    // A picture is saved as the PNG to-image makes of its file.
    select("logo");
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("saved.png")));
        click(names::calculatorSave);
        EXPECT_TRUE(answers.allUsed())
            << status().toStdString() << " "
            << window->findChild<QLabel*>(names::calculatorStatus)->toolTip().toStdString();
    }
    EXPECT_TRUE(PngImage(dir.file("saved.png")) == PngImage(dir.file("expected.png")));

    // The screen, at the calculator's size.
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("screen.png")));
        click(names::calculatorScreenshot);
        EXPECT_TRUE(answers.allUsed())
            << status().toStdString() << " "
            << window->findChild<QLabel*>(names::calculatorStatus)->toolTip().toStdString();
    }
    const PngImage shot(dir.file("screen.png"));
    EXPECT_EQ(shot.width(), 240);
    EXPECT_EQ(shot.height(), 128);
    EXPECT_NE(shot.pixel(0, 0), shot.pixel(4, 0)); // the stand-in's stripes
    calculator.finish();
}

// Nothing at the other end: said in the pane; nothing listed, nothing asked.
TEST_F(CalculatorPane, ACalculatorThatDoesNotAnswerIsSaidInThePane) {
    drova::StoredValues::setCable("vti:3");
    type("The text in hand");
    {
        ModalAnswers answers; // no dialog at all
        trigger(names::fileReceive);
        EXPECT_TRUE(answers.seen().empty()) << testing::PrintToString(answers.seen());
    }
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_TRUE(status().startsWith("The calculator did not answer.")) << status().toStdString();
    EXPECT_FALSE(window->findChild<QPushButton*>(names::calculatorOpen)->isEnabled());
    EXPECT_EQ(text(), "The text in hand");
    EXPECT_TRUE(outgoing().startsWith("Send: ")) << outgoing().toStdString();
}

} // namespace
