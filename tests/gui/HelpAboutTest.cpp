/*
 * These tests drive the About box, the help window, the shipped guides and the opening of a file
 * named on the command line. The window tests share a fixture that gives them a main window, a
 * temporary folder and the program's paths, which a test changes before it triggers the help
 * command. Answers to modal dialogs are queued before the command that opens them, because the
 * command comes back only when the dialog has closed. The tests of candidate paths, guide files
 * and argument parsing need no window and call the code or read the files directly.
 */
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "ProgramVersion.h"

#include "app/CommandLine.h"
#include "gui/about/HelpWindow.h"

#include "gui/about/AboutDialog.h"
#include <QInputDialog>
#include <QTextDocument>
#include <QUrl>
#include <fstream>

#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

#include <filesystem>

namespace {

using namespace drova::test;
using drova::AboutDialog;
using drova::CommandLine;
using drova::HelpWindow;

using HelpAbout = WindowTest;

// The box is measured from inside the queued answer, the one moment when it is open. The captured
// values are checked after the command has returned, and the labels, which live as long as the
// box, are read from the closed box.
TEST_F(HelpAbout, AboutBoxShowsTheProgramAndClosesWithOk) {
    AboutDialog* about = window->help().aboutDialog();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->parent(), window);
    QSize shownSize;
    QPoint shownCentre;
    bool wasModal = false;
    ModalAnswers answers;
    answers.then([&](QWidget* w) {
        shownSize = w->size();
        shownCentre = w->frameGeometry().center();
        wasModal = w->isModal();
        // The click on OK is what ends the modal box. Without it the command triggered below would
        // not return.
        QTest::mouseClick(about->okButton, Qt::LeftButton);
    });
    trigger(names::helpAbout);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(answers.seen(), std::vector<std::string>{"About..."});
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(about->isVisible()) << "OK closes the box";
    EXPECT_EQ(about->result(), QDialog::Accepted);
    // The given client size is the least: the box grows to fit its text.
    EXPECT_GE(shownSize.width(), 368);
    EXPECT_GE(shownSize.height(), 289);
    // The available geometry leaves out the room that desktop panels reserve, so its centre can
    // differ from that of the whole screen.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Placed before the window manager adds its frame: off by the frame at most.
    EXPECT_LE((shownCentre - screenCentre).manhattanLength(), 4) << "centred on the screen";

    // A tool window with a caption and no title-bar buttons.
    const Qt::WindowFlags flags = about->windowFlags();
    // The window type is a number held in the masked bits, not one flag. Qt::Dialog shares bits
    // with Qt::Tool, so a plain "flags & Qt::Tool" would be true for a dialog as well; masking and
    // comparing tells them apart.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    // Without this hint Qt adds the default title-bar buttons for the window type, whatever the
    // other hints leave out.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint));

    const struct {
        QLabel* label;
        const char* text;
        int pixelSize;
        QColor color;
    } titles[] = {{about->unofficialLabel, "Unofficial", 18, Qt::black},
                  {about->nameLabel, "Drova Editor", 37, Qt::blue}};
    // Each title is checked for its parent too: both must sit on the raised title panel, not
    // directly on the box.
    for (const auto& t : titles) {
        EXPECT_EQ(t.label->text(), t.text);
        EXPECT_EQ(t.label->font().family(), "Courier New");
        EXPECT_EQ(t.label->font().pixelSize(), t.pixelSize);
        EXPECT_TRUE(t.label->font().bold() && t.label->font().underline()) << t.text;
        EXPECT_EQ(t.label->palette().color(QPalette::WindowText), t.color) << t.text;
        EXPECT_EQ(t.label->parent(), about->titlePanel);
    }
    // Compared with the program's version constant, so a new version number needs no change here.
    EXPECT_EQ(about->versionLabel->text(), QStringLiteral("v") + drova::kProgramVersion)
        << "the one version";
    EXPECT_TRUE(about->versionLabel->font().bold());
    EXPECT_EQ(about->titlePanel->frameShadow(), QFrame::Raised);
    EXPECT_EQ(about->creditsPanel->frameShadow(), QFrame::Raised);
    EXPECT_EQ(about->okButton->text(), "OK");
    EXPECT_EQ(about->okButton->parent(), about->okFrame);
    EXPECT_FALSE(about->pictureLabel->pixmap().isNull()) << "the program's picture";
    EXPECT_FALSE(about->creditsText->toPlainText().isEmpty());
    // The screen fonts' sources ask for their notices to be shown.
    EXPECT_TRUE(about->creditsText->toPlainText().contains("Copyright 1989 Dale Schumacher"));
    EXPECT_TRUE(about->creditsText->toPlainText().contains("Public domain font"));
    EXPECT_EQ(about->creditsText->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(about->creditsText->isReadOnly());
    EXPECT_FALSE(QApplication::windowIcon().isNull()) << "the window icon";
}

// The two answers are used in order, one for each showing: Esc closes the first and Return the
// second. Counting the window's AboutDialog children afterwards shows that the second command made
// no new box.
TEST_F(HelpAbout, AboutBoxIsReusedAndEscClosesIt) {
    ModalAnswers answers;
    answers.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }).then([&](QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
    });
    trigger(names::helpAbout);
    trigger(names::helpAbout);
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(window->findChildren<AboutDialog*>().size(), 1);
}

TEST_F(HelpAbout, F1OpensTheGuideAtItsContents) {
    // The built program has the guide beside it.
    paths().programFolder = DROVA_PROGRAM_DIR;
    // The key goes to the main window itself, so this covers the shortcut as well as the command;
    // the later call uses the command alone.
    QTest::keyClick(window, Qt::Key_F1);
    HelpWindow* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->parent(), window) << "owned by the main window";
    // Folder and file name are joined with nothing between them, so programFolder must end with a
    // slash, as "bin/" does in the tests below.
    EXPECT_EQ(help->shownFile(),
              QString::fromStdString(paths().programFolder) + HelpWindow::kHelpFile);
    const QString text = help->browser()->toPlainText();
    EXPECT_TRUE(text.contains("Contents"));
    // A sample of the tags and the command-line tool that the guide has to mention. A guide
    // rewritten without one of them fails here by name.
    for (const char* tag : {"#U", "&L", "&\\", "#W", "&P", "drova-export"})
        EXPECT_TRUE(text.contains(tag)) << tag;
    EXPECT_EQ(help->browser()->verticalScrollBar()->value(), 0) << "at the top";

    // A second F1 reuses the window.
    help->browser()->verticalScrollBar()->setValue(help->browser()->verticalScrollBar()->maximum());
    // The bar was moved to its end just above, so a value of 0 after this can't be left over from
    // the first opening.
    trigger(names::helpContents);
    EXPECT_EQ(window->helpWindow(), help);
    EXPECT_EQ(help->browser()->verticalScrollBar()->value(), 0) << "back at the contents";
}

// Find in the help window leaves it in front with the match selected: the
// main window does not take the keyboard back when the help's dialog closes.
TEST_F(HelpAbout, FindInHelpKeepsTheHelpInFrontAndShowsTheMatch) {
    paths().programFolder = DROVA_PROGRAM_DIR;
    trigger(names::helpContents);
    HelpWindow* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    help->activateWindow();
    // Activation arrives through the event loop, so the test waits for it. Otherwise the closing
    // check on the active window could not tell a help window that stayed in front from one that
    // never got there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }));
    ModalAnswers answers;
    answers.then([](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        // A failed ASSERT leaves only this lambda, not the test, and it compiles here because the
        // lambda returns nothing.
        ASSERT_NE(input, nullptr);
        input->setTextValue("drova-export");
        input->accept();
    });
    QTest::keyClick(help, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(answers.allUsed());
    // One pass may run a call that posts another, so several passes give a late reactivation time
    // to show itself before the check.
    for (int i = 0; i < 5; ++i) // the main window's deferred reactivation, if any
        QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), help);
    EXPECT_EQ(help->browser()->textCursor().selectedText(), "drova-export");
    // F3 finds the next one; a word the guide lacks is said, the place kept.
    const int first = help->browser()->textCursor().position();
    // After a match the cursor's position is the end of the selection. It grows only if a later
    // match exists, so the guide must hold the word at least twice; with a single one the search
    // could at best come back to the same place.
    QTest::keyClick(help, Qt::Key_F3);
    EXPECT_GT(help->browser()->textCursor().position(), first);
    EXPECT_EQ(help->browser()->textCursor().selectedText(), "drova-export");
    const int second = help->browser()->textCursor().position();
    // Two answers are added: the first types a word that the guide lacks, the second closes the
    // message that follows.
    answers // one set of answers at a time: this test's first one goes on
        .then([](QWidget* w) {
            auto* input = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(input, nullptr);
            EXPECT_GE(w->minimumWidth(), w->fontMetrics().horizontalAdvance(w->windowTitle()))
                << "its title whole";
            input->setTextValue("zyxwvutsrq");
            input->accept();
        })
        .then(pressButton(QMessageBox::Ok));
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }));
    QTest::keyClick(help, Qt::Key_F, Qt::ControlModifier);
    // One dialog from the first search plus two from this one make three; F3 opened none. The
    // check is an ASSERT because the next line reads entry 2.
    ASSERT_EQ(answers.seen().size(), 3u);
    EXPECT_EQ(answers.seen()[2], "Find in Help: \"zyxwvutsrq\" is not in the guide.");
    EXPECT_EQ(help->browser()->textCursor().position(), second);
}

// A help page's pictures are loaded only from regular files under a bound: an
// <img> of a huge file or of /dev/zero is shown as missing, at once.
TEST_F(HelpAbout, AHelpPageCannotPullInAHugeFileOrADevice) {
    // The page lies in the temporary folder, so its relative picture name leads to the huge file
    // beside it.
    const std::string page = dir.file("reviriru.html");
    {
        // The inner block closes the stream, so the file has its full length before the page is
        // loaded.
        std::ofstream huge(dir.file("huge.png"), std::ios::binary);
        // Seeking to 2^30 - 1 and writing one byte gives a length of exactly 2^30 bytes,
        // 1073741824.
        huge.seekp((1LL << 30) - 1); // a sparse gibibyte: no disk is used
        huge.put('\0');
    }
    // The two pictures need different guards. The first has an honest but huge size; the device
    // reports a size of 0 and yet never ends, so a check of the size alone would let it through.
    writeBytes(page, "<html><body><p>Guide</p><img src=\"huge.png\"><img src=\"/dev/zero\">"
                     "</body></html>");
    trigger(names::helpContents); // the window first, then the page under test
    HelpWindow* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    // Only one candidate is passed, so the page under test replaces whatever the command above has
    // shown.
    help->showContents({QString::fromStdString(page)});
    EXPECT_EQ(help->shownFile(), QString::fromStdString(page));
    EXPECT_TRUE(help->browser()->toPlainText().contains("Guide"));
    // Nothing of either is read: an empty picture, shown as missing.
    for (const QUrl& picture : {QUrl("huge.png"), QUrl::fromLocalFile("/dev/zero")})
        EXPECT_TRUE(help->browser()
                        ->loadResource(QTextDocument::ImageResource, picture)
                        .toByteArray()
                        .isEmpty())
            << picture.toString().toStdString();
    // The counterpart of the two refusals: it shows that the empty results come from the limits
    // and not from a loader that refuses everything. The bytes are no real picture, which does not
    // matter, since loadResource is asked for the data and not for a decoded image.
    writeBytes(dir.file("small.png"), "a small picture's bytes");
    EXPECT_FALSE(help->browser()
                     ->loadResource(QTextDocument::ImageResource, QUrl("small.png"))
                     .toByteArray()
                     .isEmpty())
        << "a picture of the guide's size loads";
}

// Neither folder exists below the temporary one, so both candidates fail. The window still opens,
// with the message in place of the guide, and shownFile() stays empty.
TEST_F(HelpAbout, MissingGuideIsReportedWithThePathsLookedAt) {
    paths().programFolder = file("bin/").toStdString();
    trigger(names::helpContents);
    HelpWindow* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->shownFile().isEmpty());
    const QString text = help->browser()->toPlainText();
    EXPECT_TRUE(text.contains("could not be found"));
    EXPECT_TRUE(text.contains(file("bin/reviriru.html")));
    EXPECT_TRUE(text.contains(file("share/drova/reviriru.html"))) << "the installed place";
}

TEST_F(HelpAbout, AHugeHelpFileIsNotLoaded) {
    std::filesystem::create_directory(dir.path() / "bin");
    // 2 * 1024 * 1024 letters and 26 characters of tags make 2097178 bytes, which must be over the
    // help window's limit. Raising that limit past this size means enlarging the file here too.
    writeBytes(dir.file("bin/reviriru.html"),
               "<html><body>" + std::string(2 * 1024 * 1024, 'x') + "</body></html>");
    paths().programFolder = file("bin/").toStdString();
    trigger(names::helpContents);
    HelpWindow* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    const QString text = help->browser()->toPlainText();
    // On a failure only the first 200 characters are printed, since the text could be the whole
    // two megabytes.
    EXPECT_TRUE(text.contains("too large to show")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(file("bin/reviriru.html")));
}

// The order of the list is the order of preference. Language counts before place: a French guide
// in the installed data folder comes ahead of an English one beside the program. The data folder
// is found from the program's: "/opt/x/bin/" leads to "/opt/x/share/drova/".
TEST(HelpWindowPaths, LooksBesideTheProgramThenInTheInstalledDataFolder) {
    EXPECT_EQ(HelpWindow::candidatePaths("/opt/x/bin/"),
              QStringList({"/opt/x/bin/reviriru.html", "/opt/x/share/drova/reviriru.html"}));
    // In French, the French guide first; the English one when it is missing.
    EXPECT_EQ(HelpWindow::candidatePaths("/opt/x/bin/", "fr"),
              QStringList({"/opt/x/bin/reviriru_fr.html", "/opt/x/share/drova/reviriru_fr.html",
                           "/opt/x/bin/reviriru.html", "/opt/x/share/drova/reviriru.html"}));
}

// Each guide, as the program ships it: every link inside it leads somewhere,
// and a translation has the sections of the English guide, no more, no less.
TEST(Guides, EachLinkLeadsSomewhereAndEachTranslationHasEverySection) {
    // The lambda returns a string, so it can't use ASSERT. A file that won't open is recorded as a
    // failure and read as empty, and the loops then go on to the next guide.
    const auto read = [](const QString& name) {
        QFile file(QStringLiteral(DROVA_PROGRAM_DIR) + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromUtf8(file.readAll());
    };
    // Returns what the first group of the pattern caught, in page order and with duplicates kept.
    // A pattern passed here therefore needs a group.
    const auto all = [](const QString& page, const QString& pattern) {
        QStringList found;
        for (const auto& m : QRegularExpression(pattern).globalMatch(page))
            found << m.captured(1);
        return found;
    };
    const QString english = read("reviriru.html");
    // The pattern itself contains a bracket followed by a quote, which would end a plain raw
    // string early; hence the "re" delimiter.
    const QStringList sections = all(english, R"re(<a name="([^"]+)")re");
    // Guards the comparison below: if the pattern stopped matching, two empty lists would count as
    // equal.
    EXPECT_GE(sections.size(), 17);
    for (const QString& name :
         {QStringLiteral("reviriru.html"), QStringLiteral("reviriru_fr.html")}) {
        const QString page = read(name);
        // Lists are compared, so a translation must keep the sections' names and their order; only
        // the text may differ. For the English page this holds by itself, and its turn in the loop
        // is for the links and pictures.
        EXPECT_EQ(all(page, R"re(<a name="([^"]+)")re"), sections) << name.toStdString();
        // Only links that begin with "#" are followed; links that leave the page are not looked
        // at.
        for (const QString& target : all(page, R"re(href="#([^"]+)")re"))
            EXPECT_TRUE(sections.contains(target))
                << name.toStdString() << ": #" << target.toStdString();
        for (const QString& picture : all(page, R"re(<img src="([^"]+)")re"))
            EXPECT_TRUE(QFile::exists(QStringLiteral(DROVA_PROGRAM_DIR) + picture))
                << name.toStdString() << ": " << picture.toStdString();
    }
}

// The first argument is the program's own name, so one file means two entries. A name with a blank
// is one entry already and must not be split, while two files give Usage with an empty file name,
// not the first of them.
TEST(EditorCommandLine, TakesOneFileAndNothingElse) {
    const struct {
        QStringList args;
        CommandLine::Kind kind;
        QString file;
    } cases[] = {
        {{"drova"}, CommandLine::Kind::Empty, ""},
        {{"drova", "story.txt"}, CommandLine::Kind::OpenFile, "story.txt"},
        {{"drova", "my story.txt"}, CommandLine::Kind::OpenFile, "my story.txt"},
        {{"drova", "a.txt", "b.txt"}, CommandLine::Kind::Usage, ""},
    };
    for (const auto& c : cases) {
        const CommandLine line = CommandLine::parse(c.args);
        EXPECT_EQ(line.kind, c.kind) << c.args.join(' ').toStdString();
        EXPECT_EQ(line.file, c.file);
    }
}

TEST_F(HelpAbout, CommandLineFileOpensAsOpenWould) {
    // The bytes hold Windows line ends and a Latin-1 letter. The editor must show plain newlines
    // and the letter itself, and the conversion must not count as a change by the user.
    writeBytes(dir.file("story.txt"), "first\r\nsecond \xE9\r\n");
    drova::openFromCommandLine(*window, CommandLine::parse({"drova", file("story.txt")}));
    EXPECT_EQ(text(), QString::fromLatin1("first\nsecond \xE9\n"));
    EXPECT_EQ(document().docPath(), dir.file("story.txt"));
    EXPECT_EQ(document().docName(), "story.txt");
    EXPECT_TRUE(document().hasFileName());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : story.txt");
}

// File names are bytes: a Latin-1 name opens, shows readably and saves back
// to itself.
TEST_F(HelpAbout, CommandLineFileWithANameThatIsNotUtf8) {
    // The byte E9 followed by a dot is not valid UTF-8, so the name can't be read as such.
    const std::string path = dir.file("caf\xE9.txt");
    writeBytes(path, "old text");
    char program[] = "drova";
    // argv holds pointers to writable characters, hence the copy. It must outlive the call to
    // parse, as must the array, which ends with a null that the count of 2 leaves out.
    std::string name = path;
    char* argv[] = {program, name.data(), nullptr};
    // Decoding such a name can lose the odd byte, so the decoded list alone may not lead back to
    // the file. The raw argv is passed along with it, and the path must come out byte for byte.
    const QStringList args = {"drova", QFile::decodeName(QByteArray::fromStdString(path))};
    drova::openFromCommandLine(*window, CommandLine::parse(args, 2, argv));
    EXPECT_EQ(text(), "old text");
    EXPECT_EQ(document().docPath(), path);
    EXPECT_EQ(shownTitle(), QString::fromUtf8("Radirizori Varov Uderiv : caf\u00e9.txt"));
    // The caret is at the start of the opened text, so the typed word lands in front of "old
    // text".
    QTest::keyClicks(editor(), "new ");
    trigger(names::fileSave);
    EXPECT_EQ(readBytes(path), "new old text");
    // A save under a re-encoded name would leave the old file alone and add a third entry.
    EXPECT_EQ(filesIn(dir.path()).size(), 2u) << "the file and the settings folder, nothing new";
}

// A failed opening must leave the untitled document as it was: no path, no file name. The folder
// is never created, so the file can be neither read nor begun as a new one.
TEST_F(HelpAbout, CommandLineFileThatCannotBeReadIsReported) {
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Ok));
    // A missing file in a folder that exists is a new document; one in a
    // folder that does not exist cannot be.
    drova::openFromCommandLine(*window,
                               CommandLine::parse({"drova", file("no-folder/missing.txt")}));
    EXPECT_TRUE(answers.allUsed());
    ASSERT_EQ(answers.seen().size(), 1u);
    // Only the file's name is looked for, so the wording of the message may change.
    EXPECT_NE(answers.seen()[0].find("missing.txt"), std::string::npos) << answers.seen()[0];
    EXPECT_EQ(document().docPath(), "[Untitled]");
    EXPECT_FALSE(document().hasFileName());
}

} // namespace
