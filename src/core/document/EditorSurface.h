#pragma once

#include <string>

namespace drova {

// The operations the document logic needs of a text control. Text is 8-bit:
// one byte per character. A line break counts as one character in positions,
// whatever its form in the file. A last line that is empty is not counted by
// lineCount(), but it can still be read and replaced (it is where text typed
// after a final line break goes).
class EditorSurface {
public:
    virtual ~EditorSurface() = default;

    virtual int lineCount() const = 0;
    // Line i without its line break; empty for a line that does not exist.
    virtual std::string line(int i) const = 0;
    // Replaces the characters of line i (not its line break). An ordinary edit.
    virtual void replaceLine(int i, const std::string& text) = 0;

    // Several edits between these calls form one change (one repaint, one undo step).
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;

    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    // The position the caret (the moving end of a selection) stands at.
    virtual int caretPosition() const = 0;
    virtual void setCaret(int position) = 0;
    // Selects n characters from the selection start; -1 selects to the end of the text.
    virtual void setSelectionLength(int n) = 0;
    // Puts `text` in place of the selection (or at the caret), the caret after
    // it. An ordinary edit.
    virtual void replaceSelection(const std::string& text) = 0;

    // Character position where line i begins; -1 stands for the line holding the caret.
    virtual int lineStart(int i) const = 0;
    // Line of a character position; -1 stands for the line holding the selection start.
    virtual int lineOfChar(int position) const = 0;

    // All characters, line breaks as '\n'.
    virtual std::string wholeText() const = 0;
};

// Begins an update and ends it when the scope is left, also on an exception.
class UpdateScope {
public:
    explicit UpdateScope(EditorSurface& surface) : surface_(surface) { surface_.beginUpdate(); }
    ~UpdateScope() { surface_.endUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    EditorSurface& surface_;
};

} // namespace drova
