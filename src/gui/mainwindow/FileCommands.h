#pragma once

#include "gui/shared/TextFileEdge.h"
#include "gui/shared/Workspace.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include <string>

class QSessionManager;

namespace drova {

class DiskChangeBar;
class DocumentRecovery;
struct TextVariable;

// The document's life cycle: New, Open, Import, Save, Save As, Quit, the
// question that guards unsaved changes, and the recovery file that keeps them.
class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(drova::FileCommands)

public:
    explicit FileCommands(Workspace& ws);

    void newDocument();
    void open();
    void importText();
    // Opens a file from the Recent Files list; one that no longer exists is
    // taken off the list with a message.
    void openRecent(const QString& path);
    // Files dropped on the window: the first is opened as Open would, or
    // imported when it is a calculator text file.
    void openDropped(const QStringList& paths);
    // A file named on the command line that does not exist yet, in a folder
    // that does: an empty document of that name, which the first Save writes.
    void startNamed(const std::string& path);
    // The last files opened or saved, newest first, kept with the settings.
    QStringList recentFiles() const;
    static constexpr int kRecentFiles = 8;
    // Both answer whether the text was saved; a failure throws.
    bool save();
    bool saveAs();
    // The file was changed on disk by someone else (another editor): the
    // bar above the text offers to reload it or keep this text, without
    // taking the keyboard. Nothing when it was not.
    void checkDisk();
    // The bar checkDisk shows, made once by the window that holds it.
    QWidget* createDiskBar(QWidget* parent);
    // The other program's text, in one step that Undo takes back.
    void reloadFromDisk();
    // This text is kept: saving replaces the file; asked again at the next change.
    void keepMine();
    // Answers whether the program may end.
    bool quit() { return querySave(); }

    // True when the command may go on: nothing unsaved, saved, or dropped.
    bool querySave();
    // Loads a file as the document, as Open does after its dialog. Throws when
    // it cannot be read (FileRefused for what is not a text file); nothing
    // changes then.
    void openDocumentFile(const QString& path);
    // Opens a file named by the file system's own bytes (the command line's):
    // a calculator file is imported, an e-book imported as Import Book does,
    // any other read as a text (one holding NUL bytes only once asked).
    void openNative(const std::string& path);
    // How an e-book is imported (the book commands, which the window makes).
    void setBookImporter(std::function<void(const QString&)> importer) {
        importBook_ = std::move(importer);
    }
    enum class DiskAnswer { KeepMine, Reloaded, Cancelled };
    DiskAnswer askAboutDiskChange(bool saving);
    bool askingAboutDisk_ = false;
    DiskChangeBar* diskBar_ = nullptr;
    DocumentRecovery& recovery();
    // Offers the unsaved text that an editor no longer running left behind.
    void offerRecovery();
    // The desktop session ends: ask about unsaved changes where it lets us.
    void commitData(QSessionManager& manager);

    // A text received from the calculator, opened as an imported one: its
    // variable's name kept for the next export. Asks to save the text in
    // hand first.
    void openReceived(const TextVariable& text);

private:
    bool saveDocument(const std::string& path);
    bool mayReplacePictures(const std::string& path);
    void noteLongLines();
    void openText(const std::string& path);
    std::function<void(const QString&)> importBook_;
    void importFile(const QString& path);
    void rememberRecent(const std::string& path);
    void storeRecent(const QStringList& files);
    bool trySave();
    std::optional<TextVariable> chooseFromGroup(const QString& fileName,
                                                const std::vector<TextVariable>& texts);
    void showImported(const TextVariable& variable, const std::string& folder);

    Workspace& ws_;
};

} // namespace drova
