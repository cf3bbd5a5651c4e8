#pragma once

#include <QString>

#include "core/document/CaretRecord.h"
#include "core/document/FindStep.h"
#include "gui/shared/RunPaths.h"

class QPlainTextEdit;
class QWidget;

namespace drova {

class Document;
class EditorSurface;
class FileDialogs;

// The main window's own displays, which commands keep current.
class MainWindowView {
public:
    virtual void updateTitle() = 0;
    virtual void updateCursorPos() = 0;
    // A passing note in the status bar.
    virtual void showNote(const QString& note) = 0;

protected:
    ~MainWindowView() = default;
};

// What the commands of every subsystem work on: the recorded caret, the find's
// progress and the run's paths, the document, the editor that shows it and its surface, the main
// window (the parent of their dialogs) with its displays, and the file dialogs they share.
struct Workspace {
    CaretRecord& caret;
    FindProgress& find;
    RunPaths& paths;
    Document& document;
    QPlainTextEdit& editor;
    EditorSurface& surface;
    QWidget& window;
    MainWindowView& view;
    FileDialogs& fileDialogs;
};

} // namespace drova
