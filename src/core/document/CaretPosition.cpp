/*
 * Works out the caret's line and column from the selection, keeps them in the shared state counted
 * from 0, and shows them counted from 1.
 */
#include "core/document/CaretPosition.h"

#include "core/document/AppState.h"
#include "core/document/EditorSurface.h"

namespace drova {

void UpdateCursorPos(const EditorSurface& editor, AppState& state) {
    const int lineStart = editor.lineStart(-1);
    int col = editor.selectionStart() - lineStart;
    int c = -1;
    // A negative column means the selection starts before the caret's line. Selected 3 to 12 with
    // that line starting at 10: 3 - 10 = -7, plus the length 9 gives column 2, and the line is
    // looked up at 12.
    if (col < 0) {
        col += editor.selectionLength();
        c = editor.selectionStart() + editor.selectionLength();
    }
    state.CurColumn = col;
    state.CurLine = editor.lineOfChar(c);
}

std::string caretPositionText(const AppState& state) {
    return std::to_string(state.CurLine + 1) + " : " + std::to_string(state.CurColumn + 1);
}

} // namespace drova
