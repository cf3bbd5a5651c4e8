#pragma once

#include "gui/mainwindow/Workspace.h"

#include <QObject>

class QDockWidget;
class QListWidget;
class QMainWindow;
class QTreeWidget;

namespace drova {

class FileCommands;
struct ImportedBook;

// File, Import Book: an e-book, a web page, Markdown or a plain-text book
// read by the core's importers and opened as a new untitled text; the Book
// pane lists its chapters (activate one to go there) and the import's
// report: what was read and left out, and each character written otherwise,
// what it became and how often, grouped.
class BookCommands : public QObject {
    Q_OBJECT
public:
    BookCommands(Workspace& ws, QMainWindow& window, FileCommands& files);

    void importBook();
    void importFile(const QString& path);

private:
    void createPane();
    void show(const ImportedBook& book, const QString& path);
    void fillReport(const ImportedBook& book);
    void goToChapter(int row);

    Workspace& ws_;
    QMainWindow& window_;
    FileCommands& files_;
    QDockWidget* dock_ = nullptr;
    QListWidget* chapters_ = nullptr;
    QTreeWidget* report_ = nullptr;
    std::vector<int> chapterLines_;
};

} // namespace drova
