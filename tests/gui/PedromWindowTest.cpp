// The editor itself against a calculator OS: a text typed in the window and
// exported through the Files menu goes to PedroM in TiEmu and comes back
// unchanged, and Files, Send to Calculator reaches it through the TiEmu cable,
// twice in a row.
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "CalcFileFixtures.h"

#include "PedromCalculator.h"
#include "gui/export/VariableNameDialog.h"
#include "gui/shared/StoredValues.h"

#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>

namespace {

using namespace drova::test;

using PedromWindow = WindowTest;

TEST_F(PedromWindow, WhatTheEditorExportsAndSendsReachesTheCalculator) {
    if (!PedromCalculator::available())
        GTEST_SKIP() << "tiemu (with PedroM) or Xvfb is not installed: apt-get install tiemu xvfb";
    PedromCalculator calculator(drova::CalcModel::TI92P, dir.path() / "emulator");
    if (!calculator.problem().empty()) {
        calculator.saveScreen(std::filesystem::current_path() / "pedrom-window.png");
        FAIL() << calculator.problem();
    }
    typeInto(editor(), QString::fromUtf8("&C#3Typed#3"));
    QTest::keyClick(editor(), Qt::Key_Return);
    typeInto(editor(), QString::fromUtf8("Answer \u2192 #Uunderlined#U \u2713"));
    {
        ModalAnswers answers;
        answers.then(chooseFile(file("typed.9xt"))).then([](QWidget* w) {
            auto* d = qobject_cast<drova::VariableNameDialog*>(w);
            ASSERT_NE(d, nullptr);
            child<QLineEdit>(d, names::entryField)->setText("typed");
            child<QPushButton>(d, names::okButton)->click();
        });
        trigger(names::fileExport);
        ASSERT_TRUE(answers.allUsed()) << testing::PrintToString(answers.seen());
    }
    const std::string exported = readBytes(dir.file("typed.9xt"));
    std::string why;
    ASSERT_TRUE(calculator.send(dir.file("typed.9xt"), why)) << why;
    const auto back = calculator.receive("typed", why);
    ASSERT_TRUE(back.has_value()) << why;
    EXPECT_TRUE(*back == drova::test::variableOf(exported));

    // Send to Calculator, over the TiEmu cable, as the TI-92 Plus.
    calculator.releaseLink();
    drova::StoredValues::setCable("tie:2");
    drova::StoredValues::setScreenModel("92p");
    // Twice in a row: the second send finds the cable as the first left it.
    for (const char* name : {"sent", "again"}) {
        ModalAnswers answers;
        answers
            .then([name](QWidget* w) {
                auto* d = qobject_cast<drova::VariableNameDialog*>(w);
                ASSERT_NE(d, nullptr);
                child<QLineEdit>(d, names::entryField)->setText(name);
                child<QPushButton>(d, names::okButton)->click();
            })
            .whileOpen([](QWidget* w) { EXPECT_NE(qobject_cast<QProgressDialog*>(w), nullptr); });
        trigger(names::fileSend);
        EXPECT_TRUE(answers.unexpected().empty()) << testing::PrintToString(answers.seen());
    }
    const QString note = window->statusBar()->currentMessage();
    EXPECT_TRUE(note.startsWith("Sent \"")) << note.toStdString();
    EXPECT_TRUE(note.contains("TI-92 Plus")) << note.toStdString();
    // Read back: what Send put there is what Export wrote.
    ASSERT_TRUE(calculator.takeLink()) << calculator.problem();
    for (const char* name : {"sent", "again"}) {
        const auto sent = calculator.receive(name, why);
        ASSERT_TRUE(sent.has_value()) << name << ": " << why;
        EXPECT_TRUE(*sent == drova::test::variableOf(exported)) << name;
    }
}

} // namespace
