/*
 * Takes the caret's line and column from the editor's selection and formats them counted from 1.
 */
#include "core/document/CaretPosition.h"

#include "core/document/CaretRecord.h"
#include "core/document/EditorSurface.h"

namespace drova {

void updateCursorPos(const EditorSurface& editor, CaretRecord& caret) {
    const int lineStart = editor.lineStart(-1);
    int col = editor.selectionStart() - lineStart;
    int c = -1;
    // A selection from 3 of length 5, with the caret's line starting at 6: -3 becomes 2, and
    // position 8 gives the line.
    if (col < 0) {
        col += editor.selectionLength();
        c = editor.selectionStart() + editor.selectionLength();
    }
    caret.column = col;
    caret.line = editor.lineOfChar(c);
}

std::string caretPositionText(const CaretRecord& caret) {
    return std::to_string(caret.line + 1) + " : " + std::to_string(caret.column + 1);
}

} // namespace drova
