#pragma once

#include <string>

namespace drova {

class EditorSurface;
struct CaretRecord;

// Records the caret's line and column into the state. For a selection that
// begins on a line before the caret's, the column is that of the selection's end.
void updateCursorPos(const EditorSurface& editor, CaretRecord& caret);

// "line : column", both counted from 1.
std::string caretPositionText(const CaretRecord& caret);

} // namespace drova
