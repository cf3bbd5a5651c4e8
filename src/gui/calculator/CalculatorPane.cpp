/*
 * Lists a calculator's variables over a link cable and receives texts, other variables or the
 * screen from it. Each command settles the cable first, then passes its link call to exchange(),
 * which runs it off the window's thread and refuses a second one meanwhile; the results are
 * handled back on the window's thread. The rows of the tree hold indexes into listed_, so fill()
 * has to follow whenever refresh() replaces that list. The widgets are made late, by buildPane(),
 * so a command that may come first asks pane_ for its dock before it touches them.
 */
#include "gui/calculator/CalculatorPane.h"

#include "core/files/Paths.h"
#include "core/files/ReplaceFile.h"
#include "core/screen/ScreenPng.h"
#include "core/varfile/ReceivedVariableFile.h"
#include "core/varfile/TextVariableImage.h"
#include "gui/export/ExportCommands.h"
#include "gui/shared/BusyCursor.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/Document.h"
#include "gui/shared/FileDialogs.h"
#include "gui/shared/LinkModule.h"
#include "gui/shared/NativePath.h"
#include "gui/shared/ObjectNames.h"
#include "gui/shared/OffThread.h"
#include "gui/shared/RunCommand.h"
#include "gui/shared/StoredValues.h"

#include <QAction>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace drova {

namespace {

// Only variable rows carry a value under this role. A folder row has none, which is how activation
// and selected() tell the two apart.
constexpr int kVariableRole = Qt::UserRole; // the index into the listing

// Folder main and name notes give main\notes, the path as the calculator writes it.
QString calcPath(const CalcVariable& v) {
    return fromCalcBytes(v.folder) + "\\" + fromCalcBytes(v.name);
}

} // namespace

CalculatorPane::CalculatorPane(Workspace& ws, QMainWindow& window) : ws_(ws), window_(window) {
    // The size of what Send would put there follows the text, once a turn.
    const auto follow = [this] {
        // A hidden pane skips the work, since buildPane() has the size worked out again when the
        // pane becomes visible. A call already queued covers later changes too: ten edits in one
        // turn of the event loop give one recount.
        if (!paneShown() || outgoingScheduled_)
            return;
        outgoingScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the work, so that a failure in showOutgoing() cannot leave the flag
            // set and block every later update.
            outgoingScheduled_ = false;
            runCommand([&] { showOutgoing(); });
        });
    };
    connect(&ws_.document, &Document::textChanged, this, follow);
    connect(&ws_.document, &Document::fileChanged, this, follow);
}

// Makes the widgets that the other methods reach through member pointers. Until it has run those
// are null, which is why selected(), updateButtons() and showOutgoing() check before using them.
QDockWidget* CalculatorPane::buildPane() {
    auto* dock = new QDockWidget(tr("Calculator"), &window_);
    dock->setObjectName(names::calculatorDock);
    auto* body = new QWidget(dock);
    auto* layout = new QVBoxLayout(body);
    auto* buttons = new QHBoxLayout;
    // Each click runs its slot inside runCommand(), the error boundary to which exchange()
    // rethrows what a link call threw.
    const auto button = [&](const char* name, const QString& text, const QString& tip,
                            void (CalculatorPane::*slot)()) {
        auto* b = new QPushButton(text, body);
        b->setObjectName(name);
        b->setToolTip(tip);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, slot] { runCommand([&] { (this->*slot)(); }); });
        return b;
    };
    refresh_ = button(names::calculatorRefresh, tr("&Refresh"),
                      tr("Ask the calculator what it holds"), &CalculatorPane::refresh);
    open_ =
        button(names::calculatorOpen, tr("&Open"),
               tr("Receive the text and edit it, as Import does"), &CalculatorPane::openSelected);
    save_ = button(names::calculatorSave, tr("Save &As..."),
                   tr("Receive the variable and save it: a text as a text file, a picture as a "
                      "PNG, anything else as its calculator file"),
                   &CalculatorPane::saveSelected);
    screenshot_ = button(names::calculatorScreenshot, tr("Scree&nshot..."),
                         tr("Save the calculator's screen as it shows it now, as a PNG"),
                         &CalculatorPane::saveScreenshot);
    buttons->addStretch();
    layout->addLayout(buttons);
    list_ = new QTreeWidget(body);
    list_->setObjectName(names::calculatorList);
    list_->setHeaderLabels({tr("Variable"), tr("Type"), tr("Size")});
    list_->setRootIsDecorated(true);
    list_->setUniformRowHeights(true);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);
    layout->addWidget(list_, 1);
    status_ = new QLabel(body);
    status_->setObjectName(names::calculatorStatus);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);
    outgoing_ = new QLabel(body);
    outgoing_->setObjectName(names::calculatorOutgoing);
    outgoing_->setWordWrap(true);
    layout->addWidget(outgoing_);
    dock->setWidget(body);
    dock->hide();
    window_.addDockWidget(Qt::RightDockWidgetArea, dock);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CalculatorPane::updateButtons);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // A folder row has no index, so activating it starts no command.
        if (item->data(0, kVariableRole).isValid())
            runCommand([&] {
                // Goes by the selection, not by the item passed in, because openSelected() and
                // saveSelected() read the selection as well.
                if (selected() && selected()->type == kTextVariableType)
                    openSelected();
                else
                    saveSelected();
            });
    });
    // Changes to the text are not followed while the pane is hidden, so the line is brought up to
    // date on showing.
    connect(dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            showOutgoing();
    });
    // The first state is set by hand, as the pane has no dock before this function returns it.
    // Nothing is listed yet, so there is nothing to open or save, while Refresh and Screenshot
    // need no selection.
    status_->setText(tr("Refresh asks the calculator what it holds."));
    refresh_->setEnabled(true);
    screenshot_->setEnabled(true);
    open_->setEnabled(false);
    save_->setEnabled(false);
    return dock;
}

// The pane is shown before the calculator is asked, so that progress and failures appear where the
// user can see them. Raising the dock brings it forward when it is tabbed behind another.
void CalculatorPane::receive() {
    setShown(true);
    pane_.dock()->raise();
    refresh();
}

// The model stored for the screen is also the one assumed at the end of the cable; a missing or
// unknown name falls back to the TI-92.
CalcModel CalculatorPane::model() const {
    return modelFromOptionName(StoredValues::screenModel()).value_or(CalcModel::TI92);
}

// A stored choice is used without asking. Otherwise the window's callback asks the user, and the
// choice is read back from the settings, so the callback must have stored it there before it
// answers true. No value tells the calling command to stop quietly.
std::optional<CableChoice> CalculatorPane::cable() {
    if (const auto stored = cableFromText(StoredValues::cable()))
        return stored;
    if (chooseCable_ && chooseCable_())
        return cableFromText(StoredValues::cable());
    return std::nullopt;
}

// Returns only when the work is done, with true if it ran without throwing. The work runs on
// another thread, so it should fill the caller's locals and leave the widgets alone; the callers
// look at the results after it.
bool CalculatorPane::exchange(const QString& doing, const std::function<void()>& work) {
    if (busy_)
        return false;
    // Set before updateButtons(), which reads it to turn the buttons off.
    busy_ = true;
    updateButtons();
    status_->setText(doing);
    std::exception_ptr failure;
    {
        const BusyCursor busy;
        runOffThread([&] {
            // The exception is carried out of the worker by hand and thrown again on the window's
            // thread, where the message can be shown.
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        });
    }
    // Cleared before the rethrow. Were it left set after a failure, every later exchange would be
    // refused and the buttons would stay off.
    busy_ = false;
    updateButtons();
    if (failure)
        std::rethrow_exception(failure); // to the command's error boundary
    return true;
}

// The short message goes into the label and the details into its tooltip. The commands that
// succeed empty the tooltip, or old details would stay behind a new message.
void CalculatorPane::say(const LinkResult& result) {
    QString message = QString::fromStdString(result.message);
    if (result.status == LinkResult::Status::NoCable)
        message += " " + tr("Files, Cable Settings chooses it.");
    status_->setText(message);
    status_->setToolTip(QString::fromStdString(result.details));
}

// Asks for a new listing and takes it over only on success; after a refusal or a failure the
// earlier list stays on show.
void CalculatorPane::refresh() {
    // Has the pane built if it is not yet, since exchange() and say() write to status_ without a
    // check.
    pane_.dock();
    const auto chosen = cable();
    if (!chosen)
        return;
    const CalcModel m = model();
    CalcListing listing;
    if (!exchange(tr("Asking the %1...").arg(QString::fromStdString(displayNameOf(m))),
                  [&] { listing = linkModule().listCalculator(*chosen, m); }))
        return;
    if (!listing.result) {
        say(listing.result);
        return;
    }
    // The list and its model change together. Type names, file extensions and later receives go by
    // listedModel_, so choosing another screen model afterwards does not alter how these variables
    // are read.
    listed_ = std::move(listing.variables);
    listedModel_ = m;
    asked_ = true;
    fill();
    status_->setToolTip({});
    status_->setText(tr("The %1 holds %n variable(s).", "", static_cast<int>(listed_.size()))
                         .arg(QString::fromStdString(displayNameOf(m))));
    showOutgoing();
}

// Starts a folder row whenever the folder differs from that of the variable before, so it relies
// on the listing coming folder by folder: main, main, games gives two rows, but main, games, main
// would give three.
void CalculatorPane::fill() {
    list_->clear();
    QTreeWidgetItem* folder = nullptr;
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        const CalcVariable& v = listed_[i];
        if (!folder || folder->text(0) != fromCalcBytes(v.folder)) {
            folder = new QTreeWidgetItem(list_, {fromCalcBytes(v.folder)});
            // Enabled but not selectable: the row can be folded, yet it never becomes the
            // selection.
            folder->setFlags(Qt::ItemIsEnabled);
            folder->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(
            folder, {fromCalcBytes(v.name),
                     QString::fromStdString(linkModule().variableTypeName(listedModel_, v.type)),
                     QLocale().toString(v.size)});
        // The row keeps an index, not a copy, so it is good only for the listing it was filled
        // from.
        item->setData(0, kVariableRole, static_cast<qulonglong>(i));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 1; c < 3; ++c)
        list_->resizeColumnToContents(c);
    // Clearing the tree dropped the selection, so Open and Save go off until a variable is picked.
    updateButtons();
}

// Answers a copy of the chosen variable, so that a caller can keep using it through an exchange
// and whatever happens to the list meanwhile.
std::optional<CalcVariable> CalculatorPane::selected() const {
    if (!list_)
        return std::nullopt;
    const auto items = list_->selectedItems();
    if (items.isEmpty() || !items.front()->data(0, kVariableRole).isValid())
        return std::nullopt;
    const auto index = items.front()->data(0, kVariableRole).toULongLong();
    // refresh() replaces listed_ before fill() clears the tree, so for a moment a row may hold an
    // index past the end of a shorter list; that counts as no selection.
    return index < listed_.size() ? std::optional(listed_[index]) : std::nullopt;
}

void CalculatorPane::updateButtons() {
    if (!pane_.built())
        return;
    const auto v = selected();
    refresh_->setEnabled(!busy_);
    screenshot_->setEnabled(!busy_);
    // Open takes only a text, while Save takes a variable of any type.
    open_->setEnabled(!busy_ && v && v->type == kTextVariableType);
    save_->setEnabled(!busy_ && v.has_value());
}

// Says what Send would put on the calculator. The comparison is with the last listing, so a
// variable changed on the calculator since then shows its old size until the next refresh.
void CalculatorPane::showOutgoing() {
    if (!outgoing_)
        return;
    const std::string name = toCalcBytes(ExportCommands::proposedVariableName(ws_.document));
    const std::size_t size = textDataSize(ws_.surface);
    const QString shownName = name.empty() ? tr("(a name Send asks for)") : fromCalcBytes(name);
    // Sized as the calculator lists its variables, so the two compare.
    QString text =
        needsParts(size)
            ? tr("Send: %1, %L2 bytes, in parts").arg(shownName).arg(listedTextSize(size))
            : tr("Send: %1, %L2 bytes").arg(shownName).arg(listedTextSize(size));
    // Without a listing or a name there is nothing to compare, and the line ends with the size.
    if (asked_ && !name.empty()) {
        // Only the folder main counts: with notes as the name, a listed games\notes is not taken
        // for the variable Send would replace.
        const auto held = std::find_if(listed_.begin(), listed_.end(), [&](const CalcVariable& v) {
            return v.folder == "main" && v.name == name;
        });
        text += held == listed_.end()
                    ? tr("; the calculator holds no main\\%1.").arg(fromCalcBytes(name))
                    : tr("; on the calculator, main\\%1 is %L2 bytes, which Send would replace "
                         "only once you say so.")
                          .arg(fromCalcBytes(name))
                          .arg(held->size);
    }
    outgoing_->setText(text);
}

// Receives one variable by its full path, using the model it was listed under, and answers the
// data of the first variable that came.
std::optional<std::string> CalculatorPane::receiveData(const CableChoice& chosen,
                                                       const CalcVariable& v) {
    Received got;
    if (!exchange(tr("Receiving %1...").arg(calcPath(v)), [&] {
            got = linkModule().receiveFromCalculator(chosen, listedModel_,
                                                     {v.folder + "\\" + v.name});
        }))
        return std::nullopt;
    // An answer without any variable is treated like a failure, because front() below needs at
    // least one.
    if (!got.result || got.variables.empty()) {
        say(got.result);
        return std::nullopt;
    }
    status_->setToolTip({});
    status_->setText(tr("Received %1.").arg(calcPath(v)));
    return std::move(got.variables.front().data);
}

void CalculatorPane::openSelected() {
    const auto v = selected();
    const auto chosen = cable();
    if (!v || v->type != kTextVariableType || !chosen)
        return;
    const auto data = receiveData(*chosen, *v);
    if (!data)
        return;
    // Decoded with the model of the listing. A text that cannot be read is reported in the pane
    // and does not reach the window's callback.
    const ReadTextResult text = textOfVariable(listedModel_, {v->folder, v->name, v->type, *data});
    if (!text) {
        status_->setText(
            tr("%1 could not be read: %2").arg(calcPath(*v), fromCalcBytes(text.message)));
        return;
    }
    if (openText_)
        openText_(text.variable);
}

// Receives first and asks for a file name afterwards, because the extension is known only once the
// data has been turned into a file.
void CalculatorPane::saveSelected() {
    const auto v = selected();
    const auto chosen = cable();
    if (!v || !chosen)
        return;
    const auto data = receiveData(*chosen, *v);
    if (!data)
        return;
    // The calculator's own extension for the type goes in, but the one used from here on is the
    // result's, since a text or a picture may become another kind of file.
    const UsableFile file = usableFileOf(listedModel_, {v->folder, v->name, v->type, *data},
                                         linkModule().variableFileExtension(listedModel_, v->type));
    if (!file.error.empty()) {
        status_->setText(tr("%1 could not be made a file: %2")
                             .arg(calcPath(*v), QString::fromStdString(file.error)));
        return;
    }
    const QString extension = QString::fromStdString(file.extension);
    // With .png the filter reads ".png Files (*.png)|*.png", followed by the entry for all files.
    // The two default extensions match those two entries and are given without the dot; substr(1)
    // needs an extension that is not empty.
    const QString path = ws_.fileDialogs.askSaveTarget(
        fromCalcBytes(v->name) + extension, tr("Save %1").arg(calcPath(*v)),
        tr("%1 Files (*%1)|*%1|All Files (*)|*").arg(extension), {file.extension.substr(1), ""},
        nullptr,
        v->type == kTextVariableType ? FileDialogs::Folder::Texts
                                     : FileDialogs::Folder::Calculator);
    if (path.isEmpty())
        return;
    if (const auto error = replaceFile(pathOf(nativePath(path)), file.bytes)) {
        QMessageBox::critical(&window_, tr("File Error"),
                              tr("Error when saving the file\n%1").arg(shownPath(*error)));
        return;
    }
    status_->setText(tr("Saved %1 as %2.").arg(calcPath(*v), shownPath(nativePath(path))));
}

void CalculatorPane::saveScreenshot() {
    pane_.dock();
    const auto chosen = cable();
    if (!chosen)
        return;
    // The screen belongs to no listing, so the model comes from the settings and not from
    // listedModel_.
    const CalcModel m = model();
    ReceivedScreen shot;
    if (!exchange(tr("Receiving the screen..."),
                  [&] { shot = linkModule().receiveScreen(*chosen, m); }))
        return;
    if (!shot.result) {
        say(shot.result);
        return;
    }
    // Converted before the file dialog opens, so nobody has to name a picture that cannot be made.
    const auto png = screenPng(shot.screen);
    if (!png) {
        status_->setText(tr("The screen could not be made a picture."));
        return;
    }
    status_->setToolTip({});
    // Shown before the dialog, so the size received stays in the pane if the user cancels there.
    status_->setText(
        tr("Received the screen (%1x%2).").arg(shot.screen.width()).arg(shot.screen.height()));
    const QString path = ws_.fileDialogs.askSaveTarget(
        "screen.png", tr("Save the Calculator's Screen"), tr("PNG Pictures (*.png)|*.png"), {"png"},
        nullptr, FileDialogs::Folder::Any);
    if (path.isEmpty())
        return;
    if (const auto error = replaceFile(pathOf(nativePath(path)), *png)) {
        QMessageBox::critical(&window_, tr("File Error"),
                              tr("Error when saving the file\n%1").arg(shownPath(*error)));
        return;
    }
    status_->setText(tr("Saved the screen as %1.").arg(shownPath(nativePath(path))));
}

} // namespace drova
