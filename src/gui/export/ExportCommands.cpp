/*
 * Writes the text as a calculator variable file or, when it is too large for one variable, as
 * several part files or one group file. exportText() checks the characters, then the size, and
 * hands a large text to exportInParts(). Both ask for the target, settle the model from the file
 * name or the chosen type, write, and then report with a note and the exported_ callback. A single
 * file can go on to an outside compressor, whose path options() keeps. The dialogs are made at
 * first use and used again.
 */
#include "gui/export/ExportCommands.h"

#include "core/book/BookText.h"

#include "core/calculator/CalcNames.h"
#include "core/document/DocumentNames.h"
#include "core/document/EditorSurface.h"
#include "core/export/SplitExport.h"
#include "core/files/Paths.h"
#include "core/screen/CalcPicture.h"
#include "core/text/CalcCheck.h"
#include "core/varfile/TextVariableImage.h"
#include "core/varfile/WriteTextVariable.h"
#include "gui/export/CompressorDialog.h"
#include "gui/export/SplitOfferDialog.h"
#include "gui/export/VariableNameDialog.h"
#include "gui/shared/BusyCursor.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/Document.h"
#include "gui/shared/FileDialogs.h"
#include "gui/shared/NativePath.h"
#include "gui/shared/StoredValues.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>

#include <algorithm>
#include <memory>

namespace drova {

namespace {

// The TI-92 type first, as the export has always offered it.
// The dialogs' file types, in the order of allCalcModels().
constexpr const char* kExportFilter =
    QT_TRANSLATE_NOOP("drova::ExportCommands", "TI-GraphLink text files (*.92t)|*.92t|"
                                               "TI-89 Text Files (*.89t)|*.89t|"
                                               "TI-92 Plus Text Files (*.9xt)|*.9xt|"
                                               "Voyage 200 Text Files (*.v2t)|*.v2t");

// The entries must keep the order of allCalcModels(), because exportModel() uses the number of the
// chosen one as an index into that list.
constexpr const char* kGroupFilter =
    QT_TRANSLATE_NOOP("drova::ExportCommands", "TI-92 Group Files (*.92g)|*.92g|"
                                               "TI-89 Group Files (*.89g)|*.89g|"
                                               "TI-92 Plus Group Files (*.9xg)|*.9xg|"
                                               "Voyage 200 Group Files (*.v2g)|*.v2g");

// One default extension for each entry of kGroupFilter, in the same order.
std::vector<std::string> groupExtensions() {
    std::vector<std::string> extensions;
    for (const CalcModel m : allCalcModels())
        extensions.push_back(groupExtensionOf(m));
    return extensions;
}

std::vector<std::string> exportExtensions() {
    std::vector<std::string> extensions;
    for (const CalcModel m : allCalcModels())
        extensions.push_back(textExtensionOf(m));
    return extensions;
}

// A name typed with one of the four extensions is a file of that model, whatever
// type the dialog shows; any other name takes the chosen type's.
CalcModel exportModel(const std::string& target, int chosenType) {
    // Only the file name is searched, so a dot in a folder's name does not count. For notes.89t
    // the last dot gives .89t and the TI-89 is taken, even with the TI-92 type chosen; a name
    // without a known extension falls through to the type.
    const std::string name = fileNamePart(target);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        if (const auto typed = modelFromExtension(name.substr(dot)))
            return *typed;
    // at() throws for a number outside the list instead of reading past its end.
    return allCalcModels().at(chosenType);
}

} // namespace

// Kept after the first use. The main window is its parent and deletes it.
VariableNameDialog* ExportCommands::nameDialog() {
    if (!nameDialog_)
        nameDialog_ = new VariableNameDialog(&ws_.window);
    return nameDialog_;
}

// The lambda captures this object, so the dialog must not be used once the object is gone.
CompressorDialog* ExportCommands::compressorDialog() {
    if (!compressorDialog_)
        compressorDialog_ =
            new CompressorDialog([this] { return browseForCompressor(); }, &ws_.window);
    return compressorDialog_;
}

// Answers the reason, or an empty string when there is none. The drova:: is needed: without it the
// name would find this method and not the free function.
QString ExportCommands::whyNotForCalculator(const Workspace& ws) {
    if (const auto why = drova::whyNotForCalculator(ws.document.text().toStdU32String()))
        return QString::fromStdString(*why);
    return {};
}

// Stops an export before any file is asked for, so a text with characters the calculator lacks
// leaves nothing half written.
bool ExportCommands::checkExportable() {
    const QString problem = whyNotForCalculator(ws_);
    if (problem.isEmpty())
        return true;
    QMessageBox::critical(&ws_.window, tr("File Error"),
                          tr("%1\nNothing was exported.").arg(problem));
    return false;
}

// The answer may be empty, and callers have to allow for that: an untitled text that was not
// imported has no name to offer.
QString ExportCommands::proposedVariableName(const Document& d) {
    // An imported variable keeps its name until the text is saved under a file
    // name; a text never saved has no name to propose.
    if (!d.hasFileName())
        return fromCalcBytes(d.importedName());
    return fromCalcBytes(
        proposedNameOfFile(shownPath(withoutExtension(d.docName())).toStdString()).name);
}

void ExportCommands::exportText() {
    if (!checkExportable())
        return;
    // Decided before the file dialog opens, since the two ways ask different things: one target
    // and a variable name here, an offer of parts there.
    if (needsParts(ws_.surface)) {
        exportInParts();
        return;
    }
    // Entry 0 of the filter is the TI-92 type, which agrees with the .92t proposed below. The
    // dialog puts the user's choice back through the pointer.
    int type = 0;
    // The text's own name is proposed; an untitled one proposes nothing.
    const QString proposed = ws_.document.hasFileName()
                                 ? shownPath(withoutExtension(ws_.document.docName())) + ".92t"
                                 : "*.92t";
    // Until a folder for calculator files is remembered, the export goes
    // beside the document rather than to the home folder.
    const Document& d = ws_.document;
    // A remembered folder that has since been removed counts as not remembered, because isDir() is
    // false for it.
    const bool folderRemembered = QFileInfo(StoredValues::folder(setting::kCalcFolder)).isDir();
    const QString startFolder =
        d.hasFileName() && !folderRemembered ? shownPath(nameOf(d.folder())) : QString();
    const QString target = ws_.fileDialogs.askSaveTarget(
        proposed, tr("Convert to 92T File"), tr(kExportFilter), exportExtensions(), &type,
        FileDialogs::Folder::Calculator, startFolder);
    if (target.isEmpty())
        return;
    // From here on the model decides, not the type: the two differ when the name was typed with
    // another model's extension.
    const CalcModel model = exportModel(target.toStdString(), type);
    VariableNameDialog* dialog = nameDialog();
    // The dialog is used again for each export, so everything that depends on this text, model or
    // setting is set anew before it is shown.
    dialog->setCompressionAvailable(!ws_.paths.compressor.empty());
    dialog->setCalculator(model == CalcModel::TI92 ? QString("TI92")
                                                   : QString::fromStdString(displayNameOf(model)));
    dialog->setProposedName(proposedVariableName(ws_.document));
    if (dialog->exec() != QDialog::Accepted)
        return;
    const bool compress = dialog->compressionWanted();
    const std::string name = toCalcBytes(dialog->name());

    // The lambda keeps the busy cursor to the writing alone; it is gone before a message box can
    // open.
    const WriteResult written = [&] {
        const BusyCursor busy;
        return writeTextVariable(pathOf(nativePath(target)), name, ws_.surface, model);
    }();
    if (!written) {
        QMessageBox::critical(
            &ws_.window, tr("File Error"),
            tr("Error when saving the file\n%1").arg(QString::fromStdString(written.message)));
        return;
    }
    // Said where it went, without another box to close.
    ws_.view.showNote(tr("Exported %1 for the %2 as \"%3\"")
                          .arg(QFileInfo(target).fileName(),
                               QString::fromStdString(displayNameOf(model)),
                               fromCalcBytes(name.substr(0, kVariableNameSize))));
    // Reached only after a successful write, so a cancelled or failed export is not announced.
    if (exported_)
        exported_(model);
    // Comes last because the compressor is given the finished file.
    if (compress)
        launchCompressor(target);
}

SplitOfferDialog* ExportCommands::splitOffer() {
    if (!splitOffer_)
        splitOffer_ = new SplitOfferDialog(&ws_.window);
    return splitOffer_;
}

// Shortened to what a variable name can hold. The same base names the parts and finds those of an
// earlier split, so both uses have to go through here.
std::string ExportCommands::partsBaseName() const {
    return toCalcBytes(
        proposedVariableName(ws_.document).left(static_cast<int>(kVariableNameSize)));
}

std::vector<std::string> ExportCommands::textLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < ws_.surface.lineCount(); ++i)
        lines.push_back(ws_.surface.line(i));
    return lines;
}

// Cuts the text for one model, and the result holds for that model only. Chapters are looked for
// only in a book; for another text the contents list passed is empty.
std::vector<NamedPart> ExportCommands::partsFor(CalcModel model) const {
    const std::vector<std::string> lines = textLines();
    const Document& d = ws_.document;
    const std::string base = partsBaseName();
    return exportParts(lines, base, model, d.picturePlace(),
                       d.isBook() ? chaptersOfBookText(lines) : std::vector<ContentsEntry>());
}

// A text too large for one variable: offered in parts, as several files or
// one group file, all written or none.
void ExportCommands::exportInParts() {
    // Cut for the calculator the screen pane shows, which the export proposes.
    const CalcModel offered =
        modelFromOptionName(StoredValues::screenModel()).value_or(CalcModel::TI92);
    // Cut before the offer, which shows the parts. Not const, because choosing another model in
    // the file dialog has them cut again.
    std::vector<NamedPart> parts = [&] {
        const BusyCursor busy;
        return partsFor(offered);
    }();
    SplitOfferDialog* offer = splitOffer();
    offer->setParts(parts, textDataSize(ws_.surface),
                    QString::fromStdString(textExtensionOf(offered)));
    if (offer->exec() != QDialog::Accepted)
        return;
    const bool group = offer->asGroup();
    const Document& d = ws_.document;
    const QString stem = d.hasFileName() ? shownPath(withoutExtension(d.docName())) : "*";
    const auto models = allCalcModels();
    // The offered model's place in the list is also its filter entry, so the file dialog opens on
    // the type the offer was made for.
    int type = static_cast<int>(std::find(models.begin(), models.end(), offered) - models.begin());
    const QString extension =
        QString::fromStdString(group ? groupExtensionOf(offered) : textExtensionOf(offered));
    // A group file is named after the document, while separate files start from the first part's
    // name, which needs at least one part to be there.
    const QString target = ws_.fileDialogs.askSaveTarget(
        group ? stem + extension : fromCalcBytes(parts.front().name) + extension,
        group ? tr("Export as One Group File") : tr("Export in Parts (the folder for all of them)"),
        group ? tr(kGroupFilter) : tr(kExportFilter),
        group ? groupExtensions() : exportExtensions(), &type, FileDialogs::Folder::Calculator);
    if (target.isEmpty())
        return;
    const CalcModel model = exportModel(target.toStdString(), type);
    if (model != offered) { // another screen: its pages decide the cuts
        const std::size_t count = parts.size();
        {
            const BusyCursor busy;
            parts = partsFor(model);
        }
        // The user agreed to a number of parts, so only a different number is asked about: 3
        // offered and 4 now brings the question, while 3 again goes on with the new cuts.
        if (parts.size() != count &&
            QMessageBox::question(
                &ws_.window, tr("Export in Parts"),
                tr("For the %1 the text is cut into %2 parts, not the %3 offered: "
                   "its screen is another size. Export the %2 parts?")
                    .arg(QString::fromStdString(displayNameOf(model)))
                    .arg(parts.size())
                    .arg(count)) != QMessageBox::Yes)
            return;
    }
    const auto path = pathOf(nativePath(target));
    // Worked out after any new cut, so that the paths match the final parts and model.
    const auto files = partFiles(path, parts, model);
    // The later parts of an earlier, longer split of this name go too, or the
    // folder would hold a set mixed from two texts.
    const std::string base = partsBaseName();
    const auto stale =
        group ? std::vector<std::filesystem::path>() : staleParts(files, parts, model, base);
    // Asked before anything is written, so that a No leaves the folder as it was.
    if (!group && !mayReplaceParts(files, stale))
        return;
    const SplitWritten written = [&] {
        const BusyCursor busy;
        if (group || parts.size() == 1)
            return SplitWritten{
                // Only a group is given the text's pictures to carry along with the parts;
                // separate files are written without them.
                writeParts(path, parts, model, group, "main", {},
                           group ? picturesOfText(textLines(), ws_.document.picturePlace(), model)
                                 : std::vector<TextPicture>()),
                {},
                {},
                {}};
        return replaceSplitParts(files, parts, model, base);
    }();
    if (!written.result) {
        QMessageBox::critical(&ws_.window, tr("File Error"),
                              tr("Error when saving the file\n%1")
                                  .arg(QString::fromStdString(written.result.message)));
        return;
    }
    // The new parts are written by now, so an old part left behind is only a warning and the
    // export still counts as done.
    if (!written.removalError.empty())
        QMessageBox::warning(&ws_.window, tr("Export in Parts"),
                             tr("%1, a part of the earlier split, could not be removed: %2")
                                 .arg(shownPath(nameOf(written.notRemoved)),
                                      QString::fromStdString(written.removalError)));
    const QString shown =
        (group ? tr("Exported %1 parts for the %2 as \"%3\" ... \"%4\" in %5")
               : tr("Exported %1 parts for the %2 as \"%3\" ... \"%4\""))
            .arg(parts.size())
            .arg(QString::fromStdString(displayNameOf(model)), fromCalcBytes(parts.front().name),
                 fromCalcBytes(parts.back().name), QFileInfo(target).fileName());
    ws_.view.showNote(shown);
    if (exported_)
        exported_(model);
}

// The part files beside the one chosen: those that exist are replaced only when the user says so.
bool ExportCommands::mayReplaceParts(const std::vector<std::filesystem::path>& files,
                                     const std::vector<std::filesystem::path>& stale) {
    QStringList existing, earlier;
    // The overload with an error code keeps a path that cannot be examined from ending the export
    // with an exception.
    for (const auto& f : files)
        if (std::error_code e; std::filesystem::exists(f, e))
            existing << shownPath(nameOf(f.filename()));
    for (const auto& f : stale)
        earlier << shownPath(nameOf(f.filename()));
    // With nothing to replace or remove there is no question, and the answer is yes.
    if (existing.isEmpty() && earlier.isEmpty())
        return true;
    QString question;
    if (!existing.isEmpty())
        question += tr("These files exist already:\n%1\n").arg(existing.join(", "));
    if (!earlier.isEmpty())
        question += tr("These parts of an earlier split of this name would be removed:\n%1\n")
                        .arg(earlier.join(", "));
    // Ends with "Replace them?" as soon as one file would be overwritten, and with "Go on?" when
    // only older parts would be removed.
    return QMessageBox::question(&ws_.window, tr("Export in Parts"),
                                 question +
                                     (existing.isEmpty() ? tr("Go on?") : tr("Replace them?"))) ==
           QMessageBox::Yes;
}

// Starts the program in its own folder and does not wait for it. Only a failure to start is
// reported here, not how the compression went.
void ExportCommands::launchCompressor(const QString& target) {
    const QString program = QString::fromStdString(ws_.paths.compressor);
    // One argument, no shell: paths with spaces or quotes arrive as they are.
    if (!QProcess::startDetached(program, {target}, QFileInfo(program).absolutePath()))
        QMessageBox::critical(&ws_.window, tr("Compression Error"),
                              tr("Cannot run the program %1.").arg(program));
}

// Serves as the Browse function of CompressorDialog, which keeps its old path when the answer is
// empty.
QString ExportCommands::browseForCompressor() {
    return ws_.fileDialogs.askOpen("huftext.exe", tr("Path of huftext.exe"),
                                   "huftext.exe|huftext.exe");
}

// The dialog gets the current path at each opening and works on its own copy, so Cancel leaves the
// path in use as it was.
void ExportCommands::options() {
    CompressorDialog* dialog = compressorDialog();
    dialog->setPath(QString::fromStdString(ws_.paths.compressor));
    if (dialog->exec() != QDialog::Accepted)
        return;
    // Taken only where the settings key can keep it; the first run makes the key.
    if (StoredValues::setCompressor(dialog->path().toStdString()))
        ws_.paths.compressor = dialog->path().toStdString();
}

} // namespace drova
