// The document's life cycle: New, Open, Save, Save As, Quit and the question
// that guards unsaved changes.
#include "gui/mainwindow/TForm1.h"

#include "core/export/TextVariableReader.h"
#include "core/mainwindow/DocumentNames.h"
#include "core/mainwindow/LineBreaks.h"
#include "gui/mainwindow/BusyCursor.h"
#include "gui/mainwindow/DocumentRecovery.h"
#include "gui/mainwindow/Latin1Text.h"
#include "gui/mainwindow/RunCommand.h"
#include "gui/mainwindow/TextFile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSessionManager>

namespace drova {

namespace {

void prepare(QFileDialog* dialog, const QString& fileName, const QString& title,
             const std::string& filter) {
    dialog->setWindowTitle(title);
    dialog->setNameFilter(QString::fromStdString(toDialogFilter(filter)));
    // A wildcard name is what the filter already shows; Qt's dialogs take it there.
    dialog->selectFile(fileName.contains(u'*') ? QString() : fileName);
}

} // namespace

bool TForm1::QuerySave() {
    if (!state_.Modified)
        return true;
    const auto answer = QMessageBox::question(
        this, "Save",
        QString::fromStdString(state_.DocName) + " has changed. Do you want to save it ?",
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return trySave(); // a cancelled or failed save stops the command too
    if (answer == QMessageBox::No)
        recovery_->discard();
    return answer == QMessageBox::No;
}

bool TForm1::trySave() {
    bool saved = false;
    runCommand([&] { saved = MNU_Files_SaveClick(); });
    return saved;
}

void TForm1::offerRecovery() {
    for (const DocumentRecovery::LeftOver& left : DocumentRecovery::leftOvers()) {
        const std::string& path = left.text.documentPath;
        const QString name =
            path.empty() ? QString(kUntitled) : QFileInfo(QString::fromStdString(path)).fileName();
        const auto answer = QMessageBox::question(
            this, "Recover Text",
            "The editor ended without saving the text of " + name + ".\nDo you want to recover it?",
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        DocumentRecovery::remove(left);
        if (answer == QMessageBox::Yes) {
            Editor->setPlainText(QString::fromStdString(left.text.text));
            setDocument(path, true);
            recovery_->writeNow(); // kept again at once, now as this editor's own
            return;                // one document at a time: any others wait for the next start
        }
    }
}

void TForm1::commitData(QSessionManager& manager) {
    if (manager.allowsInteraction()) {
        if (!QuerySave())
            manager.cancel();
    } else {
        recovery_->writeNow();
        recovery_->keepOnExit();
    }
}

void TForm1::MNU_Files_NewClick() {
    if (!QuerySave())
        return;
    {
        UpdateScope update(surface_);
        Editor->clear();
    }
    setDocument({}, false);
}

void TForm1::MNU_Files_OpenClick() {
    if (!QuerySave())
        return;
    prepare(openDialog(), "*.txt", "Open a Text File", "Text Files (*.txt)|*.txt");
    if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty())
        return;
    OpenDocumentFile(OpenDialog->selectedFiles().constFirst());
}

void TForm1::OpenDocumentFile(const QString& path) {
    const BusyCursor busy;
    const QString text = readTextFile(path); // throws, leaving everything as it was
    Editor->setPlainText(text);
    Editor->viewport()->update();
    setDocument(QFileInfo(path).absoluteFilePath().toStdString(), false);
}

void TForm1::setDocument(const std::string& path, bool modified, const std::string& importedName) {
    state_.HasFileName = !path.empty();
    state_.DocPath = path.empty() ? kUntitled : path;
    state_.DocName = path.empty() ? kUntitled : fileNamePart(path);
    state_.ImportedName = importedName;
    state_.Modified = modified;
    if (!modified)
        recovery_->discard();
    UpdateTitle();
}

void TForm1::MNU_Files_ImportClick() {
    if (!QuerySave())
        return;
    prepare(openDialog(), "", "Import Calculator Text",
            "Calculator Text Files (*.92t *.89t *.9xt *.v2t)|*.92t;*.89t;*.9xt;*.v2t|"
            "All Files (*)|*");
    if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty())
        return;
    const QString path = OpenDialog->selectedFiles().constFirst();
    const ReadTextResult read = [&] {
        const BusyCursor busy;
        const QByteArray bytes = readFileBytes(path); // throws, leaving everything as it was
        return readTextVariable({bytes.constData(), std::size_t(bytes.size())},
                                ("." + QFileInfo(path).suffix()).toStdString());
    }();
    if (!read) {
        QMessageBox::critical(this, "File Error",
                              QFileInfo(path).fileName() + " could not be imported.\n" +
                                  QString::fromLocal8Bit(read.message.c_str()));
        return;
    }
    showImported(read.variable);
}

void TForm1::showImported(const TextVariable& variable) {
    Editor->setPlainText(fromLatin1String(joinLines(variable.lines, "\n")));
    Editor->viewport()->update();
    // A new document that has not been saved as text yet.
    setDocument({}, !variable.lines.empty(), variable.name);
    if (variable.markedLines > 0)
        QMessageBox::information(
            this, "Import",
            QStringLiteral("%1 line(s) carried a command mark of the calculator's own editor. "
                           "They were imported as ordinary text lines, and export writes "
                           "them as ordinary lines.")
                .arg(variable.markedLines));
}

void TForm1::saveDocument(const QString& path) {
    writeTextFile(path, plainTextOf(*Editor->document())); // throws; nothing changes then
}

QString TForm1::askSaveTarget(const QString& fileName, const QString& title, const QString& filter,
                              const std::vector<std::string>& extensions, int* chosenType) {
    prepare(saveDialog(), fileName, title, filter.toStdString());
    if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty())
        return {};
    const int type = std::max<int>(
        0, static_cast<int>(SaveDialog->nameFilters().indexOf(SaveDialog->selectedNameFilter())));
    if (chosenType)
        *chosenType = type;
    const std::string chosen = SaveDialog->selectedFiles().constFirst().toStdString();
    const std::string target = withDefaultExtension(chosen, extensions.at(type));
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

bool TForm1::MNU_Files_SaveAsClick() {
    const QString path =
        askSaveTarget("*.txt", "Save Text File", "Text Files (*.txt)|*.txt", {".txt"});
    if (path.isEmpty())
        return false;
    {
        UpdateScope update(surface_);
        saveDocument(path);
    }
    setDocument(path.toStdString(), false);
    return true;
}

bool TForm1::MNU_Files_SaveClick() {
    if (!state_.HasFileName)
        return MNU_Files_SaveAsClick();
    saveDocument(QString::fromStdString(state_.DocPath));
    state_.Modified = false;
    recovery_->discard();
    return true;
}

void TForm1::MNU_Files_ExitClick() {
    if (QuerySave())
        emit quitRequested();
}

} // namespace drova
