#pragma once

#include <string>

namespace drova {

class EditorSurface;
struct AppState;

// Records the caret's line and column into the state. For a selection that
// begins on a line before the caret's, the column is that of the selection's end.
void UpdateCursorPos(const EditorSurface& editor, AppState& state);

// "line : column", both counted from 1.
std::string caretPositionText(const AppState& state);

} // namespace drova
