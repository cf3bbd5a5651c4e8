/*
 * Checks the document as it is edited and shows what it finds in three places: underlines in the
 * editor, a count in the status bar and a list in a dock. Changes to the text, the file or the
 * pictures, and some caret moves, go through scheduleCheck(), which queues one check(). That fills
 * problems_, total_ and around_, from which show() redraws everything and showCount() only the
 * count. The list exists once buildPane() has run, so checks before that do without it.
 */
#include "gui/problems/ProblemsCommands.h"
#include "gui/shared/LinesAroundCaret.h"
#include "gui/shared/ObjectNames.h"
#include "gui/shared/StatusPanel.h"

#include "core/charset/CalcCharset.h"

#include "core/files/Paths.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/Document.h"
#include "gui/shared/RunCommand.h"
#include "gui/shared/StoredValues.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace drova {

namespace {

// Far larger than any calculator text: checking it would slow every key.
constexpr int kMaxCheckedChars = 1 << 20;
// What a large text's check takes around the caret: some variables' worth.
constexpr int kCheckedAroundCaret = 192 * 1024;
// Limits the rows and marks kept; total_ still counts what lies beyond it.
constexpr std::size_t kMaxProblems = 500;

QString placeText(const TextProblem& p) {
    return QStringLiteral("%1:%2: ").arg(p.line + 1).arg(p.column + 1) +
           QString::fromStdString(p.message);
}

} // namespace

ProblemsCommands::ProblemsCommands(Workspace& ws, QMainWindow& window)
    : ws_(ws), window_(window), count_(new QLabel(window.statusBar())) {
    count_->setObjectName(names::problemsPanel);
    makeStatusPanel(*count_);
    window.statusBar()->addPermanentWidget(count_);
    connect(&ws_.document, &Document::textChanged, this, &ProblemsCommands::scheduleCheck);
    connect(&ws_.document, &Document::fileChanged, this, &ProblemsCommands::scheduleCheck);
    connect(&ws_.document, &Document::picturesChanged, this, [this] {
        // Reset even if the place is the same, since the pictures in it may have changed and
        // earlier lookups no longer hold.
        pictures_.reset(ws_.document.picturePlace());
        scheduleCheck();
    });
    // In a large text the lines checked follow the caret once it nears their end.
    connect(&ws_.editor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const int line = ws_.editor.textCursor().blockNumber();
        const int margin = (around_.last - around_.first) / 4;
        const int lastLine = ws_.document.lineCount() - 1;
        if (!around_.whole && ((around_.first > 0 && line < around_.first + margin) ||
                               (around_.last < lastLine && line > around_.last - margin)))
            scheduleCheck();
    });
    scheduleCheck();
}

QDockWidget* ProblemsCommands::buildPane() {
    auto* dock = new QDockWidget(tr("Problems"), &window_);
    list_ = new QListWidget(dock);
    dock->setObjectName(names::problemsDock);
    list_->setObjectName(names::problemList);
    dock->setWidget(list_);
    dock->hide();
    window_.addDockWidget(Qt::BottomDockWidgetArea, dock);
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { runCommand([&] { goTo(list_->row(item)); }); });
    // Checks may have run before the list existed, so it starts with the problems already known.
    fillList();
    return dock;
}

void ProblemsCommands::toggle() {
    pane_.toggle();
    // Only the user's toggle is stored; setShown() leaves the setting alone, so readSettings()
    // does not write back what it read.
    StoredValues::setProblemsShown(paneShown());
}

void ProblemsCommands::setShown(bool shown) {
    pane_.setShown(shown);
}

void ProblemsCommands::readSettings() {
    setShown(StoredValues::problemsShown());
}

void ProblemsCommands::scheduleCheck() {
    if (scheduled_)
        return;
    // Several signals in one turn of the event loop lead to a single check. The flag is cleared
    // before check() runs, so a change made during it can queue another.
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        runCommand([&] { check(); });
    });
}

void ProblemsCommands::check() {
    // The former result is kept to tell at the end whether the list and the marks need rebuilding.
    const std::vector<TextProblem> before = std::move(problems_);
    const std::size_t totalBefore = total_;
    problems_.clear();
    total_ = 0;
    const Document& document = ws_.document;
    // Too large to check whole at every key: the lines around the caret.
    around_ = document.linesAround(ws_.editor.textCursor().blockNumber(), kCheckedAroundCaret);
    if (document.charactersOf(around_) > kMaxCheckedChars) {
        // With problems_ empty this clears the old list and marks. It must come before the label
        // is set, because show() ends in showCount(), which writes the same label.
        show(); // one line of megabytes
        count_->setText(tr("Not checked: the text is too large"));
        count_->setToolTip(tr("The caret's line alone is larger than the check takes."));
        return;
    }
    if (PicturePlace place = document.picturePlace(); !(place == pictures_.place()))
        pictures_.reset(std::move(place));
    const std::vector<std::string> lines = document.calcLines(around_);
    // A character without a code is shown as "?" in those bytes: named here.
    for (int line = around_.first; line <= around_.last; ++line) {
        const QString text = document.lineText(line);
        // i counts the text's characters and column the calculator's, which differ where one code
        // is written with several characters. positionOf() walks the line the same way to turn a
        // column back into a position.
        for (qsizetype i = 0, column = 0; i < text.size(); ++column) {
            const int n = calcCodeLength(text, i);
            if (!n)
                problems_.push_back(
                    {line, static_cast<int>(column), noCalcCodeMessage(codePointAt(text, i))});
            i += n ? n : uncodedLength(text, i);
        }
    }
    std::size_t found = 0;
    auto text = findProblems(
        lines,
        pictures_.place().empty() ? PictureExists{} : PictureExists([this](std::string_view path) {
            return pictures_.find(path) != nullptr;
        }),
        kMaxProblems, &found);
    // findProblems() saw only the lines passed to it and numbers them from 0.
    for (TextProblem& p : text)
        p.line += around_.first;
    // Where the lines checked pass the size is not where the text does; a
    // text this large goes to the calculator in parts, as Export offers.
    if (!around_.whole)
        std::erase_if(text, [](const TextProblem& p) { return p.overSize; });
    total_ = problems_.size() + found;
    // The text being over the size stays first: it keeps the text from the calculator.
    const bool sizeFirst = !text.empty() && text.front().overSize;
    // The size problem is left out of the sort and put in front afterwards, so cutting the list to
    // kMaxProblems cannot drop it.
    problems_.insert(problems_.end(), text.begin() + (sizeFirst ? 1 : 0), text.end());
    std::stable_sort(problems_.begin(), problems_.end(), [](const auto& a, const auto& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    if (sizeFirst)
        problems_.insert(problems_.begin(), text.front());
    if (problems_.size() > kMaxProblems)
        problems_.resize(kMaxProblems);
    // With 620 problems found, 500 are kept and one more row tells of the other 120, which makes
    // 501 rows.
    const int rows = static_cast<int>(problems_.size()) + (total_ > problems_.size() ? 1 : 0);
    // The count is refreshed even when the problems are the same, since the range of lines it
    // names may have moved.
    if (problems_ != before || total_ != totalBefore || (list_ && list_->count() != rows))
        show(); // the same problems keep their list and marks
    else
        showCount();
}

void ProblemsCommands::show() {
    fillList();
    QList<QTextEdit::ExtraSelection> marks;
    for (const TextProblem& p : problems_) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = ws_.editor.textCursor();
        mark.cursor.setPosition(positionOf(p.line, p.column));
        mark.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 2);
        mark.format.setUnderlineStyle(QTextCharFormat::DotLine);
        mark.format.setUnderlineColor(QColor(230, 120, 0));
        marks << mark;
    }
    ws_.editor.setExtraSelections(marks);
    showCount();
}

void ProblemsCommands::fillList() {
    if (!list_)
        return;
    list_->clear();
    for (const TextProblem& p : problems_)
        list_->addItem(placeText(p));
    // Never cut off silently.
    if (total_ > problems_.size()) {
        auto* more = new QListWidgetItem(
            tr("... and %n more problem(s)", nullptr, static_cast<int>(total_ - problems_.size())),
            list_);
        // Enabled but not selectable, as it stands for no single problem. Its row equals
        // problems_.size(), which goTo() ignores.
        more->setFlags(Qt::ItemIsEnabled);
    }
}

void ProblemsCommands::showCount() {
    if (!around_.whole) {
        const QString lines = tr("lines %1-%2").arg(around_.first + 1).arg(around_.last + 1);
        count_->setText(
            problems_.empty()
                ? tr("No problems in %1").arg(lines)
                : tr("%n problem(s) in %1", nullptr, static_cast<int>(total_)).arg(lines));
        count_->setToolTip(tr("The text is too large to check whole at every key: the lines "
                              "around the caret are checked, and follow it."));
        return;
    }
    count_->setToolTip({});
    count_->setText(problems_.empty() ? tr("No problems")
                                      : tr("%n problem(s)", nullptr, static_cast<int>(total_)));
}

int ProblemsCommands::positionOf(int line, int column) const {
    const int start = ws_.document.lineStart(line);
    if (start < 0)
        return 0;
    const QString text = ws_.document.lineText(line);
    qsizetype i = 0;
    // If the line starts with a code written in three characters, column 1 lies at the line's
    // start plus 3. A column past the end stops at the line's end.
    for (int c = 0; c < column && i < text.size(); ++c) {
        const int n = calcCodeLength(text, i);
        i += n ? n : uncodedLength(text, i);
    }
    return start + static_cast<int>(i);
}

void ProblemsCommands::goTo(int index) {
    // Rows match the indexes of problems_, so a row outside it has no place to go to.
    if (index < 0 || index >= static_cast<int>(problems_.size()))
        return;
    QTextCursor caret = ws_.editor.textCursor();
    caret.setPosition(positionOf(problems_[index].line, problems_[index].column));
    ws_.editor.setTextCursor(caret);
    // In the middle of the view: with wrapped lines, merely "visible" can
    // leave it under the bottom edge.
    ws_.editor.centerCursor();
    ws_.editor.setFocus();
}

} // namespace drova
