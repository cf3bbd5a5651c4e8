// The document's life cycle: New, Open, Save, Save As, Quit and the question
// that guards unsaved changes.
#include "TForm1.h"

#include "BusyCursor.h"
#include "DocumentNames.h"
#include "Latin1Text.h"
#include "TextFile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace drova {

namespace {

// Sets up a dialog that is kept between uses, so title, filter and name are set anew each time. An
// empty name clears what the last use left selected.
void prepare(QFileDialog* dialog, const QString& fileName, const QString& title,
             const std::string& filter) {
    dialog->setWindowTitle(title);
    dialog->setNameFilter(QString::fromStdString(toDialogFilter(filter)));
    // A wildcard name is what the filter already shows; Qt's dialogs take it there.
    dialog->selectFile(fileName.contains(u'*') ? QString() : fileName);
}

} // namespace

// True means the caller may go on and drop the text. Cancel, or closing the question, gives false;
// Yes gives what the save returns, and a write error leaves as an exception, so the caller does
// not go on then either.
bool TForm1::QuerySave() {
    if (!state_.Modified)
        return true;
    const auto answer = QMessageBox::question(
        this, "Save",
        QString::fromStdString(state_.DocName) + " has changed. Do you want to save it ?",
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return MNU_Files_SaveClick(); // a cancelled or failed save stops the command too
    return answer == QMessageBox::No;
}

void TForm1::MNU_Files_NewClick() {
    if (!QuerySave())
        return;
    {
        UpdateScope update(surface_);
        Editor->clear();
    }
    // The state is reset after the editor is emptied, so a Modified flag raised by that change
    // does not last. With HasFileName false, the next Save asks for a name.
    state_.HasFileName = false;
    state_.DocPath = kUntitled;
    state_.DocName = kUntitled;
    state_.Modified = false;
    UpdateTitle();
}

void TForm1::MNU_Files_OpenClick() {
    if (!QuerySave())
        return;
    prepare(openDialog(), "*.txt", "Open a Text File", "Text Files (*.txt)|*.txt");
    if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty())
        return;
    OpenDocumentFile(OpenDialog->selectedFiles().constFirst());
}

// The read comes before the first change, so an exception keeps the old text and state together.
// Modified is cleared after setPlainText, which counts as a change of the text.
void TForm1::OpenDocumentFile(const QString& path) {
    const BusyCursor busy;
    const QString text = readTextFile(path); // throws, leaving everything as it was
    Editor->setPlainText(text);
    Editor->viewport()->update();
    // Stored as an absolute path, so a later Save reaches the same file even if the current folder
    // has changed.
    state_.DocPath = QFileInfo(path).absoluteFilePath().toStdString();
    state_.DocName = fileNamePart(state_.DocPath);
    state_.HasFileName = true;
    state_.Modified = false;
    UpdateTitle();
}

void TForm1::saveDocument(const QString& path) {
    writeTextFile(path, plainTextOf(*Editor->document())); // throws; nothing changes then
}

// Gives the path to write, or an empty string when the user cancels or declines to replace a file.
// Callers must test for empty before they save.
QString TForm1::askSaveTarget(const QString& fileName, const QString& title, const QString& filter,
                              const std::string& defaultExtension) {
    prepare(saveDialog(), fileName, title, filter.toStdString());
    if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty())
        return {};
    const std::string chosen = SaveDialog->selectedFiles().constFirst().toStdString();
    // Typing "notes" with ".txt" as the default gives "notes.txt", a file the dialog has not asked
    // about; "notes.bin" keeps its name and needs no second question.
    const std::string target = withDefaultExtension(chosen, defaultExtension);
    // The dialog asked about the name as typed; ask again for the name with its extension.
    if (target != chosen && QFileInfo::exists(QString::fromStdString(target))) {
        const auto answer =
            QMessageBox::question(this, title,
                                  QString::fromStdString(fileNamePart(target)) +
                                      " already exists.\nDo you want to replace it?",
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return {};
    }
    return QString::fromStdString(target);
}

// Returns false only when no target was chosen. A failed write throws from saveDocument before the
// state lines, so the document keeps its old name and its Modified flag.
bool TForm1::MNU_Files_SaveAsClick() {
    const QString path =
        askSaveTarget("*.txt", "Save Text File", "Text Files (*.txt)|*.txt", ".txt");
    if (path.isEmpty())
        return false;
    {
        UpdateScope update(surface_);
        saveDocument(path);
    }
    state_.Modified = false;
    state_.DocPath = path.toStdString();
    state_.DocName = fileNamePart(state_.DocPath);
    state_.HasFileName = true;
    UpdateTitle();
    return true;
}

// Writes to the known path without asking, or goes through Save As when there is none. Modified is
// cleared only after the write has succeeded, so QuerySave still guards the text after an error.
bool TForm1::MNU_Files_SaveClick() {
    if (!state_.HasFileName)
        return MNU_Files_SaveAsClick();
    saveDocument(QString::fromStdString(state_.DocPath));
    state_.Modified = false;
    return true;
}

void TForm1::MNU_Files_ExitClick() {
    if (QuerySave())
        emit quitRequested();
}

} // namespace drova
