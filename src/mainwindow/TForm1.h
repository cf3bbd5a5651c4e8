#pragma once

#include "AppState.h"
#include "QtEditorSurface.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace drova {

class FindTextDialog;

// The main window: the editor, its menus, toolbar and status bar, and the
// document, edit and find commands.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Radirizori Varov Uderiv";

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    AppState& state() { return state_; }
    QPlainTextEdit* editor() const { return Editor; }
    EditorSurface& surface() { return surface_; }
    QMenu* editMenu() const { return EditMenu; }
    // Created at first use: a file dialog costs more to build than the whole window.
    QFileDialog* openDialog();
    QFileDialog* saveDialog();
    FindTextDialog* findDialog() const { return FindDialog; }
    QLabel* statusPanel(int i) const { return panels_[i]; }
    QAction* action(const char* name) const;

    void FormCreate();
    void UpdateTitle();
    void UpdateCursorPos();
    bool QuerySave();
    // Loads a file as the document, as Open does after its dialog. Throws
    // std::runtime_error when it cannot be read; nothing changes then.
    void OpenDocumentFile(const QString& path);

public slots:
    void MNU_Files_NewClick();
    void MNU_Files_OpenClick();
    bool MNU_Files_SaveClick();
    bool MNU_Files_SaveAsClick();
    void MNU_Files_ExitClick();

    void MNu_Edit_CutClick();
    void MNU_Edit_CopyClick();
    void MNU_Edit_PasteClick();
    void MNU_Edit_SlctAllClick();
    void MNU_Edit_FindClick();
    void FindDialogFind();

signals:
    // Quit was confirmed: the program is to end without closing the window first.
    void quitRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createEditor();
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createDialogs();
    QAction* addAction(QMenu* menu, const char* name, const char* caption,
                       const QKeySequence& shortcut, std::function<void()> handler);
    void EditorChange();
    void FormResize();
    void saveDocument(const QString& path);
    QString askSaveTarget(const QString& fileName, const QString& title, const QString& filter,
                          const std::string& defaultExtension);

    AppState state_;
    QPlainTextEdit* Editor = nullptr;
    QtEditorSurface surface_;
    QMenu* EditMenu = nullptr;
    QFileDialog* OpenDialog = nullptr;
    QFileDialog* SaveDialog = nullptr;
    FindTextDialog* FindDialog = nullptr;
    QLabel* panels_[3] = {};
};

} // namespace drova
