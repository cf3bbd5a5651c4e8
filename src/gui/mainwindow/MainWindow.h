#pragma once

#include "core/tags/TagTable.h"
#include "gui/about/HelpCommands.h"
#include "gui/book/BookCommands.h"
#include "gui/calculator/CalculatorPane.h"
#include "gui/export/ExportCommands.h"
#include "gui/mainwindow/EditCommands.h"
#include "gui/mainwindow/ElidedLabel.h"
#include "gui/mainwindow/FileCommands.h"
#include "gui/mainwindow/QtEditorSurface.h"
#include "gui/problems/ProblemsCommands.h"
#include "gui/screen/ScreenCommands.h"
#include "gui/send/SendCommands.h"
#include "gui/settings/SettingsCommands.h"
#include "gui/shared/CalcTextEdit.h"
#include "gui/shared/Document.h"
#include "gui/shared/FileDialogs.h"
#include "gui/shared/Workspace.h"
#include "gui/spelling/SpellChecker.h"
#include "gui/tags/TagCommands.h"

#include <QMainWindow>

#include <array>
#include <memory>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSessionManager;

namespace drova {

// The main window: it builds the editor, the actions, menus, toolbar and
// status bar, and hands each command to the subsystem that carries it out.
class MainWindow : public QMainWindow, public MainWindowView {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Radirizori Varov Uderiv";

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    CaretRecord& caret() { return caret_; }
    FindProgress& findProgress() { return find_; }
    RunPaths& paths() { return paths_; }
    Document& document() { return document_; }
    QPlainTextEdit* editor() const { return editor_; }
    EditorSurface& surface() { return surface_; }
    // The right-click menu, made when first asked for: it is not in the way
    // of the window's first showing.
    QMenu* editMenu();
    // The status bar's panels, from the left: the caret's place, the path,
    // the company's name.
    QLabel* statusPanel(int i) const {
        const std::array<QLabel*, 3> panels{caretPanel_, pathPanel_, brandPanel_};
        return panels.at(std::size_t(i));
    }
    // The action of a menu item or toolbar button, by its name.
    QAction* action(const char* name) const;

    FileCommands& files() { return files_; }
    TagCommands& tags() { return tags_; }
    ExportCommands& exporter() { return export_; }
    SendCommands& sender() { return send_; }
    HelpCommands& help() { return help_; }
    ScreenCommands& screenPane() { return screen_; }
    BookCommands& books() { return book_; }
    ProblemsCommands& problems() { return *problems_; }
    CalculatorPane& calculator() { return *calculator_; }
    SpellChecker& spelling() { return spelling_; }
    EditCommands& edit() { return edit_; }
    FindTextDialog* findDialog() { return edit_.findDialog(); }
    CalcCharPalette* palette() { return edit_.palette(); }
    HelpWindow* helpWindow() const { return help_.helpWindow(); }
    DocumentRecovery& recovery() { return document_.recovery(); }

    void startUp();
    void updateTitle() override;
    void fitStatusPanels();
    void followTextSize();
    void updateCursorPos() override;
    void showNote(const QString& note) override;
    bool querySave() { return files_.querySave(); }
    void openDocumentFile(const QString& path) { files_.openDocumentFile(path); }
    void offerRecovery() { files_.offerRecovery(); }
    void commitData(QSessionManager& manager) { files_.commitData(manager); }
    void insertTag(const std::string& tag, TagKind kind) { tags_.insertTag(tag, kind); }
    void launchCompressor(const QString& target) { export_.launchCompressor(target); }
    bool loadSettings() { return settings_.loadSettings(); }
    void writeDefaultSettings() { settings_.writeDefaultSettings(); }
    void saveWindowSettings() { settings_.saveWindowSettings(); }

public:
    // Files, Quit: asks to save, keeps the placement, then ends the program.
    void quit();

signals:
    // Quit was confirmed: the program is to end without closing the window first.
    void quitRequested();

protected:
    QMenu* createPopupMenu() override;
    // Files dropped anywhere on the window, not only on the text.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Every dialog that closes gives the keyboard back to this window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createEditor();
    void createMenus();
    void createTagMenus(QMenu* into, bool twins);
    void createEditMenu();
    void followEditStates();
    void createSpellingMenu(QMenu* view);
    void setSpellLanguage(const QString& language);
    void followSpelling();
    void showContextMenu(const QPoint& at);
    void showWrapped(bool wrap);
    void showEncoding();
    void openDropped(const QStringList& paths);
    void createToolBar();
    void createStatusBar();
    QAction* addAction(QMenu* menu, const char* name, const QString& caption,
                       const QList<QKeySequence>& shortcuts, std::function<void()> handler);
    void applyStoredSettings();

    bool frameKept_ = false;
    bool styledText_ = true; // small enough for its tags to be coloured
    SpellChecker spelling_;
    CaretRecord caret_;
    FindProgress find_;
    RunPaths paths_;
    Document document_;
    CalcTextEdit* editor_;
    QtEditorSurface surface_;
    FileDialogs fileDialogs_;
    Workspace workspace_;
    FileCommands files_;
    EditCommands edit_;
    TagCommands tags_;
    ExportCommands export_;
    SendCommands send_;
    SettingsCommands settings_;
    HelpCommands help_;
    ScreenCommands screen_;
    BookCommands book_;
    std::unique_ptr<ProblemsCommands> problems_; // its pane and panel come with the status bar
    std::unique_ptr<CalculatorPane> calculator_;
    QMenu* editMenu_ = nullptr;
    QStringList dictionaries_; // the installed ones, as the Spelling menu lists them
    QLabel* caretPanel_ = nullptr;
    ElidedLabel* pathPanel_ = nullptr;
    QLabel* brandPanel_ = nullptr;
    QLabel* encodingPanel_ = nullptr;
};

} // namespace drova
