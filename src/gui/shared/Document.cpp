/*
 * Keeps one text together with its path, its encoding and the state its file had on disk, and
 * carries each replacement of the text to the views, the highlighters and the recovery copy. Text
 * comes in through read and setText, or through reload when the file is taken in again, and goes
 * out through write. These record the disk state in known_, which changedOnDisk later compares
 * with a fresh one. None of them changes path_: the caller names the file with setFile.
 */
#include "gui/shared/Document.h"

#include "gui/shared/NativePath.h"

#include "core/charset/CalcCharset.h"
#include "core/document/DocumentNames.h"
#include "gui/shared/BusyCursor.h"
#include "gui/shared/CalcHighlighter.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/CalcTextEdit.h"
#include "gui/shared/DocumentRecovery.h"

#include "core/files/Paths.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace drova {

Document::Document(QObject* parent)
    : QObject(parent), text_(new QTextDocument(this)), path_(kUntitled), name_(kUntitled),
      recovery_(new DocumentRecovery(
          [this]() -> std::optional<RecoveredText> {
              if (!isModified())
                  return std::nullopt;
              // An untitled text is kept with an empty path, not with the kUntitled placeholder
              // that path_ then holds.
              RecoveredText kept{hasFile_ ? path_ : std::string(), text().toStdString()};
              kept.utf8 = encoding_.utf8;
              kept.utf8Bom = encoding_.bom;
              kept.lfOnly = encoding_.lfOnly;
              return kept;
          },
          this)),
      watcher_(new QFileSystemWatcher(this)) {
    // QPlainTextEdit works only on a document with this layout, so it is set before createView can
    // be called.
    text_->setDocumentLayout(new QPlainTextDocumentLayout(text_));
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        // A file replaced by rename (as editors save) leaves the watch: taken up again.
        if (!watcher_->files().contains(path) && QFileInfo::exists(path))
            watcher_->addPath(path);
        // The program's own saves can lead here too; changedOnDisk tells whether the file differs
        // from what was last read or written.
        emit diskTouched();
    });
    connect(&textDocument(), &QTextDocument::contentsChanged, this, [this] {
        if (isModified())
            recovery_->documentChanged();
    });
    connect(&textDocument(), &QTextDocument::modificationChanged, this,
            &Document::modificationChanged);
    connect(&textDocument(), &QTextDocument::contentsChange, this, &Document::textChanged);
}

// Views belong to their parents and may outlive the document. They let go of the text here, before
// QObject's destructor deletes it as a child.
Document::~Document() {
    for (const QPointer<CalcTextEdit>& view : views_)
        if (view)
            view->releaseDocument();
}

CalcTextEdit* Document::createView(QWidget* parent) {
    auto* view = new CalcTextEdit(*text_, parent);
    // Held as a QPointer, which turns null when the parent deletes the view. Entries are not taken
    // out, so loops over views_ must test each one.
    views_.push_back(view);
    return view;
}

QTextDocument& Document::textDocument() const {
    return *text_;
}

int Document::lineCount() const {
    return text_->blockCount();
}

QString Document::lineText(int line) const {
    return text_->findBlockByNumber(line).text();
}

std::string Document::calcLine(int line) const {
    return toCalcBytes(lineText(line));
}

std::vector<std::string> Document::calcLines(const LineWindow& lines) const {
    std::vector<std::string> bytes;
    // Both ends of the window count, and a window reaching past the last line simply stops there.
    for (QTextBlock b = text_->findBlockByNumber(lines.first);
         b.isValid() && b.blockNumber() <= lines.last; b = b.next())
        bytes.push_back(toCalcBytes(b.text()));
    return bytes;
}

std::vector<std::string> Document::calcLines() const {
    return calcLines({0, lineCount() - 1, true});
}

int Document::lineStart(int line) const {
    const QTextBlock block = text_->findBlockByNumber(line);
    // Tested because an invalid block gives position 0, which would pass for the first line.
    return block.isValid() ? block.position() : -1;
}

int Document::lineAt(int position) const {
    return text_->findBlock(position).blockNumber();
}

int Document::characterCount() const {
    return text_->characterCount();
}

int Document::charactersOf(const LineWindow& lines) const {
    const QTextBlock first = text_->findBlockByNumber(lines.first);
    const QTextBlock last = text_->findBlockByNumber(lines.last);
    // A block's length includes its line break: for the lines "ab" and "c" this is 3 + 2 - 0 = 5.
    // Both lines must exist.
    return last.position() + last.length() - first.position();
}

LineWindow Document::linesAround(int line, int budget) const {
    return linesAroundCaret(*text_, line, budget);
}

int Document::longestLine() const {
    int longest = 0;
    // One less than the block's length, which counts the line break.
    for (QTextBlock b = text_->begin(); b.isValid(); b = b.next())
        longest = std::max(longest, b.length() - 1);
    return longest;
}

std::filesystem::path Document::folder() const {
    return hasFile_ ? pathOf(path_).parent_path() : std::filesystem::path();
}

bool Document::isModified() const {
    return textDocument().isModified();
}

// Clearing the flag also drops the recovery copy, as there is nothing left to recover; setting it
// leaves the copy alone.
void Document::setModified(bool modified) {
    textDocument().setModified(modified);
    if (!modified)
        recovery_->discard();
}

QString Document::untitledText() {
    return tr("[Untitled]");
}

QString Document::shownPathText() const {
    return hasFile_ ? shownPath(path_) : untitledText();
}

QString Document::shownNameText() const {
    return hasFile_ ? shownPath(name_) : untitledText();
}

void Document::setFile(const std::string& path, bool modified, const std::string& importedName,
                       const std::string& importedFrom) {
    hasFile_ = !path.empty();
    path_ = path.empty() ? kUntitled : path;
    name_ = path.empty() ? kUntitled : fileNamePart(path);
    importedName_ = importedName;
    importedFrom_ = importedFrom;
    // One file is watched at a time. The test is there because Qt prints a warning when asked to
    // remove an empty list.
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    // Qt cannot watch a path that does not exist yet; write adds it once the file is there.
    if (hasFile_ && QFileInfo::exists(QString::fromStdString(path)))
        watcher_->addPath(QString::fromStdString(path));
    // For a named file known_ stays, since read or write may just have recorded it. Without an id
    // in it, changedOnDisk would answer false.
    if (!hasFile_)
        known_ = {};
    setModified(modified);
    emit fileChanged();
}

void Document::setEncoding(const TextEncoding& encoding) {
    encoding_ = encoding;
    emit encodingChanged();
}

QString Document::text() const {
    return plainTextOf(textDocument());
}

// As an editor's own setPlainText: no undo across it, and not modified.
void Document::setText(const QString& text) {
    const bool undo = text_->isUndoRedoEnabled();
    text_->setUndoRedoEnabled(false); // forgets the steps before
    // A large text shows before its every line is marked.
    const bool lazily = text.size() > CalcHighlighter::kLazyChars;
    // The hold cuts the highlighter off from the document's changes until markInSlices connects it
    // again. Both loops must therefore use the same condition, or later edits would go unmarked.
    for (const QPointer<CalcTextEdit>& view : views_)
        if (view && lazily)
            view->highlighter().holdForReplacement();
    text_->setPlainText(text);
    for (const QPointer<CalcTextEdit>& view : views_)
        if (view && lazily)
            view->highlighter().markInSlices();
    text_->setUndoRedoEnabled(undo);
    // Set on the QTextDocument itself, so that this step does not discard the recovery copy as
    // setModified(false) would.
    text_->setModified(false);
    book_ = false;
    // Images held for the old text must not be written beside the new one at the next save.
    held_.reset();
    for (const QPointer<CalcTextEdit>& view : views_)
        if (view)
            view->showReplacedText();
}

bool Document::read(const std::string& path, const std::function<bool()>& readAsUtf8,
                    const std::function<bool()>& readWithNul) {
    const BusyCursor busy;
    // Lifts the busy cursor while a question waits for its answer.
    const auto asked = [](const std::function<bool()>& question) {
        return [&question] {
            const NotBusy answering;
            return question();
        };
    };
    const std::optional<ReadText> read = readTextFile(path, asked(readAsUtf8), asked(readWithNul));
    // Nothing has been changed up to here, so on false the old text, encoding and disk state
    // stand.
    if (!read)
        return false;
    setText(read->text);
    setEncoding(read->encoding);
    known_ = diskStateOf(path);
    return true;
}

void Document::reload(const std::string& path) {
    const BusyCursor busy;
    // In the encoding it was read in; a file that became no UTF-8 is 8-bit.
    const bool utf8 = encoding_.utf8;
    const std::optional<ReadText> read = readTextFile(
        path, [utf8] { return utf8; }, [] { return true; });
    const QString& fresh = read->text;
    const TextEncoding encoding = read->encoding;
    // Taken before the replacement, which moves the carets. A view that is gone gets a 0, so that
    // the indexes still match views_.
    std::vector<int> carets;
    for (const QPointer<CalcTextEdit>& v : views_)
        carets.push_back(v ? v->textCursor().position() : 0);
    // Replaced as one edit, unlike in setText: the undo steps before it remain, and a single undo
    // brings back the text from before the reload.
    QTextCursor all(text_);
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(fresh);
    all.endEditBlock();
    // Each view keeps its place, as far as the new text reaches.
    for (std::size_t i = 0; i < views_.size(); ++i)
        if (const QPointer<CalcTextEdit>& v = views_[i]) {
            QTextCursor caret(text_);
            // characterCount includes the final paragraph separator, so the last valid position is
            // one less: with "abc" it is 4, and a caret that stood at 10 goes to 3.
            caret.setPosition(std::min(carets[i], text_->characterCount() - 1));
            v->setTextCursor(caret);
        }
    setEncoding(encoding);
    // Comes after the insertion, which itself marks the document modified.
    setModified(false);
    known_ = diskStateOf(path);
    if (!watcher_->files().contains(QString::fromStdString(path)))
        watcher_->addPath(QString::fromStdString(path));
}

// Leaves the modified flag and the path to the caller, so it can write to a path other than path_.
void Document::write(const std::string& path) {
    writeTextFile(path, text(), encoding_,
                  held_ ? heldImageFiles(pathOf(path).parent_path(), *held_)
                        : std::vector<FileBytes>());
    held_.reset(); // they lie beside it now
    // Recorded after the write, or changedOnDisk would take this save for someone else's change.
    known_ = diskStateOf(path);
    // Saved by rename: the new file is watched.
    if (!watcher_->files().contains(QString::fromStdString(path)))
        watcher_->addPath(QString::fromStdString(path));
}

Document::DiskState Document::diskStateOf(const std::string& path) {
    DiskState state;
    const std::filesystem::path file = pathOf(path);
    state.id = fileIdOf(file);
    std::error_code error;
    state.time = std::filesystem::last_write_time(file, error);
    state.size = std::filesystem::file_size(file, error);
    // Tells of file_size alone, which resets the error left by the call before. On failure it
    // returns a huge number, replaced here by 0.
    if (error)
        state.size = 0;
    return state;
}

bool Document::changedOnDisk() const {
    return hasFile_ && known_.id && diskStateOf(path_) != known_;
}

// Accepts the file as it now stands without reading it: changedOnDisk answers false until the file
// changes again.
void Document::rememberDisk() {
    if (hasFile_)
        known_ = diskStateOf(path_);
}

} // namespace drova
