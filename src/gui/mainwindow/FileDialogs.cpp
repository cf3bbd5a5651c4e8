/*
 * Builds one open and one save dialog on demand and sets them up again for each question. A
 * request passes through three steps: the dialog is fetched, its title, filter and file name are
 * replaced, and it runs modally until a path or an empty string comes back. Saving goes on to work
 * out the file type and the final name, and may ask a second question about replacing.
 */
#include "gui/mainwindow/FileDialogs.h"

#include "core/mainwindow/DocumentNames.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace drova {

namespace {

QFileDialog* makeFileDialog(QWidget& parent, const char* name, QFileDialog::AcceptMode accept,
                            QFileDialog::FileMode mode) {
    // The parent widget owns the dialog, so the raw pointers kept by the class need no delete.
    auto* dialog = new QFileDialog(&parent);
    dialog->setObjectName(name);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(accept);
    dialog->setFileMode(mode);
    return dialog;
}

// The dialogs are reused, so this must run before each showing, or the previous command's title
// and filter would remain.
void prepare(QFileDialog* dialog, const QString& fileName, const QString& title,
             const std::string& filter) {
    dialog->setWindowTitle(title);
    dialog->setNameFilter(QString::fromStdString(toDialogFilter(filter)));
    // A wildcard name is what the filter already shows; Qt's dialogs take it there.
    dialog->selectFile(fileName.contains(u'*') ? QString() : fileName);
}

QString chosen(QFileDialog* dialog) {
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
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

QString FileDialogs::askOpen(const QString& fileName, const QString& title,
                             const std::string& filter) {
    prepare(openDialog(), fileName, title, filter);
    // open_ is set by now, because openDialog() ran on the line above.
    return chosen(open_);
}

QString FileDialogs::askSaveTarget(const QString& fileName, const QString& title,
                                   const QString& filter,
                                   const std::vector<std::string>& extensions, int* chosenType) {
    prepare(saveDialog(), fileName, title, filter.toStdString());
    const QString path = chosen(save_);
    if (path.isEmpty())
        return {};
    // indexOf answers -1 for a filter that is not in the list, which becomes type 0. The index
    // also selects from `extensions`, whose at() throws when it has fewer entries than the filter
    // has types.
    const int type = std::max<int>(
        0, static_cast<int>(save_->nameFilters().indexOf(save_->selectedNameFilter())));
    if (chosenType)
        *chosenType = type;
    const std::string typed = path.toStdString();
    // Typing "notes" may give "notes.txt", a name the dialog never checked. A name that comes back
    // unchanged skips the second question.
    const std::string target = withDefaultExtension(typed, extensions.at(type));
    // The dialog asked about the name as typed; ask again for the name with its extension.
    if (target != typed && QFileInfo::exists(QString::fromStdString(target))) {
        const auto answer =
            QMessageBox::question(&parent_, title,
                                  QString::fromStdString(fileNamePart(target)) +
                                      " already exists.\nDo you want to replace it?",
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // Closing the box counts as No and looks like a cancel to the caller, though chosenType
        // has already been written.
        if (answer != QMessageBox::Yes)
            return {};
    }
    return QString::fromStdString(target);
}

} // namespace drova
