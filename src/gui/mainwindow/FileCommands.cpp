/*
 * Takes documents in and writes them out. A command that would replace the text asks querySave
 * first, then finds a path; openNative sends it to the calculator import, the book import or the
 * text reader by its kind. Saving goes through saveDocument, and the document gets its new name
 * only after the reading or writing has worked. A change made on disk by another program is
 * offered in the bar, or in a box when saving or when there is no bar. Text left over from an
 * earlier run is offered by offerRecovery.
 */
#include "gui/mainwindow/FileCommands.h"

#include "core/export/SplitExport.h"

#include "core/book/BookFormat.h"
#include "core/calculator/PartNames.h"
#include "core/export/SplitText.h"
#include "core/files/Paths.h"
#include "gui/shared/NativePath.h"

#include "core/calculator/CalcModel.h"
#include "core/charset/CalcCharset.h"
#include "core/document/DocumentNames.h"
#include "core/document/EditorSurface.h"
#include "core/document/LineBreaks.h"
#include "core/varfile/TextVariableReader.h"
#include "gui/mainwindow/DiskChangeBar.h"
#include "gui/shared/BusyCursor.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/Document.h"
#include "gui/shared/DocumentRecovery.h"
#include "gui/shared/FileDialogs.h"
#include "gui/shared/FileRefused.h"
#include "gui/shared/RunCommand.h"
#include "gui/shared/StoredValues.h"
#include "gui/shared/TextFileEdge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSessionManager>

#include <algorithm>
#include <filesystem>

namespace drova {

FileCommands::FileCommands(Workspace& ws) : ws_(ws) {}

DocumentRecovery& FileCommands::recovery() {
    return ws_.document.recovery();
}

// True means that the caller may replace or close the text: it was unchanged, was saved, or was
// given up with No. Cancel, and a save that did not happen, give false, and the caller must then
// stop without touching anything.
bool FileCommands::querySave() {
    if (!ws_.document.isModified())
        return true;
    QMessageBox box(QMessageBox::NoIcon, tr("Save"),
                    tr("%1 has changed. Do you want to save it?").arg(ws_.document.shownNameText()),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &ws_.window);
    box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes)
        return trySave(); // a cancelled or failed save stops the command too
    // With No the text is given up, so its recovery copy goes too. Cancel keeps both.
    if (answer == QMessageBox::No)
        recovery().discard();
    return answer == QMessageBox::No;
}

bool FileCommands::trySave() {
    // Set only when save() returns, so a save broken off by an exception counts as not saved.
    bool saved = false;
    runCommand([&] { saved = save(); });
    return saved;
}

void FileCommands::newDocument() {
    if (!querySave())
        return;
    {
        // The scope closes before the encoding and the name are set, so it covers the change of
        // text alone.
        UpdateScope update(ws_.surface);
        ws_.document.setText(QString());
    }
    ws_.document.setEncoding({});
    ws_.document.setFile({}, false);
}

void FileCommands::open() {
    if (!querySave())
        return;
    const QString path = ws_.fileDialogs.askOpen(
        "*.txt", tr("Open a Text File"),
        tr("Text Files (*.txt)|*.txt|All Files (*)|*").toStdString(), FileDialogs::Folder::Texts);
    // An empty path means that the dialog was cancelled; the present text then stays.
    if (!path.isEmpty())
        openDocumentFile(path);
}

void FileCommands::openDocumentFile(const QString& path) {
    openNative(nativePath(path));
}

// Replaces the text without asking, so callers such as open, openRecent and openDropped go through
// querySave first. Calculator files are tried before books, and a book is read as plain text while
// importBook_ is not set.
void FileCommands::openNative(const std::string& path) {
    const std::filesystem::path file = pathOf(path);
    const QString shown = QFile::decodeName(QByteArray::fromStdString(path));
    // suffix() comes without its dot and in the case of the file name, so "NOTES.92T" is looked up
    // as ".92t".
    if (modelFromExtension(("." + QFileInfo(shown).suffix().toLower()).toStdString()))
        importFile(shown);
    else if (isEbookFile(file) && importBook_)
        importBook_(shown);
    else
        openText(path);
}

void FileCommands::openText(const std::string& path) {
    // Set by nulQuestion while read() runs and looked at after it: true means that the user opened
    // a file with NUL bytes as a new text.
    bool detached = false;
    const auto utf8Question = [&] {
        return QMessageBox::question(&ws_.window, tr("Text Encoding"),
                                     tr("%1 looks like a UTF-8 text file.\nDo you want to read "
                                        "it as UTF-8? It is then saved back as UTF-8.\nNo reads "
                                        "each byte as a calculator character.")
                                         .arg(shownPath(fileNamePart(path))),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    };
    const auto nulQuestion = [&] {
        QMessageBox box(QMessageBox::Warning, tr("Open"),
                        tr("%1 holds NUL bytes: it is probably not a text file (a document, "
                           "an archive or a program).\nOpen it all the same, as a new text? "
                           "Saving then asks where to write it, so that the file itself is "
                           "never replaced.")
                            .arg(shownPath(fileNamePart(path))),
                        QMessageBox::Open | QMessageBox::Cancel, &ws_.window);
        // Enter alone does not open such a file; Open has to be picked.
        box.setDefaultButton(QMessageBox::Cancel);
        detached = box.exec() == QMessageBox::Open;
        return detached;
    };
    // Throws when the file cannot be read, leaving everything as it was.
    if (!ws_.document.read(path, utf8Question, nulQuestion))
        return;
    // The document gets no path, so save() turns to saveAs and cannot write over the file it came
    // from. The file is not put on the recent list either.
    if (detached) {
        ws_.document.setFile({}, false);
        ws_.view.showNote(tr("%1 was opened as a new text: Save asks where to write it.")
                              .arg(shownPath(fileNamePart(path))));
        return;
    }
    ws_.document.setFile(absoluteNative(path), false);
    rememberRecent(path);
    noteLongLines();
}

void FileCommands::noteLongLines() {
    // Qt lays out a line as one piece: on a line this long every key press
    // takes seconds, in any editor built on it. Say so rather than seem frozen.
    constexpr int kLongLine = 1000000;
    const int longest = ws_.document.longestLine();
    // A line of exactly 1000000 characters passes without a note; one more brings it.
    if (longest > kLongLine)
        ws_.view.showNote(tr("This file has a line of %1 characters: the editor may "
                             "take seconds for each key press on it.")
                              .arg(longest));
}

// Starts an empty text under a name that save() will write to; no file is created here.
void FileCommands::startNamed(const std::string& path) {
    // Made absolute before the folder is looked at: a bare "new.txt" has an empty parent path,
    // which would be taken for a missing folder.
    const std::string absolute = absoluteNative(path);
    std::error_code error;
    // With the error code a folder that cannot be looked at gives false instead of a filesystem
    // exception, so it ends in FileRefused as well. The check stands before setText so that a
    // refusal leaves the present text alone.
    if (!std::filesystem::is_directory(std::filesystem::path(absolute).parent_path(), error))
        throw FileRefused(tr("\"%1\" was not opened: its folder does not exist")
                              .arg(shownPath(path))
                              .toStdString());
    ws_.document.setText(QString());
    ws_.document.setEncoding({});
    ws_.document.setFile(absolute, false);
}

QStringList FileCommands::recentFiles() const {
    return StoredValues::recentFiles();
}

void FileCommands::storeRecent(const QStringList& files) {
    StoredValues::setRecentFiles(files);
}

void FileCommands::rememberRecent(const std::string& path) {
    // A name a QString cannot carry could not be opened again from the list.
    if (!fitsQString(path))
        return;
    QStringList files = recentFiles();
    const QString full = QFile::decodeName(QByteArray::fromStdString(absoluteNative(path)));
    // Taken out before it goes in front, so a file is listed once: opening B from the list A, B, C
    // gives B, A, C. The cut to kRecentFiles then drops the oldest.
    files.removeAll(full);
    files.prepend(full);
    storeRecent(files.mid(0, kRecentFiles));
}

void FileCommands::openRecent(const QString& path) {
    // Looked at before querySave: a file that is gone only shortens the list, and the user is not
    // asked about the present text for nothing.
    if (!QFileInfo::exists(path)) {
        QStringList files = recentFiles();
        files.removeAll(path);
        storeRecent(files);
        QMessageBox::information(&ws_.window, tr("Recent Files"),
                                 tr("%1 no longer exists. It was taken off the list.").arg(path));
        return;
    }
    if (querySave())
        openDocumentFile(path);
}

// Only the first file is opened, as there is one document. An empty list is left before the
// question about saving.
void FileCommands::openDropped(const QStringList& paths) {
    if (paths.isEmpty() || !querySave())
        return;
    openDocumentFile(paths.constFirst());
}

void FileCommands::importText() {
    if (!querySave())
        return;
    const QString path = ws_.fileDialogs.askOpen(
        "", tr("Import Calculator Text"),
        tr("Calculator Files (*.92t *.89t *.9xt *.v2t *.92g *.89g *.9xg *.v2g)|"
           "*.92t;*.89t;*.9xt;*.v2t;*.92g;*.89g;*.9xg;*.v2g|"
           "Calculator Text Files (*.92t *.89t *.9xt *.v2t)|*.92t;*.89t;*.9xt;*.v2t|"
           "Calculator Group Files (*.92g *.89g *.9xg *.v2g)|*.92g;*.89g;*.9xg;*.v2g|"
           "All Files (*)|*")
            .toStdString(),
        FileDialogs::Folder::Calculator);
    if (!path.isEmpty())
        importFile(path);
}

void FileCommands::importFile(const QString& path) {
    // The busy cursor lives only inside this lambda, so it is gone before a message or the choice
    // from a group comes up.
    const ReadTextsResult read = [&] {
        const BusyCursor busy;
        const QByteArray bytes = readFileBytes(nativePath(path)); // throws, changing nothing
        return readTextVariables({bytes.constData(), std::size_t(bytes.size())},
                                 ("." + QFileInfo(path).suffix()).toStdString());
    }();
    if (!read) {
        QMessageBox::critical(&ws_.window, tr("File Error"),
                              tr("%1 could not be imported.\n%2")
                                  .arg(QFileInfo(path).fileName(), fromCalcBytes(read.message)));
        return;
    }
    // Kept with the imported text so that saveAs can propose the folder it came from.
    const std::string folder = nativePath(QFileInfo(path).absolutePath());
    // A single text is shown at once. With several, a cancelled choice gives no value, and the
    // present document stays.
    if (read.variables.size() == 1)
        showImported(read.variables.front(), folder);
    else if (const auto chosen = chooseFromGroup(QFileInfo(path).fileName(), read.variables))
        showImported(*chosen, folder);
}

// A group holds several texts: one is chosen, or all the parts of a split
// text joined back into it, the tags the split added taken out again.
std::optional<TextVariable> FileCommands::chooseFromGroup(const QString& fileName,
                                                          const std::vector<TextVariable>& texts) {
    // Joined only as the command line joins: one stem numbered 1 to n, in
    // the order of the numbers; a split book's contents are no part.
    std::vector<const TextVariable*> partTexts;
    for (const TextVariable& v : texts)
        if (!isContentsVariable(v.lines))
            partTexts.push_back(&v);
    std::vector<std::string> names;
    for (const TextVariable* v : partTexts)
        names.push_back(v->name);
    const PartOrder order = orderOfParts(names);
    std::vector<std::vector<std::string>> parts;
    // The order holds indexes into partTexts, not into texts: with part 2 stored before part 1 it
    // is 1, 0, and the lines are gathered as part 1, then part 2.
    for (const std::size_t index : order.order)
        parts.push_back(partTexts[index]->lines);
    // Without a value when the names do not form one series; the list below then has no joined
    // entry.
    const auto joined =
        order.problem.empty() ? joinParts(parts) : std::optional<std::vector<std::string>>();
    QStringList items;
    if (joined)
        items << tr("All %1 parts of the text, joined").arg(partTexts.size());
    for (const TextVariable& v : texts)
        items << tr("%1\\%2 (%3 lines)")
                     .arg(fromCalcBytes(v.folder), fromCalcBytes(v.name))
                     .arg(v.lines.size());
    bool ok = false;
    const QString item = QInputDialog::getItem(
        &ws_.window, tr("Import Group"),
        tr("%1 holds %2 texts. Open:").arg(fileName).arg(texts.size()), items, 0, false, &ok);
    if (!ok)
        return std::nullopt;
    // The joined entry, when there is one, stands first and moves the others down by one. Row 2
    // then means texts[1], and row 0 gives -1, which falls through to the joining below. Without
    // that entry row 0 is texts[0], so -1 comes up only when joined has a value.
    const int index = static_cast<int>(items.indexOf(item)) - (joined ? 1 : 0);
    if (index >= 0)
        return texts.at(static_cast<std::size_t>(index));
    // A copy of the first part in number order gives the joined text its folder and other fields;
    // the lines, the name and the mark count are then put right.
    TextVariable whole = *partTexts[order.order.front()];
    whole.lines = *joined;
    // The split's name: its first part's without the number.
    while (whole.name.size() > 1 && whole.name.back() >= '0' && whole.name.back() <= '9')
        whole.name.pop_back();
    if (whole.name.size() > 1 && whole.name.back() == '_') // the stem's separator
        whole.name.pop_back();
    // The copy brought the first part's count along; without this reset it would be added twice.
    whole.markedLines = 0;
    for (const TextVariable* v : partTexts)
        whole.markedLines += v->markedLines;
    return whole;
}

// The text did not come from a file on the PC, so there is no folder to propose when it is saved.
void FileCommands::openReceived(const TextVariable& text) {
    if (querySave())
        showImported(text, {});
}

// Replaces the text without asking, so querySave has to come first. The document gets no file
// name, only the variable's name and folder, from which saveAs makes its proposal.
void FileCommands::showImported(const TextVariable& variable, const std::string& folder) {
    ws_.document.setText(fromCalcBytes(joinLines(variable.lines, "\n")));
    // A new document that has not been saved as text yet.
    ws_.document.setEncoding({});
    ws_.document.setFile({}, !variable.lines.empty(), variable.name, folder);
    if (variable.markedLines > 0)
        QMessageBox::information(
            &ws_.window, tr("Import"),
            tr("%n line(s) carried a command mark of the calculator's own editor. "
               "They were imported as ordinary text lines, and export writes "
               "them as ordinary lines.",
               nullptr, static_cast<int>(variable.markedLines)));
}

// False means that the user would not have the pictures replaced; a failed write leaves by an
// exception instead. Callers change the document's name or state only after true.
bool FileCommands::saveDocument(const std::string& path) {
    if (!mayReplacePictures(path))
        return false;
    ws_.document.write(path); // throws; nothing changes then
    return true;
}

// A book's pictures go beside its text: files of their names there are
// replaced only once the user says so.
bool FileCommands::mayReplacePictures(const std::string& path) {
    const HeldImages& held = ws_.document.heldPictures();
    // A text without held pictures has nothing to put beside it, so there is nothing to ask.
    if (!held)
        return true;
    QStringList there;
    for (const FileBytes& file : heldImageFiles(pathOf(path).parent_path(), *held))
        if (std::error_code error; std::filesystem::exists(file.path, error))
            there << shownPath(nameOf(file.path.filename()));
    if (there.isEmpty())
        return true;
    return QMessageBox::question(
               &ws_.window, tr("Save Text File"),
               tr("The book's pictures are saved beside the text, and these files are there "
                  "already:\n%1\n\nReplace them?")
                   .arg(there.join("\n")),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool FileCommands::saveAs() {
    // The document's own name is proposed; an imported text proposes its
    // variable's, beside the file it came from; an untitled one nothing.
    const Document& d = ws_.document;
    // The document's own file name goes before an imported one. A variable "notes" without a file
    // is proposed as "notes.txt" in the folder it was imported from.
    const bool imported = !d.hasFileName() && !d.importedName().empty();
    const QString proposed = d.hasFileName() ? shownPath(d.docName())
                             : imported      ? fromCalcBytes(d.importedName()) + ".txt"
                                             : "*.txt";
    const QString path = ws_.fileDialogs.askSaveTarget(
        proposed, tr("Save Text File"), tr("Text Files (*.txt)|*.txt"), {".txt"}, nullptr,
        FileDialogs::Folder::Texts, imported ? shownPath(d.importedFrom()) : QString());
    if (path.isEmpty())
        return false;
    const std::string target = nativePath(path);
    {
        UpdateScope update(ws_.surface);
        if (!saveDocument(target))
            return false;
    }
    // Only after the write: a refused or failed save leaves the document with its old name.
    ws_.document.setFile(absoluteNative(target), false);
    rememberRecent(target);
    return true;
}

bool FileCommands::save() {
    if (!ws_.document.hasFileName())
        return saveAs();
    // Another editor's change is never overwritten without a word.
    if (ws_.document.changedOnDisk() && askAboutDiskChange(true) != DiskAnswer::KeepMine)
        return false;
    if (!saveDocument(ws_.document.docPath()))
        return false;
    ws_.document.setModified(false);
    return true;
}

// Call it before checkDisk is to use the bar; until then checkDisk asks with a box. The bar is the
// context of the connections, so they end with it.
QWidget* FileCommands::createDiskBar(QWidget* parent) {
    diskBar_ = new DiskChangeBar(parent);
    QObject::connect(diskBar_, &DiskChangeBar::reloadRequested, diskBar_,
                     [this] { runCommand([&] { reloadFromDisk(); }); });
    QObject::connect(diskBar_, &DiskChangeBar::keepRequested, diskBar_,
                     [this] { runCommand([&] { keepMine(); }); });
    // Another file, or this one saved: what the bar said no longer holds.
    QObject::connect(&ws_.document, &Document::fileChanged, diskBar_, &QWidget::hide);
    return diskBar_;
}

namespace {

// A path that cannot be looked at counts as gone too, since exists() answers false when it sets
// the error.
bool fileGone(const std::string& path) {
    std::error_code error;
    return !std::filesystem::exists(pathOf(path), error);
}

// Keeps a letter typed into the window from answering a box that came up
// under it: QMessageBox takes a plain letter for its buttons' mnemonics.
class PlainLettersIgnored : public QObject {
public:
    using QObject::QObject;

protected:
    // Stops plain letters and digits in both kinds of key event. Alt+K still answers the box, and
    // Enter, Escape and Tab pass because their text is no letter or number. Shift is not among the
    // modifiers tested, so capitals are stopped too.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool modified =
                key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
            if (!modified && !key->text().isEmpty() && key->text().at(0).isLetterOrNumber())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void FileCommands::checkDisk() {
    // The box runs an event loop of its own, in which another check may arrive; without this a
    // second box could open over the first.
    if (askingAboutDisk_)
        return;
    // The file and the document agree again, so an offer still showing is out of date.
    if (!ws_.document.changedOnDisk()) {
        if (diskBar_)
            diskBar_->hide();
        return;
    }
    if (!diskBar_) {
        askAboutDiskChange(false);
        return;
    }
    const std::string path = ws_.document.docPath();
    const bool gone = fileGone(path);
    // For a file that is gone the second argument is false, which hides Reload: there is nothing
    // to read.
    diskBar_->offer((gone ? tr("%1 was removed from the disk by another program. Keep Mine "
                               "keeps this text (saving writes it again).")
                          : tr("%1 was changed on disk by another program. Reload takes its "
                               "text (Undo brings this one back); Keep Mine keeps this text "
                               "(saving then replaces the file)."))
                        .arg(shownPath(fileNamePart(path))),
                    !gone);
}

// The bar is hidden only after the reload has worked. If reading throws, the offer stays up and
// can be answered again.
void FileCommands::reloadFromDisk() {
    const std::string path = ws_.document.docPath();
    ws_.document.reload(path); // throws, changing nothing
    if (diskBar_)
        diskBar_->hide();
}

void FileCommands::keepMine() {
    ws_.document.rememberDisk(); // asked once for this change
    if (diskBar_)
        diskBar_->hide();
}

// Asks with a box and carries out the answer itself; the result only tells save() whether it may
// go on.
FileCommands::DiskAnswer FileCommands::askAboutDiskChange(bool saving) {
    askingAboutDisk_ = true;
    // Clears the flag on each way out, also when reloadFromDisk throws. Left set, it would keep
    // checkDisk silent from then on.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{askingAboutDisk_};
    const std::string path = ws_.document.docPath();
    const bool gone = fileGone(path);
    QMessageBox box(QMessageBox::Warning, tr("File Changed"),
                    (gone ? tr("%1 was removed from the disk by another program since it was "
                               "opened here.\nKeep this text (saving writes it again)?")
                          : tr("%1 was changed on disk by another program since it was opened "
                               "here.\nReload it (what was changed here is lost), or keep this "
                               "text (saving then replaces the file)?"))
                        .arg(shownPath(fileNamePart(path))),
                    QMessageBox::NoButton, &ws_.window);
    // The box is the parent of the filter and deletes it.
    box.installEventFilter(new PlainLettersIgnored(&box));
    QPushButton* reload =
        gone ? nullptr : box.addButton(tr("&Reload"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(tr("&Keep Mine"), QMessageBox::AcceptRole);
    // Cancel is there only when a save can be called off; checkDisk has nothing to stop.
    if (saving)
        box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(keep);
    box.exec();
    if (box.clickedButton() == keep) {
        keepMine();
        return DiskAnswer::KeepMine;
    }
    // When the file is gone reload is null, and clickedButton() can be null too; without the first
    // test the two would compare equal and start a reload.
    if (reload && box.clickedButton() == reload) {
        reloadFromDisk();
        return DiskAnswer::Reloaded;
    }
    return DiskAnswer::Cancelled;
}

// Goes through the left-over texts until one is taken: No deletes that one and goes on to the
// next, Yes loads it and ends the loop.
void FileCommands::offerRecovery() {
    for (const DocumentRecovery::LeftOver& left : DocumentRecovery::leftOvers()) {
        const std::string& path = left.text.documentPath;
        const QString name =
            path.empty() ? Document::untitledText() : shownPath(fileNamePart(path));
        QMessageBox box(QMessageBox::Question, tr("Recover Text"),
                        tr("The editor ended without saving the text of %1.\nDo you want to "
                           "recover it?")
                            .arg(name),
                        QMessageBox::Yes | QMessageBox::No, &ws_.window);
        box.setDefaultButton(QMessageBox::Yes);
        box.exec();
        // The text goes only once it is safe again: refused with No, or kept as
        // this editor's own. A box ended by a signal leaves it for next time.
        if (box.clickedButton() == box.button(QMessageBox::No)) {
            DocumentRecovery::remove(left);
            continue;
        }
        if (box.clickedButton() != box.button(QMessageBox::Yes))
            return;
        // The order matters: the text, its encoding and its name are in place before writeNow
        // keeps them, and the old copy is removed last. If something throws before that, the
        // left-over is still there.
        ws_.document.setText(QString::fromStdString(left.text.text));
        ws_.document.setEncoding({left.text.utf8, left.text.utf8Bom, left.text.lfOnly});
        ws_.document.setFile(path, true);
        recovery().writeNow(); // kept again at once, now as this editor's own
        DocumentRecovery::remove(left);
        return; // one document at a time: any others wait for the next start
    }
}

// Called for the end of the desktop session. Where questions are allowed the user is asked as for
// any other command, and Cancel or a failed save calls the session's end off. Otherwise no box may
// be shown, so the text is written for recovery and kept when the program exits.
void FileCommands::commitData(QSessionManager& manager) {
    if (manager.allowsInteraction()) {
        if (!querySave())
            manager.cancel();
    } else {
        recovery().writeNow();
        recovery().keepOnExit();
    }
}

} // namespace drova
