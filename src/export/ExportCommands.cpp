// Files, Export >92T and Compression Options.
#include "mainwindow/TForm1.h"

#include "TInputFrm.h"
#include "TOptFrm.h"
#include "TextVariableImage.h"
#include "Write92t.h"
#include "mainwindow/BusyCursor.h"
#include "mainwindow/DocumentNames.h"
#include "mainwindow/Latin1Text.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>

namespace drova {

// Looks for characters that cannot be encoded first, and measures the size only when there are
// none. TextTooLargeError is built here for its message alone and is not thrown. When the answer
// is false, the user has already been told why.
bool TForm1::checkExportable() {
    QString problem;
    if (const auto bad = firstUnencodable(plainTextOf(*Editor->document())))
        problem = describe(*bad);
    else if (const std::size_t n = textDataSize(surface_); n > kMaxTextDataSize)
        problem = QString::fromStdString(TextTooLargeError(n).what());
    if (problem.isEmpty())
        return true;
    QMessageBox::critical(this, "File Error", problem + "\nNothing was exported.");
    return false;
}

void TForm1::MNU_File_ConvertClick() {
    if (!checkExportable())
        return;
    const QString target = askSaveTarget("*.92t", "Convert to 92T File",
                                         "Fichier textes TI-GraphLink (*.92t)|*.92t", ".92t");
    if (target.isEmpty())
        return;
    // Compression is offered only when the path of a compressor is set.
    InputFrm->UseHuff->setEnabled(!state_.HuffTextPath.empty());
    InputFrm->EditBox->setText(QString::fromStdString(withoutExtension(state_.DocName)));
    if (InputFrm->exec() != QDialog::Accepted)
        return;
    // A disabled box can still carry a check mark, so both states are asked.
    const bool compress = InputFrm->UseHuff->isEnabled() && InputFrm->UseHuff->isChecked();
    const std::string name = toLatin1String(InputFrm->EditBox->text());

    const BusyCursor busy;
    if (!Write92t(target.toStdString(), name, surface_)) {
        QMessageBox::critical(this, "File Error", "Error when saving the file");
        return;
    }
    // Comes last because the other program needs the finished file on disk.
    if (compress)
        LaunchCompressor(target);
}

// The program runs detached: the editor does not wait for it, and the message tells only of a
// failed start, not of a failed compression. Its working directory is its own folder.
void TForm1::LaunchCompressor(const QString& target) {
    const QString program = QString::fromStdString(state_.HuffTextPath);
    // One argument, no shell: paths with spaces or quotes arrive as they are.
    if (!QProcess::startDetached(program, {target}, QFileInfo(program).absolutePath()))
        QMessageBox::critical(this, "Compression Error", "Cannot run the program " + program + ".");
}

// Answers an empty string when the user cancels. The choice is not stored here.
QString TForm1::browseForCompressor() {
    QFileDialog* dialog = openDialog();
    dialog->setWindowTitle("Path of huftext.exe");
    dialog->setNameFilter(QString::fromStdString(toDialogFilter("huftext.exe|huftext.exe")));
    dialog->selectFile("huftext.exe");
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

void TForm1::MNu_File_OptClick() {
    OptFrm->EditBox->setText(QString::fromStdString(state_.HuffTextPath));
    if (OptFrm->exec() != QDialog::Accepted)
        return;
    // The new path is taken over only once the settings are open, so state_ and the stored value
    // change together. An empty path is accepted and disables compression at the next export.
    SettingsStore key;
    if (key.openKey(false)) {
        state_.HuffTextPath = OptFrm->EditBox->text().toStdString();
        key.writeString("HuffText", state_.HuffTextPath);
        key.closeKey();
    }
}

} // namespace drova
