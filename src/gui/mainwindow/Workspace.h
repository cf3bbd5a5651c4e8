#pragma once

#include <QString>

#include "core/document/AppState.h"

class QPlainTextEdit;
class QWidget;

namespace drova {

class Document;
class EditorSurface;
class FileDialogs;

// The main window's own displays, which commands keep current.
class MainWindowView {
public:
    virtual void UpdateTitle() = 0;
    virtual void UpdateCursorPos() = 0;
    // A passing note in the status bar.
    virtual void ShowNote(const QString& note) = 0;

protected:
    ~MainWindowView() = default;
};

// What the commands of every subsystem work on: the application state, the
// document, the editor that shows it and its surface, the main window (the parent of their dialogs)
// with its displays, and the file dialogs they share.
struct Workspace {
    AppState& state;
    Document& document;
    QPlainTextEdit& editor;
    EditorSurface& surface;
    QWidget& window;
    MainWindowView& view;
    FileDialogs& fileDialogs;
};

} // namespace drova
