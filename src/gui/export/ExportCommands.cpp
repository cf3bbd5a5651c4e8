// Files, Export >92T and Compression Options.
#include "gui/mainwindow/TForm1.h"

#include "core/export/TextVariableImage.h"
#include "core/export/Write92t.h"
#include "core/mainwindow/DocumentNames.h"
#include "gui/export/TInputFrm.h"
#include "gui/export/TOptFrm.h"
#include "gui/mainwindow/BusyCursor.h"
#include "gui/mainwindow/Latin1Text.h"
#include "gui/settings/SettingsStore.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>

namespace drova {

namespace {

// The TI-92 type first, as the export has always offered it.
constexpr const char* kExportFilter = "Fichier textes TI-GraphLink (*.92t)|*.92t|"
                                      "TI-89 Text Files (*.89t)|*.89t|"
                                      "TI-92 Plus Text Files (*.9xt)|*.9xt|"
                                      "Voyage 200 Text Files (*.v2t)|*.v2t";

std::vector<std::string> exportExtensions() {
    std::vector<std::string> extensions;
    for (const CalcModel m : allCalcModels())
        extensions.push_back(textExtensionOf(m));
    return extensions;
}

// A name typed with one of the four extensions is a file of that model, whatever
// type the dialog shows; any other name takes the chosen type's.
CalcModel exportModel(const std::string& target, int chosenType) {
    const std::string name = fileNamePart(target);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        if (const auto typed = modelFromExtension(name.substr(dot)))
            return *typed;
    return allCalcModels().at(chosenType);
}

} // namespace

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
    int type = 0;
    const QString target =
        askSaveTarget("*.92t", "Convert to 92T File", kExportFilter, exportExtensions(), &type);
    if (target.isEmpty())
        return;
    const CalcModel model = exportModel(target.toStdString(), type);
    InputFrm->UseHuff->setEnabled(!state_.HuffTextPath.empty());
    // An imported variable keeps its name until the text is saved under a file name.
    InputFrm->EditBox->setText(!state_.HasFileName && !state_.ImportedName.empty()
                                   ? fromLatin1String(state_.ImportedName)
                                   : QString::fromStdString(withoutExtension(state_.DocName)));
    if (InputFrm->exec() != QDialog::Accepted)
        return;
    const bool compress = InputFrm->UseHuff->isEnabled() && InputFrm->UseHuff->isChecked();
    const std::string name = toLatin1String(InputFrm->EditBox->text());

    const WriteResult written = [&] {
        const BusyCursor busy;
        return Write92t(target.toStdString(), name, surface_, model);
    }();
    if (!written) {
        QMessageBox::critical(this, "File Error",
                              "Error when saving the file\n" +
                                  QString::fromStdString(written.message));
        return;
    }
    if (compress)
        LaunchCompressor(target);
}

void TForm1::LaunchCompressor(const QString& target) {
    const QString program = QString::fromStdString(state_.HuffTextPath);
    // One argument, no shell: paths with spaces or quotes arrive as they are.
    if (!QProcess::startDetached(program, {target}, QFileInfo(program).absolutePath()))
        QMessageBox::critical(this, "Compression Error", "Cannot run the program " + program + ".");
}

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
    SettingsStore key;
    if (key.openKey(false)) {
        state_.HuffTextPath = OptFrm->EditBox->text().toStdString();
        key.writeString("HuffText", state_.HuffTextPath);
        key.closeKey();
    }
}

} // namespace drova
