#pragma once

#include <QString>

#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace drova {

// The open and save dialogs every command shares. Each is built at its first
// use: a file dialog costs more to build than the whole main window.
class FileDialogs {
public:
    explicit FileDialogs(QWidget& parent) : parent_(parent) {}

    // Which remembered folder a dialog starts in; the folders are kept
    // between runs, one for texts and one for calculator files.
    enum class Folder { Texts, Calculator, Any };

    QFileDialog* openDialog();
    QFileDialog* saveDialog();

    // Shows the open dialog with the file name, title and filter ("description|
    // pattern|..."); answers the chosen path, or an empty string.
    // The name field shows `fileName` (nothing for a wildcard) each time.
    QString askOpen(const QString& fileName, const QString& title, const std::string& filter,
                    Folder folder = Folder::Any);

    // Asks where to save. `extensions` holds the extension appended to a name
    // without "." for each file type of `filter`; `chosenType` gets the index
    // of the type the dialog ended on. An existing file of the final name is
    // replaced only after the same question the dialog asks; No to it goes
    // back to the dialog. Empty when cancelled.
    // `startFolder`, when given, is where the dialog opens instead of the
    // folder remembered for `folder`.
    // `chosenType`, when given, selects that type first and answers the one chosen.
    QString askSaveTarget(const QString& fileName, const QString& title, const QString& filter,
                          const std::vector<std::string>& extensions, int* chosenType = nullptr,
                          Folder folder = Folder::Any, const QString& startFolder = {});

private:
    void startIn(QFileDialog* dialog, Folder folder);
    // The chosen path with the type's extension where it has none; empty when
    // the user would rather not replace the file of that name.
    QString withTypeExtension(const QString& path, const std::vector<std::string>& extensions,
                              int* chosenType);
    void remember(Folder folder, const QString& chosenPath);

    QWidget& parent_;
    QFileDialog* open_ = nullptr;
    QFileDialog* save_ = nullptr;
};

} // namespace drova
