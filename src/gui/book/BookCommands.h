#pragma once

#include "gui/shared/Workspace.h"

#include <QObject>

#include <functional>

class QDockWidget;
class QListWidget;
class QMainWindow;
class QTreeWidget;

namespace drova {

struct ImportedBook;

// File, Import Book: an e-book, a web page, Markdown or a plain-text book
// read by the core's importers and opened as a new untitled text; the Book
// pane lists its chapters (activate one to go there) and the import's
// report: what was read and left out, and each character written otherwise,
// what it became and how often, grouped.
class BookCommands : public QObject {
    Q_OBJECT
public:
    // `mayReplaceText` asks about unsaved changes, as New and Open do.
    BookCommands(Workspace& ws, QMainWindow& window, std::function<bool()> mayReplaceText);

    void importBook();
    void importFile(const QString& path);

private:
    void createPane();
    void show(const ImportedBook& book, const QString& path);
    void fillReport(const ImportedBook& book);
    void goToChapter(int row);

    Workspace& ws_;
    QMainWindow& window_;
    std::function<bool()> mayReplaceText_;
    QDockWidget* dock_ = nullptr;
    QListWidget* chapters_ = nullptr;
    QTreeWidget* report_ = nullptr;
    std::vector<int> chapterLines_;
};

} // namespace drova
