/*
 * Imports a book into the editor and shows its chapters and an import report in a dock pane.
 * Control runs from the file question through a read on another thread to show(), which replaces
 * the document and then fills the pane. A cancelled or failed read returns before show(), so the
 * document keeps its text. The pane is made at the first book and reused, so dock_ and its widgets
 * are null until then. The chapter list and chapterLines_ are filled in step, and activating a row
 * relies on that to find its line.
 */
#include "gui/book/BookCommands.h"
#include "gui/shared/ObjectNames.h"

#include "core/book/BookImport.h"
#include "core/calculator/CalcNames.h"
#include "core/charset/CalcCharset.h"
#include "core/document/LineBreaks.h"
#include "core/files/Paths.h"
#include "gui/book/BookModule.h"
#include "gui/shared/BusyCursor.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/Document.h"
#include "gui/shared/FileDialogs.h"
#include "gui/shared/NativePath.h"
#include "gui/shared/OffThread.h"
#include "gui/shared/RunCommand.h"
#include "gui/shared/StoredValues.h"

#include "core/screen/ScreenLayout.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSplitter>
#include <QTreeWidget>

#include <algorithm>

namespace drova {

BookCommands::BookCommands(Workspace& ws, QMainWindow& window, std::function<bool()> mayReplaceText)
    : ws_(ws), window_(window), mayReplaceText_(std::move(mayReplaceText)) {
    // Another text in the editor: the pane was this book's.
    connect(&ws_.document, &Document::fileChanged, this, [this] {
        // fileChanged can arrive before any book was imported, when there is no pane to hide.
        if (dock_ && !ws_.document.isBook())
            dock_->hide();
    });
}

// Made on the first book: start-up does not pay for a pane most runs never show.
void BookCommands::createPane() {
    dock_ = new QDockWidget(tr("Book"), &window_);
    chapters_ = new QListWidget;
    report_ = new QTreeWidget;
    dock_->setObjectName(names::bookDock);
    chapters_->setObjectName(names::chapterList);
    report_->setObjectName(names::importReport);
    report_->setColumnCount(3);
    report_->setHeaderLabels({tr("Character"), tr("Written as"), tr("Times")});
    report_->setRootIsDecorated(true);
    report_->setUniformRowHeights(true);
    report_->setWordWrap(false);
    auto* split = new QSplitter(Qt::Horizontal, dock_);
    split->addWidget(chapters_);
    split->addWidget(report_);
    split->setStretchFactor(1, 2); // the report's rows are the wider
    dock_->setWidget(split);
    // Room for the chapters and a few report rows, whatever the window's height.
    split->setMinimumHeight(report_->fontMetrics().height() * 8);
    // Starts hidden, which is also how show() knows that the pane still has to be given its
    // height.
    dock_->hide();
    window_.addDockWidget(Qt::BottomDockWidgetArea, dock_); // the text keeps its width
    connect(chapters_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        runCommand([&] { goToChapter(chapters_->row(item)); });
    });
}

void BookCommands::importBook() {
    // The question about the present text comes before the file dialog, so a refusal ends the
    // command at once. importFile() does not ask it; a caller that goes there directly has to have
    // settled it already.
    if (!mayReplaceText_())
        return;
    // Labels and patterns alternate, parted by bars, and the patterns of one label by semicolons.
    // A new book extension belongs in the first pair as well as in its own.
    const QString path = ws_.fileDialogs.askOpen(
        "", tr("Import Book"),
        "Books (*.epub *.html *.htm *.xhtml *.md *.markdown *.txt *.text)|"
        "*.epub;*.html;*.htm;*.xhtml;*.md;*.markdown;*.txt;*.text|"
        "E-books (*.epub)|*.epub|Web Pages (*.html *.htm *.xhtml)|*.html;*.htm;*.xhtml|"
        "Markdown (*.md *.markdown)|*.md;*.markdown|All Files (*)|*",
        FileDialogs::Folder::Texts);
    if (!path.isEmpty())
        importFile(path);
}

// Read on a thread of its own, the window drawn and a Cancel at hand: a
// large book takes seconds.
void BookCommands::importFile(const QString& path) {
    // Fetched before the progress bar and the flag are set up, so a module that cannot be loaded
    // ends the import with nothing shown or changed.
    const BookEntryPoints& module = bookModule(); // throws when it cannot be loaded
    // Minimum and maximum both 0 make Qt show a bar that moves without a percentage, as the length
    // of the work is not known.
    QProgressDialog bar(tr("Reading \"%1\"...").arg(QFileInfo(path).fileName()), tr("Cancel"), 0, 0,
                        &ws_.window);
    bar.setObjectName(names::bookProgress);
    bar.setWindowTitle(tr("Import Book"));
    bar.setWindowModality(Qt::WindowModal);
    bar.setMinimumDuration(500); // a small book is read before the bar would show
    bar.setAutoClose(false);
    bar.setAutoReset(false);
    // Set here by the Cancel button and handed to the import by pointer, so it has to outlive the
    // read.
    CancelFlag cancel{false};
    QObject::connect(&bar, &QProgressDialog::canceled, [&] { cancel = true; });
    BookImportOptions options;
    options.cancel = &cancel;
    // Its pictures as the calculator the screen pane shows will hold them.
    const ScreenSize screen =
        screenSizeOf(modelFromOptionName(StoredValues::screenModel()).value_or(CalcModel::TI92));
    // A stored option that names no model gives the size of the TI-92's screen.
    options.pictureWidth = screen.width;
    options.pictureHeight = screen.height;
    const std::filesystem::path file = pathOf(nativePath(path));
    BookImportResult read;
    {
        // The inner block ends the busy cursor before the message box or the note below appears.
        const BusyCursor busy;
        // The work uses read, module, file and options by reference, all belonging to this call,
        // so runOffThread() may return only once the work has ended.
        runOffThread([&] { read = module.importBook(file, options); });
    }
    bar.hide();
    // Looked at before the missing book, so that a cancelled read gets a short note and not an
    // error box.
    if (read.cancelled) {
        ws_.view.showNote(tr("Import of %1 cancelled").arg(QFileInfo(path).fileName()));
        return;
    }
    if (!read.book) {
        QMessageBox::critical(&ws_.window, tr("Import Book"), QString::fromStdString(read.error));
        return;
    }
    show(*read.book, path);
}

// The document is set up first and the pane after it, since the pane's fileChanged handler hides
// it as long as isBook() is false.
void BookCommands::show(const ImportedBook& book, const QString& path) {
    ws_.document.setText(fromCalcBytes(joinLines(book.text.lines, "\n")));
    ws_.document.setEncoding({});
    // The proposed name starts from the file name without its last extension: "my.novel.epub"
    // hands "my.novel" to proposedNameOfFile().
    const QFileInfo file(path);
    ws_.document.setFile({}, true, proposedNameOfFile(file.completeBaseName().toStdString()).name,
                         nativePath(file.absolutePath()));
    ws_.document.setBook(true);
    // Held until the text is saved, when they go beside it.
    ws_.document.holdPictures(heldImagesOf(book.pictures));
    if (!dock_)
        createPane();
    // Both are emptied and filled together: row n of the list belongs to entry n of chapterLines_,
    // the line where that chapter starts. Sorting or filtering one without the other would send
    // goToChapter() to the wrong place.
    chapters_->clear();
    chapterLines_.clear();
    for (const ChapterStart& chapter : book.text.chapters) {
        chapters_->addItem(fromCalcBytes(chapter.title));
        chapterLines_.push_back(static_cast<int>(chapter.line));
    }
    fillReport(book);
    // Only a hidden pane is sized, so a second import keeps the height the user gave a pane still
    // open. In a window 800 high it gets 200.
    if (dock_->isHidden()) { // a quarter of the window: the text stays the larger
        dock_->show();
        window_.resizeDocks({dock_}, {window_.height() / 4}, Qt::Vertical);
    }
    ws_.view.showNote(tr("Imported %1: %n chapter(s), %2 lines", nullptr,
                         static_cast<int>(book.text.chapters.size()))
                          .arg(file.fileName())
                          .arg(book.text.lines.size()));
}

namespace {

// For the core's messages and names, which are UTF-8. Book text, chapter titles and picture names
// are in the calculator's bytes and go through fromCalcBytes() instead; the two are not
// interchangeable.
QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Rebuilds the report from nothing: first a branch of facts about the book, then one branch for
// each way in which characters were changed.
void BookCommands::fillReport(const ImportedBook& book) {
    report_->clear();
    // What was read, and what was left out: one row each.
    auto* read = new QTreeWidgetItem(report_, {tr("The book")});
    QStringList facts;
    if (book.encoding)
        facts << tr("Read as %1").arg(utf8(bookEncodingName(*book.encoding)));
    facts << tr("%n chapter(s), %1 lines", nullptr, static_cast<int>(book.text.chapters.size()))
                 .arg(book.text.lines.size());
    for (const std::string& warning : book.warnings)
        facts << utf8(warning);
    for (const std::string& note : book.notes)
        facts << utf8(note);
    if (!book.pictures.empty()) {
        QStringList each;
        for (const BookPicture& p : book.pictures)
            each << tr("%1 (%2x%3)")
                        .arg(fromCalcBytes(p.name))
                        .arg(p.picture.width())
                        .arg(p.picture.height());
        facts << tr("%n picture(s), saved beside the text: %1", nullptr,
                    static_cast<int>(book.pictures.size()))
                     .arg(each.join(", "));
    }
    for (const std::string& leftOut : book.picturesLeftOut)
        facts << tr("Picture left out: %1").arg(utf8(leftOut));
    if (book.text.report.signsSpaced)
        facts << tr("\"#\" or \"&\" followed by a space so that the calculator shows it: %1")
                     .arg(book.text.report.signsSpaced);
    // The facts are sentences, so each spans the three columns. Rows do not wrap, and the tooltip
    // holds the whole text when the pane is too narrow for it.
    for (const QString& fact : facts) {
        auto* row = new QTreeWidgetItem(read, {fact});
        row->setFirstColumnSpanned(true);
        row->setToolTip(0, fact);
    }
    // Spanning and expanding are kept by the tree, not by the item, so they work only because the
    // item was created inside report_.
    read->setFirstColumnSpanned(true);
    read->setExpanded(true);
    // Each character written otherwise, grouped by how, most frequent first.
    const struct {
        // Compared with the "how" stored in each change, so the spelling has to match exactly;
        // only the title is translated and shown. A change with any other "how" appears in no
        // group.
        const char* how;
        QString title;
    } groups[] = {
        {"fallback", tr("Written with a character that reads the same")},
        {"transliterated", tr("Spelled in the calculator's letters")},
        {"left out", tr("Left out: the calculator has nothing like them")},
    };
    for (const auto& group : groups) {
        // The pointers lead into the book's own report, so the rows are good only while the book
        // lives; the tree items below copy what they show.
        std::vector<std::pair<char32_t, const CharReport::Change*>> rows;
        for (const auto& [c, change] : book.text.report.changes)
            if (change.how == group.how)
                rows.emplace_back(c, &change);
        if (rows.empty())
            continue;
        // Stable, so characters with equal counts keep the order of the report: counts of 3, 7 and
        // 3 come out as 7, 3, 3 with the two threes in their first order.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.second->count > b.second->count;
        });
        // The heading counts occurrences, not different characters: rows of 7, 3 and 3 give 13.
        int times = 0;
        for (const auto& row : rows)
            times += row.second->count;
        auto* parent = new QTreeWidgetItem(report_, {tr("%1 (%2)").arg(group.title).arg(times)});
        parent->setFirstColumnSpanned(true);
        for (const auto& [c, change] : rows) {
            // A character above U+FFFF becomes two QChars here, which a single QChar could not
            // hold.
            const QString character = QString::fromUcs4(&c, 1);
            const QString became =
                change->became.empty() ? tr("(nothing)") : fromCalcBytes(change->became);
            auto* item =
                new QTreeWidgetItem(parent, {character, became, QString::number(change->count)});
            // The name helps with characters that look alike or show as blank, such as the various
            // spaces and dashes.
            const QString name = utf8(characterName(c));
            item->setToolTip(0, name);
            item->setToolTip(1, name);
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        }
        parent->setExpanded(true);
    }
    // The last column is left out, as a tree's header stretches it over the remaining width by
    // default.
    for (int column = 0; column < 2; ++column)
        report_->resizeColumnToContents(column);
}

void BookCommands::goToChapter(int row) {
    // Covers a row of -1, which QListWidget gives for an item it does not hold, and any row past
    // the recorded chapters.
    if (row < 0 || row >= static_cast<int>(chapterLines_.size()))
        return;
    const int start = ws_.document.lineStart(chapterLines_[row]);
    if (start < 0)
        return; // the text has lost that line since
    // textCursor() gives a copy, so moving it does nothing in the editor until it is set back.
    QTextCursor cursor = ws_.editor.textCursor();
    cursor.setPosition(start);
    ws_.editor.setTextCursor(cursor);
    ws_.editor.centerCursor();
    // Activating a row leaves the keyboard in the list; this hands it to the text.
    ws_.editor.setFocus();
}

} // namespace drova
