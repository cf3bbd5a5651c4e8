/*
 * Edits the document for a tag command by way of the caret record. insertTag turns the selection
 * into a recorded position, and insertAtCursor then edits whatever line and column the record
 * holds, so the record has to be set before each insertion.
 */
#include "core/tags/TagInserter.h"

#include "core/document/CaretPosition.h"
#include "core/document/CaretRecord.h"
#include "core/document/EditorSurface.h"

#include <algorithm>

namespace drova {

namespace {

// Makes a character position the recorded insertion point.
void recordPosition(const EditorSurface& editor, CaretRecord& caret, int position) {
    caret.line = editor.lineOfChar(position);
    caret.column = position - editor.lineStart(caret.line);
}

} // namespace

void insertAtCursor(EditorSurface& editor, CaretRecord& caret, const std::string& text) {
    const int line = caret.line;
    UpdateScope update(editor);
    std::string s = editor.line(line);
    // A negative column counts as 0 and one past the end as the line's end: column 9 in a line of
    // 5 characters inserts at 5.
    const auto at =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(caret.column, 0)), s.size());
    s.insert(at, text);
    editor.replaceLine(line, s);
    editor.setCaret(editor.lineStart(line) + static_cast<int>(at + text.size()));
    updateCursorPos(editor, caret);
}

TagOutcome insertTag(EditorSurface& editor, CaretRecord& caret, const std::string& tag,
                     TagKind kind) {
    const int selStart = editor.selectionStart();
    const int selLen = editor.selectionLength();
    if (kind == tkSingle && selLen != 0)
        return TagOutcome::IgnoredWhileSelected;
    // The record moves to the selection's start even when the next test then refuses the tag.
    recordPosition(editor, caret, selStart);
    if (kind == tkLineStart && caret.column != 0)
        return TagOutcome::NotAtLineStart;

    UpdateScope update(editor);
    insertAtCursor(editor, caret, tag);
    if (selLen != 0 && kind == tkPaired) {
        // The first copy has pushed the selection along by its own length: with start 4, length 3
        // and "#U", the second copy goes in at 4 + 2 + 3 = 9.
        recordPosition(editor, caret, selStart + static_cast<int>(tag.size()) + selLen);
        insertAtCursor(editor, caret, tag);
    }
    return TagOutcome::Inserted;
}

} // namespace drova
