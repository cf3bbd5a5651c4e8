#pragma once

#include <optional>
#include <string_view>

namespace drova {

class EditorSurface;

// A place in the text as people write it: line and column from 1.
struct LineColumn {
    int line = 1;
    int column = 1;
};

// "12", "12:5" (as the Problems pane and drova-export check write a place),
// "12 : 5" (as the status bar shows it), blanks around; nothing for anything
// else, or for a number under 1.
std::optional<LineColumn> parseLineColumn(std::string_view text);

// Puts the caret at that place: a line past the last goes to the last, a
// column past the line's end to its end.
void goToLineColumn(EditorSurface& editor, LineColumn where);

} // namespace drova
