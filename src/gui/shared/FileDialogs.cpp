#include "gui/shared/FileDialogs.h"

#include "core/document/DocumentNames.h"
#include "gui/shared/StoredValues.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>

#include <algorithm>

namespace drova {

namespace {

QFileDialog* makeFileDialog(QWidget& parent, const char* name, QFileDialog::AcceptMode accept,
                            QFileDialog::FileMode mode) {
    auto* dialog = new QFileDialog(&parent);
    dialog->setObjectName(name);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(accept);
    dialog->setFileMode(mode);
    return dialog;
}

void prepare(QFileDialog* dialog, const QString& fileName, const QString& title,
             const std::string& filter) {
    dialog->setWindowTitle(title);
    dialog->setNameFilter(QString::fromStdString(toDialogFilter(filter)));
    // A wildcard name is what the filter already shows; Qt's dialogs take it
    // there. The field is set each time, so no name typed for another
    // command is proposed.
    const QString name = fileName.contains(u'*') ? QString() : fileName;
    dialog->selectFile(name);
    if (auto* field = dialog->findChild<QLineEdit*>("fileNameEdit"))
        field->setText(name);
}

const char* settingOf(FileDialogs::Folder folder) {
    return folder == FileDialogs::Folder::Texts ? setting::kTextFolder : setting::kCalcFolder;
}

QString chosen(QFileDialog* dialog) {
    const int answer = dialog->exec();
    // A name typed and taken with Enter can leave the name completion's list
    // up over the main window until the next click.
    for (QCompleter* completer : dialog->findChildren<QCompleter*>())
        if (completer->popup())
            completer->popup()->hide();
    if (answer != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

} // namespace

QFileDialog* FileDialogs::openDialog() {
    if (!open_)
        open_ = makeFileDialog(parent_, "OpenDialog", QFileDialog::AcceptOpen,
                               QFileDialog::ExistingFile);
    return open_;
}

QFileDialog* FileDialogs::saveDialog() {
    if (!save_)
        save_ =
            makeFileDialog(parent_, "SaveDialog", QFileDialog::AcceptSave, QFileDialog::AnyFile);
    return save_;
}

void FileDialogs::startIn(QFileDialog* dialog, Folder folder) {
    if (folder == Folder::Any)
        return;
    const QString stored = StoredValues::folder(settingOf(folder));
    if (!stored.isEmpty() && QFileInfo(stored).isDir()) {
        dialog->setDirectory(stored);
        return;
    }
    // Never the folder the program happened to start in.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog->setDirectory(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

void FileDialogs::remember(Folder folder, const QString& chosenPath) {
    if (folder == Folder::Any || chosenPath.isEmpty())
        return;
    try {
        StoredValues::setFolder(settingOf(folder), QFileInfo(chosenPath).absolutePath());
    } catch (const std::exception&) {
        // Only a convenience: the command itself goes on.
    }
}

QString FileDialogs::askOpen(const QString& fileName, const QString& title,
                             const std::string& filter, Folder folder) {
    prepare(openDialog(), fileName, title, filter);
    startIn(open_, folder);
    const QString path = chosen(open_);
    remember(folder, path);
    return path;
}

QString FileDialogs::askSaveTarget(const QString& fileName, const QString& title,
                                   const QString& filter,
                                   const std::vector<std::string>& extensions, int* chosenType,
                                   Folder folder, const QString& startFolder) {
    prepare(saveDialog(), fileName, title, filter.toStdString());
    // The type asked for first, when one is.
    if (chosenType && *chosenType > 0 && *chosenType < save_->nameFilters().size())
        save_->selectNameFilter(save_->nameFilters().at(*chosenType));
    if (startFolder.isEmpty())
        startIn(save_, folder);
    else
        save_->setDirectory(startFolder);
    for (;;) {
        const QString path = chosen(save_);
        if (path.isEmpty())
            return {};
        const QString target = withTypeExtension(path, extensions, chosenType);
        if (!target.isEmpty()) {
            remember(folder, target);
            return target;
        }
        // No to replacing the file: back to the dialog, as it was left.
    }
}

QString FileDialogs::withTypeExtension(const QString& path,
                                       const std::vector<std::string>& extensions,
                                       int* chosenType) {
    const int type = std::max<int>(
        0, static_cast<int>(save_->nameFilters().indexOf(save_->selectedNameFilter())));
    if (chosenType)
        *chosenType = type;
    const std::string typed = path.toStdString();
    const std::string target = withDefaultExtension(typed, extensions.at(type));
    // The dialog asked about the name as typed; ask again for the name with its extension.
    if (target != typed && QFileInfo::exists(QString::fromStdString(target))) {
        const auto answer =
            QMessageBox::question(&parent_, save_->windowTitle(),
                                  QString::fromStdString(fileNamePart(target)) +
                                      " already exists.\nDo you want to replace it?",
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return {};
    }
    return QString::fromStdString(target);
}

} // namespace drova
