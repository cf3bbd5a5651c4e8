/*
 * Adapts the editor and its Document to the byte strings the core works with: text is read from
 * the document and converted to the calculator's bytes, while the caret and the selection come
 * from the editor's cursor. Edits go through copies of that cursor, so they join the undo history,
 * and those made between beginUpdate() and its matching endUpdate() undo as one step. Positions
 * given for the caret are kept between 0 and endPosition().
 */
#include "gui/mainwindow/QtEditorSurface.h"

#include "gui/shared/CalcText.h"
#include "gui/shared/Document.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

namespace drova {

// The empty line after the last line break is no line of the text.
int QtEditorSurface::lineCount() const {
    const int lines = document_.lineCount();
    // "A", "B" and a closing line break make three document lines, the last one empty, so the
    // answer is 2. An empty text counts as 0 lines.
    return document_.lineText(lines - 1).isEmpty() ? lines - 1 : lines;
}

std::string QtEditorSurface::line(int i) const {
    return i >= 0 && i < document_.lineCount() ? document_.calcLine(i) : std::string();
}

void QtEditorSurface::replaceLine(int i, const std::string& text) {
    const int start = document_.lineStart(i);
    if (start < 0)
        return;
    const std::string old = document_.calcLine(i);
    // Edit only what differs, so the rest of the line stays exactly as it was.
    const std::size_t maxCommon = std::min(old.size(), text.size());
    // Old "ABCD" and new "ABXD" share a prefix of 2 and a suffix of 1, so only "C" is replaced.
    std::size_t prefix = 0;
    while (prefix < maxCommon && old[prefix] == text[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The suffix may not reach into the prefix: from "AA" to "AAA" the prefix takes both old
    // characters, the suffix stays 0 and one "A" is inserted.
    while (suffix < maxCommon - prefix &&
           old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;

    QTextCursor c = editor_.textCursor();
    c.setPosition(start + static_cast<int>(prefix));
    c.setPosition(start + static_cast<int>(old.size() - suffix), QTextCursor::KeepAnchor);
    c.insertText(fromCalcBytes(text.substr(prefix, text.size() - suffix - prefix)));
}

void QtEditorSurface::replaceSelection(const std::string& text) {
    QTextCursor c = editor_.textCursor();
    c.insertText(fromCalcBytes(text));
    editor_.setTextCursor(c);
}

void QtEditorSurface::beginUpdate() {
    // Updates nest: only the outermost pair opens and closes the edit block.
    if (updateDepth_++ == 0) {
        // The block's cursor where the change is: Undo puts the caret where
        // the block began, which would be the text's start otherwise.
        updateCursor_ = editor_.textCursor();
        updateCursor_.beginEditBlock();
    }
}

void QtEditorSurface::endUpdate() {
    if (updateDepth_ > 0 && --updateDepth_ == 0)
        updateCursor_.endEditBlock();
}

int QtEditorSurface::selectionStart() const {
    return editor_.textCursor().selectionStart();
}

int QtEditorSurface::selectionLength() const {
    const QTextCursor c = editor_.textCursor();
    return c.selectionEnd() - c.selectionStart();
}

int QtEditorSurface::caretPosition() const {
    return editor_.textCursor().position();
}

int QtEditorSurface::endPosition() const {
    return document_.characterCount() - 1;
}

void QtEditorSurface::setCaret(int position) {
    QTextCursor c = editor_.textCursor();
    c.setPosition(std::clamp(position, 0, endPosition()));
    editor_.setTextCursor(c);
}

void QtEditorSurface::setSelectionLength(int n) {
    QTextCursor c = editor_.textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    // A negative length selects to the end of the text. The anchor stays at the old selection's
    // start, so the caret ends up at the far end.
    c.setPosition(n < 0 ? endPosition() : std::clamp(start + n, 0, endPosition()),
                  QTextCursor::KeepAnchor);
    editor_.setTextCursor(c);
}

int QtEditorSurface::lineStart(int i) const {
    return document_.lineStart(i < 0 ? editor_.textCursor().blockNumber() : i);
}

int QtEditorSurface::lineOfChar(int position) const {
    if (position < 0)
        position = selectionStart();
    return document_.lineAt(std::clamp(position, 0, endPosition()));
}

std::string QtEditorSurface::wholeText() const {
    return toCalcBytes(document_.text());
}

} // namespace drova
