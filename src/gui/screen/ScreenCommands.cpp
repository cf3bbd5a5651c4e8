#include "gui/screen/ScreenCommands.h"
#include "core/files/Paths.h"
#include "gui/shared/Document.h"
#include "gui/shared/LinesAroundCaret.h"

#include "core/export/SplitText.h"
#include "core/varfile/TextVariableImage.h"
#include "gui/screen/ScreenDock.h"
#include "gui/screen/ScreenView.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/RunCommand.h"
#include "gui/shared/ScreenImage.h"
#include "gui/shared/StoredValues.h"

#include <QAction>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace drova {

namespace {

// Far more than a calculator text (65,445 bytes): beyond this the pane says
// so rather than holding a layout of a file that can never be sent.
constexpr int kMaxPreviewChars = 1 << 20;
// What a large text's preview lays out around the caret: some variables' worth.
constexpr int kPreviewAroundCaret = 192 * 1024;

// Lines as the calculator gets them (export trims every line).
std::vector<std::string> trimmed(std::vector<std::string> lines) {
    for (std::string& line : lines)
        line = std::string(trimForCalculator(line));
    return lines;
}

} // namespace

ScreenCommands::ScreenCommands(Workspace& ws, QMainWindow& window)
    : ws_(ws), window_(window), layout_(screenSizeOf(CalcModel::TI92)) {
    layout_.setPictures([this](std::string_view path) { return pictures_.find(path); });
    connect(&ws_.document, &Document::textChanged, this, &ScreenCommands::documentChanged);
    connect(&ws_.document, &Document::picturesChanged, this, [this] {
        lookForPictures();
        scheduleRefresh();
    });
    connect(&ws_.editor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        followCaret_ = true;
        scheduleRefresh();
    });
}

ScreenCommands::~ScreenCommands() = default;

void ScreenCommands::build() {
    if (dock_)
        return;
    dock_ = new ScreenDock(&window_);
    dock_->setModel(model_);
    dock_->setZoom(zoom_);
    dock_->hide();
    window_.addDockWidget(Qt::RightDockWidgetArea, dock_);
    connect(dock_, &ScreenDock::modelChosen, this,
            [this](CalcModel model) { runCommand([&] { setModel(model); }); });
    connect(dock_, &ScreenDock::zoomChosen, this, [this](int zoom) {
        runCommand([&] {
            zoom_ = zoom;
            StoredValues::setScreenZoom(zoom);
        });
    });
    connect(dock_, &ScreenDock::pageStepRequested, this, [this](int step) {
        followCaret_ = false;
        runCommand([&] { showPage(std::clamp(page_ + step, 0, layout_.pageCount() - 1)); });
    });
    connect(dock_, &ScreenDock::visibilityChosen, this, [this](bool shown) {
        runCommand([&] {
            setShown(shown);
            StoredValues::setScreenShown(shown);
        });
    });
}

bool ScreenCommands::paneShown() const {
    return dock_ && !dock_->isHidden();
}

void ScreenCommands::toggle() {
    const bool show = !paneShown();
    setShown(show);
    if (show && !window_.isMaximized() && !window_.isFullScreen())
        growForPane();
    StoredValues::setScreenShown(show);
}

// The editor keeps its width: the window grows by the pane, as far as the
// screen lets it (the pane takes the rest from the editor), and moves left
// where it would leave the screen. Hiding the pane gives both back.
void ScreenCommands::growForPane() {
    const QRect room = window_.screen()->availableGeometry();
    const int frame = window_.frameGeometry().width() - window_.width();
    const int before = window_.width();
    const int wider =
        std::max(before, std::min(before + dock_->sizeHint().width(), room.width() - frame));
    window_.resize(wider, window_.height());
    const int overflow = window_.x() + wider + frame - (room.x() + room.width());
    const int x = window_.x();
    if (overflow > 0)
        window_.move(std::max(room.x(), x - overflow), window_.y());
    grownBy_ = wider - before;
    movedBy_ = x - std::max(room.x(), overflow > 0 ? x - overflow : x);
}

void ScreenCommands::giveBackRoom() {
    if ((grownBy_ == 0 && movedBy_ == 0) || window_.isMaximized() || window_.isFullScreen()) {
        grownBy_ = movedBy_ = 0;
        return;
    }
    window_.resize(std::max(window_.minimumWidth(), window_.width() - grownBy_), window_.height());
    window_.move(window_.x() + movedBy_, window_.y());
    grownBy_ = movedBy_ = 0;
}

// A pane shown again at start-up must not squeeze the editor below 40
// columns: once the window is laid out, it grows to hold both within the
// screen, or the pane yields (and shows at the next start where there is room).
void ScreenCommands::showRestored() {
    setShown(true);
    QTimer::singleShot(0, this, [this] { runCommand([&] { makeRoomForEditor(); }); });
}

int ScreenCommands::fortyColumns() const {
    return 40 * QFontMetrics(ws_.editor.font()).horizontalAdvance(QLatin1Char('M')) +
           ws_.editor.verticalScrollBar()->sizeHint().width() + 2 * ws_.editor.frameWidth();
}

void ScreenCommands::makeRoomForEditor() {
    const int missing = fortyColumns() - ws_.editor.width();
    if (!paneShown() || missing <= 0 || window_.isMaximized() || window_.isFullScreen())
        return;
    const QRect room = window_.screen()->availableGeometry();
    const int frame = window_.frameGeometry().width() - window_.width();
    if (window_.width() + missing > room.width() - frame) {
        setShown(false); // no room on this screen: the pane yields
        return;
    }
    window_.resize(window_.width() + missing, window_.height());
    const int overflow = window_.x() + window_.width() + frame - (room.x() + room.width());
    if (overflow > 0)
        window_.move(std::max(room.x(), window_.x() - overflow), window_.y());
}

void ScreenCommands::setShown(bool shown) {
    build();
    if (toggle_)
        toggle_->setChecked(shown);
    if (shown == paneShown())
        return;
    dock_->setVisible(shown);
    if (!shown)
        giveBackRoom();
    if (shown) {
        // Hidden, the pane follows nothing; shown, it reads the text anew and
        // looks for pictures again, which may have been added meanwhile.
        linesStale_ = true;
        lookForPictures();
        followCaret_ = true;
        refresh();
    }
}

void ScreenCommands::setModel(CalcModel model) {
    model_ = model;
    if (dock_)
        dock_->setModel(model);
    layout_.setSize(screenSizeOf(model));
    // An image beside the text is drawn as that model's picture of it.
    pictures_.setScreen(screenSizeOf(model).width, screenSizeOf(model).height);
    layout_.clear();
    StoredValues::setScreenModel(optionNameOf(model));
    followCaret_ = true;
    scheduleRefresh();
}

void ScreenCommands::readSettings() {
    model_ = modelFromOptionName(StoredValues::screenModel()).value_or(CalcModel::TI92);
    layout_.setSize(screenSizeOf(model_));
    pictures_.setScreen(screenSizeOf(model_).width, screenSizeOf(model_).height);
    zoom_ = std::clamp(StoredValues::screenZoom().value_or(2), ScreenDock::kMinZoom,
                       ScreenDock::kMaxZoom);
    if (dock_) {
        dock_->setModel(model_);
        dock_->setZoom(zoom_);
    }
    if (StoredValues::screenShown())
        showRestored();
}

// Keeps the calculator's copy of the lines in step with the editor, touching
// only the blocks the change covers.
void ScreenCommands::documentChanged(int position, int /*removed*/, int added) {
    if (!paneShown()) {
        linesStale_ = true;
        return;
    }
    followCaret_ = true;
    scheduleRefresh();
    if (linesStale_)
        return;
    const Document& document = ws_.document;
    const int end = std::min(position + added, document.characterCount() - 1);
    const int first = document.lineAt(position);
    const int lastNew = document.lineAt(end);
    const int lastOld = lastNew - (document.lineCount() - static_cast<int>(lines_.size()));
    if (first < 0 || lastNew < first || lastOld < first - 1 ||
        lastOld >= static_cast<int>(lines_.size())) {
        linesStale_ = true;
        return;
    }
    const std::vector<std::string> changed = trimmed(document.calcLines({first, lastNew, false}));
    lines_.erase(lines_.begin() + first, lines_.begin() + lastOld + 1);
    lines_.insert(lines_.begin() + first, changed.begin(), changed.end());
}

void ScreenCommands::rebuildLines() {
    lines_ = trimmed(ws_.document.calcLines());
    linesStale_ = false;
}

// Edits are gathered and shown once the key press is done, so a paste or a
// replace-all lays out once.
void ScreenCommands::scheduleRefresh() {
    if (!paneShown() || refreshPending_)
        return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshPending_ = false;
            runCommand([this] { refresh(); });
        },
        Qt::QueuedConnection);
}

void ScreenCommands::refresh() {
    if (!paneShown())
        return;
    if (!(picturePlace() == pictures_.place()))
        lookForPictures();
    const Document& document = ws_.document;
    if (document.characterCount() > kMaxPreviewChars) {
        // Too large to lay out whole at every key: the pages of the lines
        // around the caret, laid out from the first of them.
        around_ = document.linesAround(ws_.editor.textCursor().blockNumber(), kPreviewAroundCaret);
        if (document.charactersOf(around_) >
            kMaxPreviewChars) { // one line of megabytes: no pages to show
            lines_.clear();
            layout_.update(lines_);
            dock_->view()->setImage(screenImage(layout_.renderPage(0)));
            dock_->showTooLarge();
            return;
        }
        lines_ = trimmed(document.calcLines(around_));
        linesStale_ = true; // the whole text's lines are not kept
        layout_.update(lines_);
        partStarts_.clear();
        if (followCaret_)
            followCaret();
        showPage(std::clamp(page_, 0, layout_.pageCount() - 1));
        return;
    }
    around_ = {};
    if (linesStale_)
        rebuildLines();
    layout_.update(lines_);
    findPartStarts();
    if (followCaret_)
        followCaret();
    showPage(std::clamp(page_, 0, layout_.pageCount() - 1));
}

void ScreenCommands::followCaret() {
    const QTextCursor caret = ws_.editor.textCursor();
    const int line = caret.blockNumber();
    const std::string whole = ws_.document.calcLine(line);
    const std::string before =
        toCalcBytes(ws_.document.lineText(line).left(caret.positionInBlock()));
    const std::string_view trimmed = trimForCalculator(whole);
    const auto leading = static_cast<int>(trimmed.data() - whole.data());
    const int column = std::max(0, static_cast<int>(before.size()) - leading);
    page_ = layout_.placeOf(std::max(0, line - around_.first), column).page;
}

void ScreenCommands::showPage(int page) {
    page_ = page;
    dock_->view()->setImage(screenImage(layout_.renderPage(page)));
    if (!around_.whole)
        return dock_->showPageOfPart(page, layout_.pageCount(), around_.first + 1,
                                     around_.last + 1);
    // The part the page belongs to, when the text goes to the calculator in parts.
    const auto after = std::upper_bound(partStarts_.begin(), partStarts_.end(), page);
    const int part = static_cast<int>(after - partStarts_.begin());
    dock_->showPage(page, layout_.pageCount(), part, static_cast<int>(partStarts_.size()),
                    part > 1 && partStarts_[static_cast<std::size_t>(part - 1)] == page);
}

// A text too large for one variable is exported in parts: where each starts,
// cut as the export cuts it, from the layout the preview has made.
void ScreenCommands::findPartStarts() {
    partStarts_.clear();
    if (!needsParts(lines_))
        return;
    SplitOptions options;
    options.startsPage = [this](std::size_t line) {
        return layout_.lineStart(static_cast<int>(line)).y == 0;
    };
    try {
        for (const TextPart& part : splitText(lines_, options))
            partStarts_.push_back(layout_.placeOf(part.firstLine, part.firstColumn).page);
    } catch (const NulCharacterError&) {
        partStarts_.clear(); // not exported at all
    }
}

// Pictures are found anew, and the lines that showed them are laid out again.
void ScreenCommands::lookForPictures() {
    pictures_.reset(picturePlace());
    layout_.clear();
}

PicturePlace ScreenCommands::picturePlace() const {
    return ws_.document.picturePlace();
}

} // namespace drova
