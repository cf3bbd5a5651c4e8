/*
 * Inserts tags by way of the caret position recorded in AppState. InsertTag turns a character
 * position into CurLine and CurColumn, and InsertAtCursor edits the line found there. Each
 * insertion moves that record, so it has to be set anew before the closing tag of a pair.
 */
#include "core/tags/TagInserter.h"

#include "core/document/AppState.h"
#include "core/document/CaretPosition.h"
#include "core/document/EditorSurface.h"

#include <algorithm>

namespace drova {

namespace {

// Makes a character position the recorded insertion point.
void recordPosition(const EditorSurface& editor, AppState& state, int position) {
    state.CurLine = editor.lineOfChar(position);
    state.CurColumn = position - editor.lineStart(state.CurLine);
}

} // namespace

void InsertAtCursor(EditorSurface& editor, AppState& state, const std::string& text) {
    const int line = state.CurLine;
    UpdateScope update(editor);
    std::string s = editor.line(line);
    // Keeps the column within 0 and the line's length, since insert() throws for a position past
    // the end.
    const auto at =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(state.CurColumn, 0)), s.size());
    s.insert(at, text);
    editor.replaceLine(line, s);
    editor.setCaret(editor.lineStart(line) + static_cast<int>(at + text.size()));
    UpdateCursorPos(editor, state);
}

TagOutcome InsertTag(EditorSurface& editor, AppState& state, const std::string& tag, TagKind kind) {
    const int selStart = editor.selectionStart();
    const int selLen = editor.selectionLength();
    if (kind == tkSingle && selLen != 0)
        return TagOutcome::IgnoredWhileSelected;
    recordPosition(editor, state, selStart);
    if (kind == tkLineStart && state.CurColumn != 0)
        return TagOutcome::NotAtLineStart;

    UpdateScope update(editor);
    InsertAtCursor(editor, state, tag);
    if (selLen != 0 && kind == tkPaired) {
        // The first tag has pushed the selection right by its own length: with "#U", selStart 4
        // and selLen 3, the second goes in at 4 + 2 + 3 = 9.
        recordPosition(editor, state, selStart + static_cast<int>(tag.size()) + selLen);
        InsertAtCursor(editor, state, tag);
    }
    return TagOutcome::Inserted;
}

} // namespace drova
