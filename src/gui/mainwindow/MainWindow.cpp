#include "gui/mainwindow/MainWindow.h"
#include "gui/i18n/LanguageMenu.h"
#include "gui/mainwindow/MainToolBar.h"
#include "gui/mainwindow/RecentFilesMenu.h"
#include "gui/mainwindow/StandardKeys.h"
#include "gui/shared/AfterFirstPicture.h"
#include "gui/shared/CalcHighlighter.h"
#include "gui/shared/NativePath.h"
#include "gui/shared/ObjectNames.h"
#include "gui/shared/StatusPanel.h"
#include "gui/tags/TagCaptions.h"

#include "core/document/CaretPosition.h"
#include "gui/mainwindow/ElidedLabel.h"
#include "gui/shared/DocumentRecovery.h"
#include "gui/shared/RunCommand.h"
#include "gui/shared/SettingsStore.h"
#include "gui/shared/StoredValues.h"
#include "gui/spelling/CheckedWord.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>
#include <string_view>

namespace drova {

namespace {

constexpr int kClientWidth = SettingsCommands::kFirstRunWidth;
constexpr int kClientHeight = SettingsCommands::kFirstRunHeight;
constexpr QPoint kFirstRunPosition{127, 99};

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), document_(this), editor_(document_.createView(this)),
      surface_(document_, *editor_),
      fileDialogs_(*this), workspace_{caret_,   find_, paths_, document_,   *editor_,
                                      surface_, *this, *this,  fileDialogs_},
      files_(workspace_), edit_(workspace_), tags_(workspace_), export_(workspace_),
      send_(workspace_), settings_(workspace_), help_(workspace_), screen_(workspace_, *this),
      book_(workspace_, *this, [this] { return files_.querySave(); }) {
    setObjectName(names::mainWindow);
    setWindowTitle(kTitle);
    setAcceptDrops(true);
    qApp->installEventFilter(this);
    export_.onExported([this](CalcModel model) { screen_.setModel(model); });
    createEditor();
    followSpelling();
    createMenus();
    followEditStates();
    createToolBar();
    createStatusBar();
    problems_ = std::make_unique<ProblemsCommands>(workspace_, *this);
    problems_->setToggleAction(action(names::viewProblems));
    calculator_ = std::make_unique<CalculatorPane>(workspace_, *this);
    calculator_->setToggleAction(action(names::viewCalculator));
    calculator_->onOpenText([this](const TextVariable& text) { files_.openReceived(text); });
    calculator_->onChooseCable([this] { return send_.cableSettings(); });
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(kFirstRunPosition);
    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::startUp() {
    paths_.programFolder = (QCoreApplication::applicationDirPath() + "/").toStdString();
    QCoreApplication::setApplicationName(kTitle);
    updateTitle();
    applyStoredSettings();
}

void MainWindow::applyStoredSettings() {
    const QString unusable = SettingsStore::unusableFileReason();
    if (!unusable.isEmpty())
        showStandardError(unusable);
    try {
        // An unusable file is left as it is, and the design placement kept.
        if (!loadSettings() && unusable.isEmpty()) {
            // A first start: the defaults are stored once the window is
            // drawn, a write of the file that showing it need not wait for.
            settings_.placeAtDefaults();
            afterFirstPicture(this, [this] { runCommand([this] { writeDefaultSettings(); }); });
        }
        edit_.applyZoom(StoredValues::zoom());
        action(names::viewWrapLines)->setChecked(StoredValues::wrapLines());
        action(names::viewHighlightTags)->setChecked(StoredValues::highlightTags());
        editor_->highlighter().setTagsShown(StoredValues::highlightTags());
        problems_->readSettings();
        const std::string stored = StoredValues::spellLanguage();
        // The dictionary is read once the window is drawn, beside what follows.
        const QString language = stored.empty()  ? SpellChecker::defaultLanguage(dictionaries_)
                                 : stored == "-" ? QString()
                                                 : QString::fromStdString(stored);
        spelling_.setLanguageAfterFirstPicture(language);
        if (QAction* a = findChild<QAction*>("spell_" + (language.isEmpty() ? "Off" : language)))
            a->setChecked(true);
        showWrapped(StoredValues::wrapLines());
        screen_.readSettings();
    } catch (const std::exception& e) {
        // The rest of the settings step is skipped; the program runs on.
        showStandardError(QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::createEditor() {
    editor_->setObjectName(names::editor);
    editor_->useCalcFont(17);
    editor_->setWrapped(false);
    connect(editor_, &CalcTextEdit::wrapForcedChanged, this, [this](bool forced) {
        if (forced)
            showNote(tr("Lines are wrapped: a line of more than %L1 characters "
                        "cannot be shown unwrapped")
                         .arg(CalcTextEdit::kLongestUnwrappedLine));
    });
    // Both scroll bars, each shown once the text needs it, as a rich edit
    // control hides them: an empty one costs nothing to draw.
    editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The selection stays visible while another window has the focus.
    QPalette palette = editor_->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    editor_->setPalette(palette);
    editor_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The text, under the bar that says when another program changed its file.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(files_.createDiskBar(central));
    column->addWidget(editor_, 1);
    setCentralWidget(central);
    files_.setBookImporter([this](const QString& path) { book_.importFile(path); });
    editor_->setFocus(); // typing goes to the text from the start

    connect(&document_, &Document::fileChanged, this, &MainWindow::updateTitle);
    connect(&document_, &Document::modificationChanged, this, &QWidget::setWindowModified);
    connect(&document_, &Document::encodingChanged, this, &MainWindow::showEncoding);
    // Another program changed the file: asked at once when this window is in
    // use, else when it is next activated (changeEvent).
    connect(&document_, &Document::diskTouched, this, [this] {
        if (isActiveWindow())
            QTimer::singleShot(0, this, [this] { runCommand([&] { files_.checkDisk(); }); });
    });
    // The recovery file could not be written: said once, and in the caption
    // while it lasts, since a crash would now lose the unsaved text.
    connect(&document_.recovery(), &DocumentRecovery::failureChanged, this,
            [this](const QString& reason) {
                if (!reason.isEmpty())
                    showNote(tr("The unsaved text cannot be kept for recovery: %1").arg(reason));
                updateTitle();
            });
    // A text too large to mark as it is typed says so where the marks are
    // chosen, and once in the status bar.
    connect(&document_.textDocument(), &QTextDocument::contentsChanged, this,
            &MainWindow::followTextSize);
    connect(editor_, &CalcTextEdit::zoomRequested, this,
            [this](int steps) { runCommand([&] { edit_.zoom(steps); }); });
    connect(editor_, &CalcTextEdit::filesDropped, this, &MainWindow::openDropped);
    connect(editor_, &CalcTextEdit::charactersReplaced, this, [this](int count) {
        statusBar()->showMessage(
            tr("%n character(s) without a calculator code were made plain", nullptr, count), 5000);
    });
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &MainWindow::updateCursorPos);
    connect(editor_, &QPlainTextEdit::selectionChanged, this, &MainWindow::updateCursorPos);
    connect(editor_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { runCommand([&] { showContextMenu(at); }); });
}

QAction* MainWindow::addAction(QMenu* menu, const char* name, const QString& caption,
                               const QList<QKeySequence>& shortcuts,
                               std::function<void()> handler) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    a->setShortcuts(shortcuts);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setIconVisibleInMenu(false);
    // Every command runs inside the one error boundary.
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { runCommand(handler); });
    menu->addAction(a);
    return a;
}

QAction* MainWindow::action(const char* name) const {
    if (auto* a = findChild<QAction*>(name))
        return a;
    // A toolbar button is the menu's action under the button's name.
    if (auto* button = findChild<QToolButton*>(name))
        return button->defaultAction();
    return nullptr;
}

void MainWindow::createMenus() {
    QMenu* files = menuBar()->addMenu(tr("&Files"));
    files->setObjectName(names::fileMenu);
    addAction(files, names::fileNew, tr("&New Text File"),
              standardKeys(QKeySequence::New, QKeySequence("Ctrl+N")),
              [this] { files_.newDocument(); });
    addAction(files, names::fileOpen, tr("&Open Text File"),
              standardKeys(QKeySequence::Open, QKeySequence("Ctrl+O")), [this] { files_.open(); });
    addAction(files, names::fileSave, tr("&Save Text File"),
              standardKeys(QKeySequence::Save, QKeySequence("Ctrl+S")), [this] { files_.save(); });
    addAction(files, names::fileSaveAs, tr("Save Text File &As"),
              standardKeys(QKeySequence::SaveAs, QKeySequence("Ctrl+Shift+S")),
              [this] { files_.saveAs(); });
    addAction(files, names::fileImport, tr("&Import Calculator Text..."), {},
              [this] { files_.importText(); });
    addAction(files, names::fileImportBook, tr("Import &Book..."), {},
              [this] { book_.importBook(); });
    addRecentFilesMenu(files, files_);
    files->addSeparator()->setObjectName(names::fileSeparatorExport);
    addAction(files, names::fileExport, tr("&Export >92T"), {QKeySequence("Ctrl+E")},
              [this] { export_.exportText(); });
    addAction(files, names::fileSend, tr("Send to &Calculator"), {QKeySequence("Ctrl+Shift+E")},
              [this] { send_.send(); });
    addAction(files, names::fileReceive, tr("Recei&ve from Calculator..."), {},
              [this] { calculator_->receive(); });
    addAction(files, names::fileCable, tr("Cable Se&ttings..."), {},
              [this] { send_.cableSettings(); });
    files->addSeparator()->setObjectName(names::fileSeparatorCompressor);
    addAction(files, names::fileCompressor, tr("Com&pression Options"), {},
              [this] { export_.options(); });
    files->addSeparator()->setObjectName(names::fileSeparatorQuit);
    addAction(files, names::fileQuit, tr("&Quit"),
              standardKeys(QKeySequence::Quit, QKeySequence("Ctrl+Q")), [this] { quit(); });

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(names::editMenu);
    addAction(edit, names::editUndo, tr("&Undo"),
              standardKeys(QKeySequence::Undo, QKeySequence("Ctrl+Z")), [this] { edit_.undo(); });
    addAction(
        edit, names::editRedo, tr("&Redo"),
        standardKeys(QKeySequence::Redo, {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}),
        [this] { edit_.redo(); });
    edit->addSeparator();
    addAction(edit, names::editCut, tr("&Cut"),
              standardKeys(QKeySequence::Cut, QKeySequence("Ctrl+X")), [this] { edit_.cut(); });
    addAction(edit, names::editCopy, tr("C&opy"),
              standardKeys(QKeySequence::Copy, QKeySequence("Ctrl+C")), [this] { edit_.copy(); });
    addAction(edit, names::editPaste, tr("&Paste"),
              standardKeys(QKeySequence::Paste, QKeySequence("Ctrl+V")), [this] { edit_.paste(); });
    // No shortcut: the Delete key is the editor's own.
    addAction(edit, names::editDelete, tr("&Delete"), {}, [this] { edit_.deleteSelection(); });
    addAction(edit, names::editSelectAll, tr("&Select All"),
              standardKeys(QKeySequence::SelectAll, QKeySequence("Ctrl+A")),
              [this] { edit_.selectAll(); });
    edit->addSeparator()->setObjectName(names::editSeparatorFind);
    addAction(edit, names::editFind, tr("&Find"),
              standardKeys(QKeySequence::Find, QKeySequence("Ctrl+F")), [this] { edit_.find(); });
    // Ctrl+G is Go to Line here, as in Kate and gedit; some desktops give it
    // to Find Next too, which would make it answer neither.
    QList<QKeySequence> findNext = standardKeys(QKeySequence::FindNext, Qt::Key_F3);
    findNext.removeAll(QKeySequence("Ctrl+G"));
    QList<QKeySequence> findPrevious =
        standardKeys(QKeySequence::FindPrevious, Qt::SHIFT | Qt::Key_F3);
    findPrevious.removeAll(QKeySequence("Ctrl+Shift+G"));
    addAction(edit, names::editFindNext, tr("Find &Next"), findNext,
              [this] { edit_.findAgain(false); });
    addAction(edit, names::editFindPrevious, tr("Find Pre&vious"), findPrevious,
              [this] { edit_.findAgain(true); });
    addAction(edit, names::editReplace, tr("R&eplace..."),
              standardKeys(QKeySequence::Replace, QKeySequence("Ctrl+H")),
              [this] { edit_.replace(); });
    addAction(edit, names::editGoToLine, tr("&Go to Line..."), {QKeySequence("Ctrl+G")},
              [this] { edit_.goToLine(); });
    addAction(edit, names::editCharacters, tr("Calculator C&haracters..."), {},
              [this] { edit_.characters(); });

    QMenu* tags = menuBar()->addMenu(tr("&Tags"));
    tags->setObjectName(names::tagsMenu);
    createTagMenus(tags, false);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(names::viewMenu);
    addAction(view, names::viewZoomIn, tr("Zoom &In"),
              standardKeys(QKeySequence::ZoomIn, {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}),
              [this] { edit_.zoom(1); });
    addAction(view, names::viewZoomOut, tr("Zoom &Out"),
              standardKeys(QKeySequence::ZoomOut, QKeySequence("Ctrl+-")),
              [this] { edit_.zoom(-1); });
    addAction(view, names::viewZoomReset, tr("&Normal Size"), {QKeySequence("Ctrl+0")},
              [this] { edit_.zoom(0); });
    view->addSeparator();
    QAction* screen = addAction(view, names::viewScreen, tr("Calculator &Screen"),
                                {QKeySequence(Qt::Key_F2)}, [this] { screen_.toggle(); });
    screen->setCheckable(true);
    screen_.setToggleAction(screen);
    // Soft wrapping at the window's edge: the display only, never the text.
    QAction* wrap = addAction(view, names::viewWrapLines, tr("&Wrap Lines"), {}, [this] {
        const bool on = action(names::viewWrapLines)->isChecked();
        showWrapped(on);
        StoredValues::setWrapLines(on);
    });
    wrap->setCheckable(true);
    QAction* highlight =
        addAction(view, names::viewHighlightTags, tr("&Highlight Tags"), {}, [this] {
            const bool on = action(names::viewHighlightTags)->isChecked();
            editor_->highlighter().setTagsShown(on);
            StoredValues::setHighlightTags(on);
        });
    highlight->setCheckable(true);
    createSpellingMenu(view);
    addLanguageMenu(view, *this);
    QAction* problems = addAction(view, names::viewProblems, tr("&Problems"),
                                  {QKeySequence("Ctrl+Shift+M")}, [this] { problems_->toggle(); });
    problems->setCheckable(true);
    QAction* calculator = addAction(view, names::viewCalculator, tr("&Calculator"), {},
                                    [this] { calculator_->toggle(); });
    calculator->setCheckable(true);

    QMenu* help = menuBar()->addMenu(tr("&?"));
    help->setObjectName(names::helpMenu);
    addAction(help, names::helpContents, tr("&Contents"), {QKeySequence(Qt::Key_F1)},
              [this] { help_.contents(); });
    addAction(help, names::helpAbout, tr("&About"), {}, [this] { help_.about(); });
}

void MainWindow::followEditStates() {
    // Enabled as the editor allows; the Edit menu, the right-click menu and the
    // toolbar share these actions, and so their states.
    const auto follow = [this](const char* name, void (QPlainTextEdit::*signal)(bool)) {
        QAction* a = action(name);
        a->setEnabled(false);
        connect(editor_, signal, a, &QAction::setEnabled);
    };
    follow(names::editUndo, &QPlainTextEdit::undoAvailable);
    follow(names::editRedo, &QPlainTextEdit::redoAvailable);
    for (const char* name : {names::editCut, names::editCopy, names::editDelete})
        follow(name, &QPlainTextEdit::copyAvailable);
    QAction* paste = action(names::editPaste);
    const auto updatePaste = [this, paste] { paste->setEnabled(editor_->canPaste()); };
    // Asking the clipboard what it holds loads every image plugin (for the
    // picture formats it might offer): not before the window is first drawn.
    afterFirstPicture(this, updatePaste);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, updatePaste);
}

namespace {

// A dictionary as its language names itself ("en_US": "American English",
// "fr_FR": "Français"), its code where Qt does not know it.
QString dictionaryName(const QString& code) {
    const QLocale locale(code);
    QString name = locale.language() == QLocale::C ? QString() : locale.nativeLanguageName();
    if (name.isEmpty())
        return code;
    name[0] = name[0].toUpper();
    return name;
}

} // namespace

void MainWindow::createSpellingMenu(QMenu* view) {
    QMenu* menu = view->addMenu(tr("Sp&elling")); // S is the Calculator Screen's
    menu->setObjectName(names::viewSpelling);
    auto* group = new QActionGroup(menu);
    dictionaries_ = SpellChecker::installedLanguages(); // listed once, for the settings too
    QStringList shown;
    for (const QString& language : dictionaries_)
        shown << dictionaryName(language);
    for (const QString& language : QStringList{""} + dictionaries_) {
        QString caption = language.isEmpty() ? tr("&Off") : dictionaryName(language);
        if (!language.isEmpty() && shown.count(caption) > 1) // two of one language
            caption += " (" + QLocale(language).nativeTerritoryName() + ")";
        QAction* a = menu->addAction(caption);
        a->setObjectName("spell_" + (language.isEmpty() ? QString("Off") : language));
        a->setCheckable(true);
        a->setData(language);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, language] {
            runCommand([&] {
                setSpellLanguage(language);
                StoredValues::setSpellLanguage(language.isEmpty() ? "-" : language.toStdString());
            });
        });
    }
    if (dictionaries_.isEmpty()) // a note, never an error
        menu->addAction(tr("No dictionaries are installed"))->setEnabled(false);
}

void MainWindow::setSpellLanguage(const QString& language) {
    spelling_.setLanguage(language);
    const QString checked = spelling_.language().isEmpty() ? QString("Off") : spelling_.language();
    if (QAction* a = findChild<QAction*>("spell_" + checked))
        a->setChecked(true);
    editor_->highlighter().setSpellChecker(&spelling_);
}

void MainWindow::followSpelling() {
    editor_->highlighter().setSpellChecker(&spelling_);
    connect(&spelling_, &SpellChecker::loaded, this,
            [this] { editor_->highlighter().setSpellChecker(&spelling_); });
}

// The editing menu, with the spelling of the word under the mouse first.
void MainWindow::showContextMenu(const QPoint& at) {
    QTextCursor word = editor_->cursorForPosition(at);
    selectCheckedWord(word);
    const QString text = word.selectedText();
    const bool misspelt = spelling_.active() && !text.isEmpty() && !spelling_.isCorrect(text);
    if (!misspelt)
        return editMenu()->popup(editor_->viewport()->mapToGlobal(at));
    auto* menu = new QMenu(this);
    menu->setObjectName(names::spellingMenu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& suggestion : spelling_.suggestions(text))
        connect(menu->addAction(suggestion), &QAction::triggered, this, [word, suggestion] {
            QTextCursor replace = word;
            replace.insertText(suggestion);
        });
    connect(menu->addAction(tr("Add to Dictionary")), &QAction::triggered, this, [this, text] {
        runCommand([&] {
            spelling_.addToDictionary(text);
            editor_->highlighter().rehighlight();
        });
    });
    menu->addSeparator();
    menu->addActions(editMenu()->actions());
    menu->popup(editor_->viewport()->mapToGlobal(at));
}

// The Tags menu's submenus, or their twins in the right-click menu under the
// twins' names; either inserts the same tags.
void MainWindow::createTagMenus(QMenu* into, bool twins) {
    for (const TagMenu& group : tagMenus()) {
        QMenu* menu = into->addMenu(tagCaption(group.caption));
        menu->setObjectName(twins ? group.popupName : group.name);
        for (const TagMenuItem& item : group.items) {
            // Each inserts its tag, keyed by the item's stable id.
            const std::string id = item.name;
            addAction(menu, twins ? item.popupName : item.name, tagCaption(item.caption), {},
                      [this, id] { tags_.insert(id.c_str()); });
        }
    }
}

QMenu* MainWindow::editMenu() {
    if (!editMenu_)
        createEditMenu();
    return editMenu_;
}

void MainWindow::createEditMenu() {
    editMenu_ = new QMenu(this);
    editMenu_->setObjectName(names::contextMenu);
    // The usual editing entries first, the very actions of the Edit menu.
    for (const char* name : {names::editUndo, names::editRedo, "", names::editCut, names::editCopy,
                             names::editPaste, names::editDelete, "", names::editSelectAll, ""}) {
        if (*name)
            editMenu_->addAction(action(name));
        else
            editMenu_->addSeparator();
    }
    createTagMenus(editMenu_, true);
    editMenu_->addSeparator();
    addAction(editMenu_, names::popupCharacters, tr("Calculator C&haracters..."), {},
              [this] { edit_.characters(); });
}

void MainWindow::createToolBar() {
    QToolBar* bar = addToolBar(names::toolBar);
    bar->setObjectName(names::toolBar);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    fillMainToolBar(bar, [this](const char* name) { return action(name); });
}

void MainWindow::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(names::statusBar);
    bar->setSizeGripEnabled(false);
    // Without the grip the last panel's frame would touch the window's edge.
    bar->setContentsMargins(2, 0, 3, 0);
    // The caret's place and the company's name are as wide as their texts
    // need, the given widths the least; the path takes the rest and is the
    // one to give way (it elides).
    const auto fixedPanel = [bar](const char* text, int least, Qt::Alignment align) {
        auto* label = new QLabel(text, bar);
        label->setAlignment(align);
        makeStatusPanel(*label);
        label->setMinimumWidth(least);
        return label;
    };
    caretPanel_ = fixedPanel("1 : 1", 75, Qt::AlignCenter);
    pathPanel_ = new ElidedLabel("", bar);
    pathPanel_->setAlignment(Qt::AlignCenter);
    makeStatusPanel(*pathPanel_);
    brandPanel_ = fixedPanel("Kalp Software      ", 50, Qt::AlignRight | Qt::AlignVCenter);
    bar->addWidget(caretPanel_);
    bar->addWidget(pathPanel_, 1);
    bar->addWidget(brandPanel_);
    // The encoding of a document kept as UTF-8, as gedit and Kate show it.
    encodingPanel_ = new QLabel(bar);
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty())
            fitStatusPanels();
    });
    encodingPanel_->setObjectName(names::encodingPanel);
    makeStatusPanel(*encodingPanel_);
    bar->insertWidget(2, encodingPanel_);
    showEncoding();
}

void MainWindow::showWrapped(bool wrap) {
    editor_->setWrapped(wrap);
}

void MainWindow::showEncoding() {
    const TextEncoding& encoding = document_.encoding();
    encodingPanel_->setText(encoding.bom ? "UTF-8 BOM" : "UTF-8");
    encodingPanel_->setVisible(encoding.utf8); // nothing for the 8-bit texts of the calculator
}

void MainWindow::followTextSize() {
    const bool styled = CalcHighlighter::styles(document_.textDocument());
    if (styled == styledText_)
        return;
    styledText_ = styled;
    QAction* highlight = action(names::viewHighlightTags);
    highlight->setText(styled ? tr("&Highlight Tags")
                              : tr("&Highlight Tags (not for a text over 1 MB)"));
    highlight->setEnabled(styled);
    if (!styled)
        showNote(tr("The text is over 1 MB: its tags are not coloured nor its words checked; "
                    "the screen pane and the problems follow the lines around the caret."));
}

// The path has the room first: the company's panel yields when the whole
// path would not fit beside it.
void MainWindow::fitStatusPanels() {
    // A passing note hides the panels for its time: fitted again after it.
    if (!statusBar()->currentMessage().isEmpty())
        return;
    QLabel* path = pathPanel_;
    QLabel* brand = brandPanel_;
    QStatusBar* bar = statusBar();
    const int spacing = bar->layout() ? bar->layout()->spacing() : 0;
    int others = 0;
    for (QLabel* panel : bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (panel != path && panel != brand && !panel->isHidden())
            others += panel->sizeHint().width() + spacing;
    const QMargins m = path->contentsMargins();
    const int pathNeeds = path->fontMetrics().horizontalAdvance(path->text()) + m.left() +
                          m.right() + 2 * path->frameWidth() + spacing;
    const int room = bar->contentsRect().width() - others - pathNeeds;
    brand->setVisible(room >= brand->sizeHint().width());
}

void MainWindow::updateTitle() {
    pathPanel_->setText(document_.shownPathText());
    pathPanel_->setToolTip(pathPanel_->text());
    fitStatusPanels();
    // "[*]": the window system shows the unsaved-changes mark there.
    const bool unkept = !document_.recovery().failure().isEmpty();
    setWindowTitle(QString(kTitle) + " : " + document_.shownNameText() + "[*]" +
                   (unkept ? tr(" (not kept for recovery)") : QString()));
    setWindowModified(document_.isModified());
    screen_.documentNamed(); // its pictures may lie in another folder now
}

void MainWindow::updateCursorPos() {
    drova::updateCursorPos(surface_, caret_);
    caretPanel_->setText(QString::fromStdString(caretPositionText(caret_)));
}

void MainWindow::showNote(const QString& note) {
    statusBar()->showMessage(note, 15000);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { runCommand([&] { files_.checkDisk(); }); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto* dialog = qobject_cast<QDialog*>(watched);
    // Only this window's own dialogs: one of the help window's (its Find)
    // hands the keyboard back to the help window, which stays in front.
    const bool ours =
        dialog && (!dialog->parentWidget() || dialog->parentWidget()->window() == this);
    if (event->type() == QEvent::Hide && watched != this && ours) {
        // Without a window manager nobody else activates this window again, and
        // its shortcuts would stay dead until a click. After the dialog's own
        // work, and only when no other dialog is up.
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() || QApplication::activeModalWidget() ||
                QApplication::activePopupWidget())
                return;
            activateWindow();
            if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != this)
                editor_->setFocus();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

// The window manager's frame arrives some time after the window is shown, as
// a move: the first time it is known, the whole frame goes on the screen.
void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (frameKept_ || !isVisible() || frameGeometry() == geometry())
        return;
    frameKept_ = true;
    QTimer::singleShot(0, this, [this] { runCommand([&] { settings_.keepFrameOnScreen(); }); });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fitStatusPanels();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList paths = localFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    openDropped(paths);
}

void MainWindow::openDropped(const QStringList& paths) {
    // Once the drop has ended: opening asks questions and replaces the text.
    QTimer::singleShot(0, this, [this, paths] { runCommand([&] { files_.openDropped(paths); }); });
}

QMenu* MainWindow::createPopupMenu() {
    // No menu on the toolbar or the menu bar: its only item would hide the
    // toolbar, with no way back.
    return nullptr;
}

void MainWindow::quit() {
    if (!files_.quit())
        return;
    // Every way out keeps the placement, as closing the window does; one that
    // cannot be stored is said, and the program ends all the same.
    runCommand([&] { settings_.saveWindowSettings(); });
    emit quitRequested();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ignored first, so a failed save keeps the window open. A placement that
    // cannot be stored is reported once and the window closes all the same.
    event->ignore();
    runCommand([&] {
        if (files_.querySave()) {
            event->accept();
            settings_.saveWindowSettings();
        }
    });
}

} // namespace drova
