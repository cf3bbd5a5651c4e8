/*
 * These tests work the main window as a user would, with keys, commands, clicks and resizing, and
 * read the result from its caption, menus, status bar and editor. Each starts from the fixture's
 * fresh, untitled window and may open files from a temporary folder. Much of the window's work
 * happens in the event loop after a call has returned, so layout, activation and focus are waited
 * for and not read at once. Where a command opens a dialog, its answer is queued first.
 */
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "gui/mainwindow/ElidedLabel.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextBlock>

#include "gui/export/VariableNameDialog.h"
#include "gui/mainwindow/FindTextDialog.h"
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextLayout>
#include <QToolButton>
#include <filesystem>
#include <map>

namespace {

using namespace drova::test;

using MainWindow = WindowTest;

// Needs a first run without stored settings, since a remembered placement would take the place of
// the centred one.
TEST_F(MainWindow, StartsUntitledAtItsDesignPlace) {
    EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : [Untitled]");
    EXPECT_EQ(panel(0), "1 : 1");
    EXPECT_EQ(panel(1), "[Untitled]");
    // The trailing blanks belong to the label's text and are compared too.
    EXPECT_EQ(panel(2), "Kalp Software      ");
    // The first run centres the window at its design size.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The division drops fractions: on a screen 800 wide, x is (800 - 517) / 2 = 141. The whole
    // screen is used, not the area left free by panels.
    EXPECT_EQ(window->pos(), QPoint((screen.width() - window->width()) / 2,
                                    (screen.height() - window->height()) / 2));
    EXPECT_EQ(window->width(), 517);
    // The menu bar's height varies with font and style, so it is taken off before the fixed number
    // is compared.
    EXPECT_EQ(window->height() - window->menuBar()->height(), 365) << "client area";
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(document().hasFileName());
    EXPECT_EQ(document().docPath(), "[Untitled]");
}

// A key bound to two commands fires neither; the platform's own keys for the
// common commands (Shift+Del, Ctrl+Ins...) work beside the program's.
TEST_F(MainWindow, EveryKeyHasOneCommandAndThePlatformsKeysWorkToo) {
    // Maps each key to the first action found with it. emplace leaves an existing entry alone, so
    // on a clash "it" still names the earlier owner and both appear in the message.
    std::map<QString, QString> owner;
    for (QAction* a : window->findChildren<QAction*>())
        for (const QKeySequence& key : a->shortcuts()) {
            const auto [it, fresh] = owner.emplace(key.toString(), a->objectName());
            EXPECT_TRUE(fresh) << key.toString().toStdString() << " is bound to "
                               << it->second.toStdString() << " and "
                               << a->objectName().toStdString();
        }
    // Pairs each command with Qt's standard one, whose keys depend on the platform; a single
    // command can have several.
    const std::pair<const char*, QKeySequence::StandardKey> common[] = {
        {names::fileNew, QKeySequence::New},       {names::fileOpen, QKeySequence::Open},
        {names::fileSave, QKeySequence::Save},     {names::fileQuit, QKeySequence::Quit},
        {names::editUndo, QKeySequence::Undo},     {names::editRedo, QKeySequence::Redo},
        {names::editCut, QKeySequence::Cut},       {names::editCopy, QKeySequence::Copy},
        {names::editPaste, QKeySequence::Paste},   {names::editSelectAll, QKeySequence::SelectAll},
        {names::editFind, QKeySequence::Find},     {names::editFindNext, QKeySequence::FindNext},
        {names::viewZoomIn, QKeySequence::ZoomIn}, {names::viewZoomOut, QKeySequence::ZoomOut},
    };
    for (const auto& [name, command] : common)
        for (const QKeySequence& key : QKeySequence::keyBindings(command)) {
            // Qt may list Ctrl+G for Find Next. Here the key belongs to another command, so
            // demanding it would contradict the rule of one command for each key; the check after
            // the loop makes sure that its owner has it.
            if (key == QKeySequence("Ctrl+G"))
                continue; // Go to Line's, as in Kate and gedit
            EXPECT_TRUE(window->action(name)->shortcuts().contains(key))
                << name << " lacks " << key.toString().toStdString();
        }
    EXPECT_TRUE(window->action(names::editGoToLine)->shortcuts().contains(QKeySequence("Ctrl+G")));
}

TEST_F(MainWindow, HasEveryCommandWithItsCaptionAndShortcut) {
    // An empty shortcut means that the action must have none. Tag commands occur under two names,
    // one for the menu bar and one for the popup.
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } items[] = {
        {names::fileNew, "&New Text File", "Ctrl+N"},
        {names::fileOpen, "&Open Text File", "Ctrl+O"},
        {names::fileSave, "&Save Text File", "Ctrl+S"},
        {names::fileSaveAs, "Save Text File &As", "Ctrl+Shift+S"},
        {names::fileImport, "&Import Calculator Text...", ""},
        {names::fileExport, "&Export >92T", "Ctrl+E"},
        {names::fileCompressor, "Com&pression Options", ""},
        {names::viewProblems, "&Problems", "Ctrl+Shift+M"},
        {names::fileQuit, "&Quit", "Ctrl+Q"},
        {names::editCut, "&Cut", "Ctrl+X"},
        {names::editCopy, "C&opy", "Ctrl+C"},
        {names::editPaste, "&Paste", "Ctrl+V"},
        {names::editSelectAll, "&Select All", "Ctrl+A"},
        {names::editFind, "&Find", "Ctrl+F"},
        {names::editReplace, "R&eplace...", "Ctrl+H"},
        {names::editGoToLine, "&Go to Line...", "Ctrl+G"},
        {"fontSize1", "&1", ""},
        {"formatUnderline", "&Underline", ""},
        {"formatVector", "&Vector Mode", ""},
        {"alignCenter", "&Center", ""},
        {"margin0", "&0 pixel", ""},
        {"tagDoubleLine", "Line Separator =", ""},
        {"popupUnderline", "&Underline", ""},
        {"popupWordWrap", "&Word Wrap", ""},
        {names::helpContents, "&Contents", "F1"},
        {names::helpAbout, "&About", ""},
    };
    // Each menu's letters once: two the same and the keyboard takes the first.
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        // Made anew for each menu, because a letter need only be unique among the entries open
        // together. A submenu is a menu of its own here.
        std::map<QChar, QString> seen;
        for (QAction* a : menu->actions()) {
            QString text = a->text();
            // A doubled ampersand is a literal one and marks no letter, so it is removed before
            // the search. In "MIS&C" the letter found is then "c".
            text.replace("&&", "");
            const qsizetype at = text.indexOf('&');
            // Passes over separators, captions without a letter such as "Line Separator =", and an
            // ampersand with nothing after it. Without the last check text[at + 1] would read past
            // the end.
            if (at < 0 || at + 1 >= text.size())
                continue;
            const auto [it, fresh] = seen.emplace(text[at + 1].toLower(), text);
            EXPECT_TRUE(fresh) << menu->title().toStdString() << ": " << text.toStdString()
                               << " and " << it->second.toStdString();
        }
    }
    // The dictionaries by their languages' names, not their codes.
    if (QAction* english = window->findChild<QAction*>("spell_en_US")) {
        // Checked only where the American English dictionary has an entry; a system without it
        // skips this and still passes.
        EXPECT_EQ(english->text(), "American English");
    }
    window->editMenu(); // its entries are made when it is first asked for
    for (const auto& item : items) {
        QAction* a = window->action(item.name);
        // An ASSERT, because the lines after it use the pointer.
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), item.caption) << item.name;
        // shortcut() gives the first of an action's keys, so the platform's additional keys must
        // come after the one listed here.
        EXPECT_EQ(a->shortcut().toString(), item.shortcut) << item.name;
    }
    QStringList menus;
    for (QAction* a : window->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({"&Files", "&Edit", "&Tags", "&View", "&?"}));

    // Separators have empty captions, so they appear as "" in these lists and their places are
    // checked along with the entries.
    QStringList tagSubmenus, popupSubmenus;
    for (QAction* a : window->findChild<QMenu*>(names::tagsMenu)->actions())
        tagSubmenus << a->text();
    for (QAction* a : window->editMenu()->actions())
        popupSubmenus << a->text();
    EXPECT_EQ(tagSubmenus,
              QStringList({"Font &Size", "&Format", "&Alignment", "&Margin", "MIS&C"}));
    // The popup has the usual editing entries, the Tags menu, then the character palette.
    const QStringList editing = {"&Undo",  "&Redo",   "", "&Cut",        "C&opy",
                                 "&Paste", "&Delete", "", "&Select All", ""};
    // The popup's middle part is compared with the list just read from the Tags menu, so an entry
    // added to one menu but not to the other fails here.
    EXPECT_EQ(popupSubmenus,
              editing + tagSubmenus + QStringList({"", "Calculator C&haracters..."}));

    const char* tips[][2] = {
        {"fileNewButton", "New File"},           {"fileOpenButton", "Open File"},
        {"fileSaveButton", "Save File"},         {"editCutButton", "Cut"},
        {"editCopyButton", "Copy to Clipboard"}, {"editPasteButton", "Paste from Clipboard"}};
    for (const auto& tip : tips)
        EXPECT_EQ(window->action(tip[0])->toolTip(), tip[1]);
}

// The panel shows line and column, both counted from 1: after "abc" the caret is at column 4.
TEST_F(MainWindow, ShowsTheCaretAsItMoves) {
    type("abc");
    EXPECT_EQ(panel(0), "1 : 4");
    EXPECT_TRUE(document().isModified());
    QTest::keyClick(editor(), Qt::Key_Return);
    type("de");
    EXPECT_EQ(panel(0), "2 : 3");

    setText("line one\nline two\nline three\nline four\nline five");
    QTextCursor c = editor()->textCursor();
    c.setPosition(editor()->document()->findBlockByNumber(2).position() + 5);
    editor()->setTextCursor(c);
    EXPECT_EQ(panel(0), "3 : 6");
    QTest::keyClick(editor(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(panel(0), "5 : 6") << "line 5 and the column where the selection ends";
    QTest::keyClick(editor(), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(panel(0), "3 : 5") << "a selection within one line shows its start";

    const QTextBlock second = editor()->document()->findBlockByNumber(1);
    QTextCursor at(second);
    // Offset 3 in the second line is column 4.
    at.setPosition(second.position() + 3);
    // cursorRect is given in the viewport's coordinates, so the click goes to the viewport. One
    // pixel to the right of the centre keeps the click from being taken for the character before.
    QTest::mouseClick(editor()->viewport(), Qt::LeftButton, {},
                      editor()->cursorRect(at).center() + QPoint(1, 0));
    EXPECT_EQ(panel(0), "2 : 4");

    trigger(names::editSelectAll);
    // The last line, "line five", has 9 characters, so the end of the selection is at column 10.
    EXPECT_EQ(panel(0), "5 : 10") << "the position follows commands too";
}

// Made by the first right click, not before the window first shows.
// The file's path has the status bar's room first: the company's panel
// yields before the path is cut, and comes back when there is room.
TEST_F(MainWindow, TheStatusBarGivesThePathItsRoomFirst) {
    const QString name = "a rather long name of a story about calculators.txt";
    writeBytes(dir.file(name.toStdString()), "text");
    window->openDocumentFile(file(name.toStdString()));
    auto* path = qobject_cast<drova::ElidedLabel*>(window->statusPanel(1));
    ASSERT_NE(path, nullptr);
    QLabel* brand = window->statusPanel(2);
    const int pathWidth = path->fontMetrics().horizontalAdvance(path->text());
    // The width at which the caret's panel, the full path and the problems panel just fit, with 40
    // pixels for margins and spacing. An extra of 0 leaves nothing for the company's panel; its
    // own width and another 40 bring it back.
    const auto widthFor = [&](int extra) {
        return window->statusPanel(0)->sizeHint().width() + pathWidth + extra +
               window->findChild<QLabel*>(names::problemsPanel)->sizeHint().width() + 40;
    };
    window->resize(widthFor(0), window->height());
    // The panel is hidden only once the new size has been handled, so this waits before the path
    // is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return brand->isHidden(); }));
    // Equal texts mean that the label draws the path uncut.
    EXPECT_EQ(path->shownText(), path->text()) << "the whole path, not the company's name";
    window->resize(widthFor(brand->sizeHint().width() + 40), window->height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !brand->isHidden(); }));
    EXPECT_EQ(path->shownText(), path->text());
}

TEST_F(MainWindow, RightClickOpensThePopupMenu) {
    // Has to come before any call of editMenu(), which makes the menu when it is missing.
    EXPECT_EQ(window->findChild<QMenu*>(names::contextMenu), nullptr);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                            editor()->viewport()->mapToGlobal(QPoint(10, 10)));
    // Sent straight to the viewport, where a real right click would arrive, with the position in
    // both local and global coordinates.
    QApplication::sendEvent(editor()->viewport(), &click);
    // The menu is still open after sendEvent has returned, so showing it must not wait for a
    // choice.
    EXPECT_TRUE(window->editMenu()->isVisible());
    // An open popup holds mouse and keyboard, so it is closed before the test ends.
    window->editMenu()->close();
}

TEST_F(MainWindow, TheCaptionMarksUnsavedChanges) {
    writeBytes(dir.file("story.txt"), "text");
    window->openDocumentFile(file("story.txt"));
    EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : story.txt");
    // Typed at the start of the opened text, hence "xtext" in the saved file. The asterisk must
    // appear with the first change and go with the save.
    type("x");
    EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : story.txt*");
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(shownTitle(), "Radirizori Varov Uderiv : story.txt");
    EXPECT_EQ(readBytes(dir.file("story.txt")), "xtext") << "the mark is no part of the text";
}

TEST_F(MainWindow, TheKeyboardComesBackToTheWindowAfterADialog) {
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Ok));
    window->action(names::helpAbout)->trigger(); // closed as Esc closes it
    EXPECT_TRUE(answers.allUsed());
    // First the window, then the widget within it: a widget has the application's focus only while
    // its window is active.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor(); }));
    type("still typing");
    EXPECT_EQ(text(), "still typing");
}

TEST_F(MainWindow, TheStatusBarShowsAUtf8Document) {
    auto* panel = window->findChild<QLabel*>(names::encodingPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isHidden()) << "nothing for 8-bit texts";
    writeBytes(dir.file("u.txt"), "caf\xC3\xA9");
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Yes));
    window->openDocumentFile(file("u.txt"));
    // The panel's state is read without waiting, so it must be up to date by the time
    // openDocumentFile returns.
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->text(), "UTF-8");
    trigger(names::fileNew);
    EXPECT_TRUE(panel->isHidden());
}

// At the design width, with the UTF-8 panel shown and a long path, every
// panel keeps its whole text but the path, which elides.
TEST_F(MainWindow, TheStatusPanelsFitTheirTextAndThePathGivesWay) {
    const std::string folder = dir.file("a folder with a rather long name for the status bar");
    std::filesystem::create_directories(folder);
    writeBytes(folder + "/u.txt", "caf\xC3\xA9");
    ModalAnswers answers;
    answers.then(pressButton(QMessageBox::Yes));
    window->openDocumentFile(QString::fromStdString(folder + "/u.txt"));
    // 517 is the width of the first start, so the panels have to fit without the user enlarging
    // the window.
    window->resize(517, window->height());
    auto* encoding = window->findChild<QLabel*>(names::encodingPanel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return encoding->isVisible(); }));
    // Lets the pending layout run, so the widths measured below are those after the resize and
    // with the encoding panel in place.
    QCoreApplication::processEvents();
    const auto fits = [](QLabel* label) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text().trimmed());
        return label->contentsRect().width() >= needed;
    };
    EXPECT_TRUE(fits(window->statusPanel(0))) << "the caret's place";
    EXPECT_TRUE(fits(window->statusPanel(2))) << window->statusPanel(2)->width();
    EXPECT_TRUE(fits(encoding)) << encoding->width();
    auto* path = qobject_cast<drova::ElidedLabel*>(window->statusPanel(1));
    ASSERT_NE(path, nullptr);
    EXPECT_NE(path->shownText(), path->text()) << "the path elides";
    EXPECT_TRUE(path->shownText().endsWith("u.txt")) << path->shownText().toStdString();
}

TEST_F(MainWindow, TheToolbarHasExportAndTheCalculatorScreen) {
    auto* exportButton = window->findChild<QToolButton*>("fileExportButton");
    auto* screenButton = window->findChild<QToolButton*>("viewScreenButton");
    ASSERT_NE(exportButton, nullptr);
    ASSERT_NE(screenButton, nullptr);
    // Comparing the action itself, not a caption or an icon, proves that button and menu entry are
    // one command.
    EXPECT_EQ(exportButton->defaultAction(), window->findChild<QAction*>(names::fileExport));
    EXPECT_EQ(screenButton->defaultAction(), window->findChild<QAction*>(names::viewScreen));
    EXPECT_FALSE(exportButton->icon().isNull());
    // A click on the button must leave the menu's action checked, as the two share their state.
    screenButton->click();
    EXPECT_TRUE(window->findChild<QAction*>(names::viewScreen)->isChecked());
}

TEST_F(MainWindow, WrapLinesChangesTheViewOnlyAndIsKept) {
    const QString line = QString(300, 'w') + " and more words";
    setText(line);
    EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::NoWrap) << "off by default";
    trigger(names::viewWrapLines);
    EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_GT(editor()->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_EQ(text(), line);
    // Wrapping is a matter of layout, so it must not set the unsaved-changes mark.
    EXPECT_FALSE(document().isModified());
    // Starts a new window from the stored settings. The action and the editor are asked for again
    // below, since the old ones went with the old window.
    restart();
    EXPECT_TRUE(window->action(names::viewWrapLines)->isChecked());
    EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

} // namespace
