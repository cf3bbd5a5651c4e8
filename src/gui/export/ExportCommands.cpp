#include "gui/export/ExportCommands.h"

#include "core/calc/TextVariableImage.h"
#include "core/calc/Write92t.h"
#include "core/document/DocumentNames.h"
#include "core/document/EditorSurface.h"
#include "core/files/Paths.h"
#include "gui/export/TInputFrm.h"
#include "gui/export/TOptFrm.h"
#include "gui/mainwindow/BusyCursor.h"
#include "gui/mainwindow/CalcText.h"
#include "gui/mainwindow/Document.h"
#include "gui/mainwindow/FileDialogs.h"
#include "gui/mainwindow/NativePath.h"
#include "gui/settings/StoredValues.h"

#include <QFileInfo>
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

TInputFrm* ExportCommands::inputFrm() {
    if (!InputFrm)
        InputFrm = new TInputFrm(&ws_.window);
    return InputFrm;
}

TOptFrm* ExportCommands::optFrm() {
    if (!OptFrm)
        OptFrm = new TOptFrm([this] { return browseForCompressor(); }, &ws_.window);
    return OptFrm;
}

bool ExportCommands::checkExportable() {
    QString problem;
    if (const auto bad = firstUnencodable(plainTextOf(*ws_.editor.document())))
        problem = describe(*bad);
    else if (const auto nul = firstNul(ws_.surface))
        problem = QString::fromStdString(NulCharacterError(*nul).what());
    else if (const std::size_t n = textDataSize(ws_.surface); n > kMaxTextDataSize)
        problem = QString::fromStdString(TextTooLargeError(n).what());
    if (problem.isEmpty())
        return true;
    QMessageBox::critical(&ws_.window, "File Error", problem + "\nNothing was exported.");
    return false;
}

void ExportCommands::ExportTo92t() {
    if (!checkExportable())
        return;
    int type = 0;
    // The text's own name is proposed; an untitled one proposes nothing.
    const QString proposed = ws_.document.HasFileName()
                                 ? shownPath(withoutExtension(ws_.document.DocName())) + ".92t"
                                 : "*.92t";
    // Until a folder for calculator files is remembered, the export goes
    // beside the document rather than to the home folder.
    const Document& d = ws_.document;
    const bool folderRemembered = QFileInfo(StoredValues::folder(setting::kCalcFolder)).isDir();
    const QString startFolder = d.HasFileName() && !folderRemembered
                                    ? shownPath(nameOf(pathOf(d.DocPath()).parent_path()))
                                    : QString();
    const QString target = ws_.fileDialogs.askSaveTarget(
        proposed, "Convert to 92T File", kExportFilter, exportExtensions(), &type,
        FileDialogs::Folder::Calculator, startFolder);
    if (target.isEmpty())
        return;
    const CalcModel model = exportModel(target.toStdString(), type);
    const AppState& s = ws_.state;
    TInputFrm* InputFrm = inputFrm();
    InputFrm->setCompressionAvailable(!s.HuffTextPath.empty());
    InputFrm->setCalculator(
        model == CalcModel::TI92 ? QString("TI92") : QString::fromStdString(displayNameOf(model)));
    // An imported variable keeps its name until the text is saved under a file name.
    InputFrm->setProposedName(!d.HasFileName() && !d.importedName().empty()
                                  ? fromCalcBytes(d.importedName())
                                  : shownPath(withoutExtension(d.DocName())));
    if (InputFrm->exec() != QDialog::Accepted)
        return;
    const bool compress = InputFrm->compressionWanted();
    const std::string name = toCalcBytes(InputFrm->name());

    const WriteResult written = [&] {
        const BusyCursor busy;
        return Write92t(pathOf(nativePath(target)), name, ws_.surface, model);
    }();
    if (!written) {
        QMessageBox::critical(&ws_.window, "File Error",
                              "Error when saving the file\n" +
                                  QString::fromStdString(written.message));
        return;
    }
    // Said where it went, without another box to close.
    ws_.view.ShowNote(QStringLiteral("Exported %1 for the %2 as \"%3\"")
                          .arg(QFileInfo(target).fileName(),
                               QString::fromStdString(displayNameOf(model)),
                               fromCalcBytes(name.substr(0, kVariableNameSize))));
    if (exported_)
        exported_(model);
    if (compress)
        LaunchCompressor(target);
}

void ExportCommands::LaunchCompressor(const QString& target) {
    const QString program = QString::fromStdString(ws_.state.HuffTextPath);
    // One argument, no shell: paths with spaces or quotes arrive as they are.
    if (!QProcess::startDetached(program, {target}, QFileInfo(program).absolutePath()))
        QMessageBox::critical(&ws_.window, "Compression Error",
                              "Cannot run the program " + program + ".");
}

QString ExportCommands::browseForCompressor() {
    return ws_.fileDialogs.askOpen("huftext.exe", "Path of huftext.exe", "huftext.exe|huftext.exe");
}

void ExportCommands::Options() {
    TOptFrm* OptFrm = optFrm();
    OptFrm->setPath(QString::fromStdString(ws_.state.HuffTextPath));
    if (OptFrm->exec() != QDialog::Accepted)
        return;
    // Taken only where the settings key can keep it; the first run makes the key.
    if (StoredValues::setCompressor(OptFrm->path().toStdString()))
        ws_.state.HuffTextPath = OptFrm->path().toStdString();
}

} // namespace drova
