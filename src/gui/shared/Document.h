#pragma once

#include "gui/shared/LinesAroundCaret.h"
#include "gui/shared/TextFileEdge.h"

#include <QObject>

#include "core/files/InputFile.h"
#include "core/screen/PicturePlace.h"

#include <QPointer>
#include <QString>
#include <filesystem>
#include <optional>

#include <functional>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QTextDocument;
class QWidget;

namespace drova {

class CalcTextEdit;
class DocumentRecovery;

// The text being edited and all that belongs to it: its file (the system's
// bytes for the path), how that file is kept (8-bit, or UTF-8 with its mark
// and line breaks), whether it changed since it was opened or saved (the text
// document's own modification state), and the recovery file that keeps it
// when the editor dies. The editor widget only shows it, as a Kate view shows
// its document; the commands ask the document, never the widget.
class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    // A view of the text, an editor widget; it shows the text and its caret,
    // and the document leaves it when it goes.
    CalcTextEdit* createView(QWidget* parent);

    // The names the commands use.
    const std::string& docPath() const { return path_; } // "[Untitled]" without a file
    const std::string& docName() const { return name_; }
    bool hasFileName() const { return hasFile_; }
    // The path and name as the window shows them, "[Untitled]" in the
    // window's language without a file.
    QString shownPathText() const;
    QString shownNameText() const;
    static QString untitledText();
    bool isModified() const;
    void setModified(bool modified);

    const TextEncoding& encoding() const { return encoding_; }
    void setEncoding(const TextEncoding& encoding);
    // The variable name of an imported text, proposed while it is untitled.
    const std::string& importedName() const { return importedName_; }

    // The folder of the calculator file an untitled text was imported from.
    const std::string& importedFrom() const { return importedFrom_; }

    // Names the document (an empty path: untitled) and sets whether it is modified.
    void setFile(const std::string& path, bool modified, const std::string& importedName = {},
                 const std::string& importedFrom = {});

    // The characters exactly, line breaks as '\n'.
    QString text() const;
    // Also ends the text's being a book's.
    void setText(const QString& text);
    // Whether the text was imported from a book: its chapters start the
    // parts of a split, and the parts come behind a table of contents.
    bool isBook() const { return book_; }
    void setBook(bool book) { book_ = book; }
    QTextDocument& textDocument() const;

    // The text line by line, as the commands read it: a line's characters,
    // or its calculator bytes (a character without a code as '?'), lines
    // counted from 0 as the editor's blocks.
    int lineCount() const;
    QString lineText(int line) const;
    std::string calcLine(int line) const;
    std::vector<std::string> calcLines(const LineWindow& lines) const;
    std::vector<std::string> calcLines() const;
    // Where a line starts, and the line a character position is on.
    int lineStart(int line) const;
    int lineAt(int position) const;
    int characterCount() const;
    // The characters lines take, their line breaks included.
    int charactersOf(const LineWindow& lines) const;
    // The lines around `line` that a pane takes in a text too large to take
    // whole: about `budget` characters.
    LineWindow linesAround(int line, int budget) const;
    // The characters of the longest line.
    int longestLine() const;
    // The folder of the document's file, where the pictures of its &P tags
    // are looked for; none while it is untitled.
    std::filesystem::path folder() const;
    // The images of a book's pictures, held until the text is saved: they
    // are written beside it then. Another text lets them go (setText).
    void holdPictures(HeldImages pictures) { held_ = std::move(pictures); }
    const HeldImages& heldPictures() const { return held_; }
    // Where the pictures of its &P tags are found: those it holds, then its folder.
    PicturePlace picturePlace() const { return {folder(), held_}; }
    // Says that a picture beside the text was written (picturesChanged).
    void notePicturesChanged() { emit picturesChanged(); }

    // Reads a text file: its bytes through the core's reader (throws as
    // readFileBytes; nothing changes then), read as UTF-8 when it looks so and
    // `readAsUtf8` agrees, else each byte as a calculator character. A file
    // holding NUL bytes is no text: read only when `readWithNul` agrees, else
    // false and nothing changes.
    bool read(const std::string& path, const std::function<bool()>& readAsUtf8,
              const std::function<bool()>& readWithNul);
    // Reads the file again, in the encoding it was read in, as one edit that
    // Undo takes back: the text it replaces is never lost. Not modified after.
    void reload(const std::string& path);
    // Writes the text to a file in the document's encoding, and the pictures
    // it holds beside it (all or none). Throws, writing nothing.
    void write(const std::string& path);

    DocumentRecovery& recovery() { return *recovery_; }

    // Whether the file was changed (or removed) on disk by someone else since
    // this document last read or wrote it: another editor on the same file.
    bool changedOnDisk() const;
    // Takes the file on disk as it is now for the known one (the user keeps
    // this text all the same); read and write do so themselves.
    void rememberDisk();

signals:
    // The text changed: `added` characters at `position` replaced `removed`.
    void textChanged(int position, int removed, int added);
    // The path or name changed.
    void fileChanged();
    void modificationChanged(bool modified);
    void encodingChanged();
    // The file was touched on disk; changedOnDisk() tells whether by another.
    void diskTouched();
    // A picture beside the text was written: what was found is looked for again.
    void picturesChanged();

private:
    QTextDocument* text_;
    std::vector<QPointer<CalcTextEdit>> views_;
    std::string path_;
    std::string name_;
    bool hasFile_ = false;
    TextEncoding encoding_;
    std::string importedName_;
    bool book_ = false;
    std::string importedFrom_;
    HeldImages held_;
    // The file as this document last left it: its identity, time and size.
    struct DiskState {
        std::optional<FileId> id;
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool operator==(const DiskState&) const = default;
    };
    static DiskState diskStateOf(const std::string& path);
    DiskState known_;
    DocumentRecovery* recovery_;
    QFileSystemWatcher* watcher_;
};

} // namespace drova
