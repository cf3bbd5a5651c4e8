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

    QFileDialog* openDialog();
    QFileDialog* saveDialog();

    // Shows the open dialog with the file name, title and filter ("description|
    // pattern|..."); answers the chosen path, or an empty string.
    QString askOpen(const QString& fileName, const QString& title, const std::string& filter);

    // Asks where to save. `extensions` holds the extension appended to a name
    // without "." for each file type of `filter`; `chosenType` gets the index
    // of the type the dialog ended on. An existing file of the final name is
    // replaced only after the same question the dialog asks. Empty when cancelled.
    QString askSaveTarget(const QString& fileName, const QString& title, const QString& filter,
                          const std::vector<std::string>& extensions, int* chosenType = nullptr);

private:
    QWidget& parent_;
    QFileDialog* open_ = nullptr;
    QFileDialog* save_ = nullptr;
};

} // namespace drova
