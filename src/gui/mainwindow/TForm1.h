#pragma once

#include "core/mainwindow/AppState.h"
#include "core/tags/TagTable.h"
#include "gui/mainwindow/QtEditorSurface.h"

#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSessionManager;

namespace drova {

struct TextVariable;
class FindTextDialog;
class TPutPicture;
class TInputFrm;
class TOptFrm;
class TAboutFrm;
class HelpWindow;
class DocumentRecovery;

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

    // The dialogs, created after the main window, in the program's window order.
    void attachPutPicture(TPutPicture* dialog) { PutPicture = dialog; }
    TPutPicture* putPicture() const { return PutPicture; }
    void attachInputFrm(TInputFrm* dialog) { InputFrm = dialog; }
    void attachOptFrm(TOptFrm* dialog) { OptFrm = dialog; }
    void attachAboutFrm(TAboutFrm* dialog) { AboutFrm = dialog; }
    // The help viewer, once F1 has opened it.
    HelpWindow* helpWindow() const { return Help; }
    // The recovery file of the unsaved text.
    DocumentRecovery& recovery() { return *recovery_; }
    // Offers the unsaved text that an editor no longer running left behind.
    void offerRecovery();
    // The desktop session ends: ask about unsaved changes where it lets us.
    void commitData(QSessionManager& manager);
    // Shows the open dialog prepared for picking the compressor.
    QString browseForCompressor();

    void FormCreate();
    void UpdateTitle();
    void UpdateCursorPos();
    // True when the command may go on: nothing unsaved, saved, or dropped.
    bool QuerySave();
    void InsertTag(const std::string& tag, TagKind kind);
    void LaunchCompressor(const QString& target);

    // Settings: placement and compressor path. They throw std::runtime_error
    // when a stored value is missing or of another kind, or cannot be stored.
    bool LoadSettings();
    void WriteDefaultSettings();
    void FormClose();
    // Loads a file as the document, as Open does after its dialog. Throws
    // std::runtime_error when it cannot be read; nothing changes then.
    void OpenDocumentFile(const QString& path);

public slots:
    void MNU_Files_NewClick();
    void MNU_Files_OpenClick();
    void MNU_Files_ImportClick();
    bool MNU_Files_SaveClick();
    bool MNU_Files_SaveAsClick();
    void MNU_Files_ExitClick();

    void MNu_Edit_CutClick();
    void MNU_Edit_CopyClick();
    void MNU_Edit_PasteClick();
    void MNU_Edit_SlctAllClick();
    void MNU_Edit_FindClick();
    void FindDialogFind();

    void MNU_File_ConvertClick();
    void MNu_File_OptClick();

    void MNU_Help_ContentClick();
    void MNU_File_AboutClick();

    // Tags menu: each inserts its row of the tag table.
    void N11Click();
    void N21Click();
    void N31Click();
    void MNU_Format_UnderlineClick();
    void MNU_Format_StrikeClick();
    void MNU_Format_InvertClick();
    void MNU_Format_ExponentClick();
    void MNU_Format_VectModeClick();
    void MNU_Align_LeftClick();
    void MNU_Align_RightClick();
    void MNU_Align_CenterClick();
    void MNU_Marg_0Click();
    void MNU_Marg_10Click();
    void MNU_Marg_20Click();
    void MNU_Marg_30Click();
    void MNU_Misc_PictureClick();
    void WordWrap1Click();
    void MNU_Misc_LineSep1Click();
    void MNU_Misc_LineSep2Click();

    // The editor's popup menu: each forwards to its Tags menu twin.
    void POP_Size_1Click() { N11Click(); }
    void POP_Size_2Click() { N21Click(); }
    void POP_Size_3Click() { N31Click(); }
    void POP_Form_UnderClick() { MNU_Format_UnderlineClick(); }
    void POP_Form_StrikeClick() { MNU_Format_StrikeClick(); }
    void POP_Form_InvertClick() { MNU_Format_InvertClick(); }
    void POP_Form_ExpoClick() { MNU_Format_ExponentClick(); }
    void POP_Form_VectClick() { MNU_Format_VectModeClick(); }
    void POP_Align_LeftClick() { MNU_Align_LeftClick(); }
    void POP_Align_RightClick() { MNU_Align_RightClick(); }
    void POP_Align_CenterClick() { MNU_Align_CenterClick(); }
    void POP_Marg_0Click() { MNU_Marg_0Click(); }
    void POP_Marg_10Click() { MNU_Marg_10Click(); }
    void POP_Marg_20Click() { MNU_Marg_20Click(); }
    void POP_Marg_30Click() { MNU_Marg_30Click(); }
    void POP_Misc_PictClick() { MNU_Misc_PictureClick(); }
    void POP_Misc_WWClick() { WordWrap1Click(); }
    void POP_Misc_Sep1Click() { MNU_Misc_LineSep1Click(); }
    void POP_Misc_Sep2Click() { MNU_Misc_LineSep2Click(); }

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
    void applyStoredSettings();
    bool checkExportable();

    void insertTagOf(const char* itemName);
    void connectTagItem(QAction* main, QAction* popup);
    void FormResize();
    void saveDocument(const QString& path);
    // Save, with a failure shown; answers whether the text was saved.
    bool trySave();
    // Asks where to save. `extensions` holds the extension appended to a name
    // without "." for each file type of `filter`; `chosenType` gets the index
    // of the type the dialog ended on. Empty when cancelled.
    QString askSaveTarget(const QString& fileName, const QString& title, const QString& filter,
                          const std::vector<std::string>& extensions, int* chosenType = nullptr);
    void showImported(const TextVariable& variable);
    // Names the document (an empty path: untitled) and sets its state; shows it in the title.
    void setDocument(const std::string& path, bool modified, const std::string& importedName = {});

    AppState state_;
    QPlainTextEdit* Editor = nullptr;
    QtEditorSurface surface_;
    QMenu* EditMenu = nullptr;
    QFileDialog* OpenDialog = nullptr;
    QFileDialog* SaveDialog = nullptr;
    FindTextDialog* FindDialog = nullptr;
    QLabel* panels_[3] = {};
    TPutPicture* PutPicture = nullptr;
    TInputFrm* InputFrm = nullptr;
    TOptFrm* OptFrm = nullptr;
    TAboutFrm* AboutFrm = nullptr;
    HelpWindow* Help = nullptr;
    DocumentRecovery* recovery_ = nullptr;
};

} // namespace drova
