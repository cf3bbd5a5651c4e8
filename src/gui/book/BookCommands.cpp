#include "gui/book/BookCommands.h"
#include "gui/mainwindow/ObjectNames.h"

#include "core/book/BookImport.h"
#include "core/calculator/CalcNames.h"
#include "core/document/LineBreaks.h"
#include "core/files/Paths.h"
#include "gui/book/BookModule.h"
#include "gui/mainwindow/BusyCursor.h"
#include "gui/mainwindow/CalcText.h"
#include "gui/mainwindow/Document.h"
#include "gui/mainwindow/FileCommands.h"
#include "gui/mainwindow/FileDialogs.h"
#include "gui/mainwindow/NativePath.h"
#include "gui/mainwindow/RunCommand.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>

namespace drova {

BookCommands::BookCommands(Workspace& ws, QMainWindow& window, FileCommands& files)
    : ws_(ws), window_(window), files_(files) {
    // Another text in the editor: the pane was this book's.
    connect(&ws_.document, &Document::fileChanged, this, [this] {
        if (dock_ && !ws_.document.isBook())
            dock_->hide();
    });
}

// Made on the first book: start-up does not pay for a pane most runs never show.
void BookCommands::createPane() {
    dock_ = new QDockWidget(tr("Book"), &window_);
    chapters_ = new QListWidget;
    report_ = new QPlainTextEdit;
    dock_->setObjectName(names::BookDock);
    chapters_->setObjectName(names::chapterList);
    report_->setObjectName(names::importReport);
    report_->setReadOnly(true);
    auto* split = new QSplitter(Qt::Horizontal, dock_);
    split->addWidget(chapters_);
    split->addWidget(report_);
    dock_->setWidget(split);
    dock_->hide();
    window_.addDockWidget(Qt::BottomDockWidgetArea, dock_); // the text keeps its width
    connect(chapters_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        runCommand([&] { goToChapter(chapters_->row(item)); });
    });
}

void BookCommands::importBook() {
    if (!files_.querySave())
        return;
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

void BookCommands::importFile(const QString& path) {
    BookImportResult read;
    {
        const BusyCursor busy;
        read = bookModule().importBook(pathOf(nativePath(path)), {}); // throws when not loaded
    }
    if (!read.book) {
        QMessageBox::critical(&ws_.window, tr("Import Book"), QString::fromStdString(read.error));
        return;
    }
    show(*read.book, path);
}

void BookCommands::show(const ImportedBook& book, const QString& path) {
    ws_.document.setText(fromCalcBytes(joinLines(book.text.lines, "\n")));
    ws_.document.setEncoding({});
    const QFileInfo file(path);
    ws_.document.setFile({}, true, proposedNameOfFile(file.completeBaseName().toStdString()).name,
                         nativePath(file.absolutePath()));
    ws_.document.setBook(true);
    if (!dock_)
        createPane();
    chapters_->clear();
    chapterLines_.clear();
    for (const ChapterStart& chapter : book.text.chapters) {
        chapters_->addItem(fromCalcBytes(chapter.title));
        chapterLines_.push_back(static_cast<int>(chapter.line));
    }
    report_->setPlainText(QString::fromStdString(book.report));
    if (dock_->isHidden()) { // a quarter of the window: the text stays the larger
        dock_->show();
        window_.resizeDocks({dock_}, {window_.height() / 4}, Qt::Vertical);
    }
    ws_.view.showNote(tr("Imported %1: %n chapter(s), %2 lines", nullptr,
                         static_cast<int>(book.text.chapters.size()))
                          .arg(file.fileName())
                          .arg(book.text.lines.size()));
}

void BookCommands::goToChapter(int row) {
    if (row < 0 || row >= static_cast<int>(chapterLines_.size()))
        return;
    const QTextBlock block = ws_.document.textDocument().findBlockByNumber(chapterLines_[row]);
    if (!block.isValid())
        return; // the text has lost that line since
    QTextCursor cursor(block);
    ws_.editor.setTextCursor(cursor);
    ws_.editor.centerCursor();
    ws_.editor.setFocus();
}

} // namespace drova
