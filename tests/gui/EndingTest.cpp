// How the editor ends: Quit through main's own wiring, and unsaved text kept
// across a kill, a SIGTERM and several editors at once.
#include "ModalAnswers.h"
#include "TempDir.h"
#include "gui/shared/ObjectNames.h"

#include "app/AppWindows.h"
#include "app/CommandLine.h"
#include "app/EditorStart.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/shared/DocumentRecovery.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/resource.h>

namespace {

using namespace drova::test;
using Button = QMessageBox::StandardButton;
using drova::DocumentRecovery;

// Every test gets a fresh temporary folder that holds both the settings and the data folder, so a
// recovery file one test leaves behind is not offered in the next. Editors run either in this
// process, held by windows, or as child processes that share the data folder and are ended by a
// signal.
class Ending : public ::testing::Test {
protected:
    void SetUp() override {
        // setPath does not reach QSettings objects that already exist, so this has to come before
        // an editor is started.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(dir.file("config")));
        savedData_ = qEnvironmentVariable("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir.file("data").c_str());
    }
    void TearDown() override {
        // windows is null in the tests that only run child processes, and where a test has already
        // let its editor go.
        if (windows)
            windows->mainWindow->document().setModified(false);
        // The editor goes while XDG_DATA_HOME still names the test's folder, so what it does on
        // its way out stays in there.
        windows.reset();
        qputenv("XDG_DATA_HOME", savedData_.toLocal8Bit());
    }

    // The editor as main starts it.
    drova::MainWindow* startEditor() {
        // The new AppWindows is built before the assignment destroys an old one. A test that
        // starts a second editor therefore calls windows.reset() first, or two would be alive for
        // a moment.
        windows = std::make_unique<drova::AppWindows>();
        drova::startEditor(*windows, {});
        drova::MainWindow* form = windows->mainWindow.get();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        QCoreApplication::processEvents(); // what the first picture posted
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return form;
    }
    // Runs the event loop as main does; answers how it ended, or -1 when it
    // was still running after `ms`.
    static int runFor(int ms) {
        // A normal quit makes exec answer 0, so -1 can be told apart from it.
        QTimer::singleShot(ms, qApp, [] { QCoreApplication::exit(-1); });
        return QApplication::exec();
    }

    // An editor in a process of its own, started as main starts it.
    // With a file-size limit (ulimit -f) when one is given.
    std::unique_ptr<QProcess> editorProcess(const QStringList& typed, const char* until,
                                            rlim_t fileSizeLimit = 0) {
        // The caller owns the child. QProcess kills one still running when it is destroyed, so a
        // test that fails half way leaves no editor behind.
        auto p = std::make_unique<QProcess>();
        // The modifier runs in the child between fork and exec, so the limit and the signal
        // setting do not touch the test process. 0 stands for no limit.
        if (fileSizeLimit)
            p->setChildProcessModifier([fileSizeLimit] {
                // In bytes, for the soft and the hard limit alike, so the child cannot raise it
                // again.
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                ::signal(SIGXFSZ, SIG_DFL); // as a shell starts it: this process ignores it
            });
        // The child shares the data folder, which lets leftOvers() here find its recovery file,
        // but has a settings folder of its own, apart from the one SetUp gave this process.
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", QString::fromStdString(dir.file("data")));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.file("child-config")));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p->setProcessEnvironment(env);
        p->start(DROVA_EDITOR_CHILD, typed);
        QByteArray said;
        // The output can arrive in pieces, so it is gathered until the word is in it. A child that
        // ends early or stays silent for 20 seconds ends the loop, and the check below then shows
        // what it did say.
        while (!said.contains(until) && p->waitForReadyRead(20000))
            said += p->readAllStandardOutput();
        EXPECT_TRUE(said.contains(until)) << said.constData();
        return p;
    }
    // The child must still be running: processId() is 0 for one that has ended, and kill with 0
    // signals this whole process group.
    static void end(QProcess& p, int signal) {
        ::kill(static_cast<pid_t>(p.processId()), signal);
        ASSERT_TRUE(p.waitForFinished(20000)); // reaped, so it no longer counts as running
    }
    static QString recoveredText(const DocumentRecovery::LeftOver& left) {
        return QString::fromStdString(left.text.text);
    }

    TempDir dir;
    std::unique_ptr<drova::AppWindows> windows;

private:
    QString savedData_;
};

// One editor goes through two runs of the event loop. Ctrl+Q answered with Cancel has to leave the
// first run going until its timer ends it; the Quit action answered with No has to end the second
// by itself.
TEST_F(Ending, QuitAsksOnceCancelKeepsTheProgramAndNoEndsItKeepingThePlacement) {
    drova::MainWindow* form = startEditor();
    // The move by 33 makes the window's place differ from the stored one, so a store shows: with
    // 100 stored, the window goes to 133 and the setting must still read 100 after Cancel.
    const int storedLeft = QSettings("Kalp Software", "DAdiziZazi").value("1/Left").toInt();
    form->move(storedLeft + 33, 40);
    QTest::keyClicks(form->editor(), "unsaved");

    ModalAnswers answers;
    answers.then(pressButton(Button::Cancel));
    // A zero timer fires once runFor has the loop running; a quit asked for before that would have
    // no loop to end.
    QTimer::singleShot(0, form,
                       [form] { QTest::keyClick(form->editor(), Qt::Key_Q, Qt::ControlModifier); });
    EXPECT_EQ(runFor(1500), -1) << "Cancel keeps the program";
    EXPECT_EQ(answers.seen(),
              std::vector<std::string>{"Save: [Untitled] has changed. Do you want to save it?"});
    EXPECT_EQ(QSettings("Kalp Software", "DAdiziZazi").value("1/Left").toInt(), storedLeft)
        << "a cancelled Quit stores nothing";

    answers.then(pressButton(Button::No));
    QTimer::singleShot(0, form, [form] { form->action(drova::names::fileQuit)->trigger(); });
    EXPECT_EQ(runFor(5000), 0) << "No ends the program";
    // seen() goes on counting from the first run: one question for Cancel and one for No.
    EXPECT_EQ(answers.seen().size(), 2u)
        << "asked once: " << testing::PrintToString(answers.seen());
    EXPECT_TRUE(answers.unexpected().empty());
    // The form is still there after the loop has ended, because windows owns it.
    EXPECT_EQ(QSettings("Kalp Software", "DAdiziZazi").value("1/Left").toInt(), form->pos().x())
        << "Quit stores the placement, as closing does";
}

// Each pass kills a child that has reported "kept", so the file is on disk before SIGKILL, which
// no program can handle. Yes must bring the text back as unsaved work, No must drop it.
TEST_F(Ending, TextOfAKilledEditorIsOfferedAndComesBackModified) {
    for (const Button answer : {Button::Yes, Button::No}) {
        SCOPED_TRACE(answer == Button::Yes ? "Yes" : "No");
        auto killed = editorProcess({"lost words"}, "kept");
        end(*killed, SIGKILL);

        ModalAnswers answers;
        answers.then(pressButton(answer));
        drova::MainWindow* form = startEditor();
        // The answers are queued before the start, as the question may come up while startEditor
        // is still waiting for the window.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allUsed(); }, 5000));
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_EQ(answers.seen()[0].rfind("Recover Text: ", 0), 0u) << answers.seen()[0];
        EXPECT_NE(answers.seen()[0].find("[Untitled]"), std::string::npos) << answers.seen()[0];
        if (answer == Button::Yes) {
            EXPECT_EQ(form->editor()->toPlainText(), "lost words");
            EXPECT_TRUE(form->document().isModified());
            EXPECT_EQ(form->document().docName(), "[Untitled]");
        } else {
            EXPECT_EQ(form->editor()->toPlainText(), "");
            EXPECT_FALSE(form->document().isModified());
        }
        // After Yes the text lives on in this running editor, whose own file does not count as
        // left over.
        EXPECT_TRUE(DocumentRecovery::leftOvers().empty()) << "the old file is gone";
        form->document().setModified(false);
        windows.reset();
    }
}

// The box must go away without counting as a Yes or a No: either of those removes the file, as the
// test above shows.
TEST_F(Ending, ASignalWhileRecoverTextIsAskedKeepsTheText) {
    auto killed = editorProcess({"lost words"}, "kept");
    end(*killed, SIGKILL);
    ModalAnswers answers;
    // A real SIGTERM to this process while the box is shown.
    answers.then([](QWidget*) { ::raise(SIGTERM); });
    startEditor();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allUsed(); }, 5000));
    // The signal is raised inside the answer, so the box closes some time after the answer has
    // been used.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
    windows->mainWindow->document().setModified(false);
    windows.reset();
    const auto left = DocumentRecovery::leftOvers();
    ASSERT_EQ(left.size(), 1u) << "the text is kept for the next start";
    EXPECT_EQ(recoveredText(left[0]), "lost words");
}

// The file name and the text both hold characters beyond ASCII, so the path and the encoding each
// have to survive the recovery file.
TEST_F(Ending, ARecoveredUtf8DocumentComesBackAsItWas) {
    const std::string path = dir.file("caf\xC3\xA9.txt");
    { std::ofstream(path, std::ios::binary) << "caf\xC3\xA9 \xCF\x80"; }
    drova::MainWindow* form = startEditor();
    {
        ModalAnswers answers;
        answers.then(pressButton(Button::Yes)); // read it as UTF-8
        form->openDocumentFile(QString::fromStdString(path));
    }
    QTest::keyClicks(form->editor(), " x");
    // Written at once instead of after the usual delay, then marked to stay. Both must come before
    // windows.reset(), which ends this editor in an orderly way.
    form->recovery().writeNow();
    form->recovery().keepOnExit(); // as a killed editor leaves it
    windows.reset();

    ModalAnswers answers;
    answers.then(pressButton(Button::Yes));
    form = startEditor();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allUsed(); }, 5000));
    EXPECT_TRUE(form->document().isModified());
    EXPECT_EQ(form->document().docPath(), path);
    EXPECT_TRUE(form->document().encoding().utf8);
    form->files().save();
    std::ifstream in(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The caret stood at the start when " x" was typed, so it comes before the old text.
    EXPECT_EQ(saved, " xcaf\xC3\xA9 \xCF\x80") << "the same encoding, the same file";
}

TEST_F(Ending, SigtermBringsTheRecoveryFileUpToDate) {
    auto editor = editorProcess({"abc", "def"}, "typed");
    end(*editor, SIGTERM);
    // A process that dies of a signal is reported as CrashExit.
    EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit) << "handled, not killed by the signal";
    const auto left = DocumentRecovery::leftOvers();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(recoveredText(left[0]), "abcdef");
    // Compared for equality, so a right for the group or for others fails as much as a missing
    // one.
    EXPECT_EQ(std::filesystem::status(left[0].file.toStdString()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(Ending, AFileSizeLimitNeverEndsTheEditorOrLosesTheKeptText) {
    // The first text fits under the limit; the second makes the recovery file
    // too large, and SIGTERM then writes it at once.
    auto editor = editorProcess({"abc", QString(3000, u'x')}, "typed", 1000);
    end(*editor, SIGTERM);
    EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit) << "not ended by SIGXFSZ";
    // The shell's way to report a signal: 128 + 15 = 143.
    EXPECT_EQ(editor->exitCode(), 128 + SIGTERM);
    const auto left = DocumentRecovery::leftOvers();
    ASSERT_EQ(left.size(), 1u);
    // The write that fails must leave the earlier, complete file in place.
    EXPECT_EQ(recoveredText(left[0]), "abc") << "the last text that could be kept";
    const QDir folder(DocumentRecovery::folder());
    // The pattern starts with a dot, and QDir leaves such names out unless Hidden is asked for.
    EXPECT_TRUE(folder.entryList({".*~"}, QDir::Files | QDir::Hidden).isEmpty())
        << "no temporary file left";
}

TEST_F(Ending, EditorsRunningAtOnceKeepTheirOwnFiles) {
    auto one = editorProcess({"first editor"}, "kept");
    auto two = editorProcess({"second editor"}, "kept");
    EXPECT_TRUE(DocumentRecovery::leftOvers().empty()) << "both owners are alive";
    end(*one, SIGKILL);
    end(*two, SIGKILL);
    QStringList texts;
    for (const auto& left : DocumentRecovery::leftOvers())
        texts << recoveredText(left);
    // The order in which leftOvers() lists the files is not part of the test.
    texts.sort();
    EXPECT_EQ(texts, QStringList({"first editor", "second editor"}));
}

} // namespace
