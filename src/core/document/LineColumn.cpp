/*
 * Reads a typed place such as "12:5" and moves the caret there, limiting it to the text only at
 * the move.
 */
#include "core/document/LineColumn.h"

#include "core/document/EditorSurface.h"

#include <algorithm>
#include <charconv>

namespace drova {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::optional<int> positiveNumber(std::string_view s) {
    s = trimmed(s);
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must fill the whole string: "12x" stops early, and a value too large for int sets
    // the error.
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || value < 1)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<LineColumn> parseLineColumn(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Without a colon, substr takes the whole text as the line.
    const auto line = positiveNumber(text.substr(0, colon));
    if (!line)
        return std::nullopt;
    if (colon == std::string_view::npos)
        return LineColumn{*line, 1};
    const auto column = positiveNumber(text.substr(colon + 1));
    if (!column)
        return std::nullopt;
    return LineColumn{*line, *column};
}

void goToLineColumn(EditorSurface& editor, LineColumn where) {
    // At least 1, because clamp needs its upper bound no lower than its lower one, even for an
    // empty text.
    const int lines = std::max(1, editor.lineCount());
    const int line = std::clamp(where.line, 1, lines) - 1;
    const int length = static_cast<int>(editor.line(line).size());
    editor.setCaret(editor.lineStart(line) + std::clamp(where.column - 1, 0, length));
}

} // namespace drova
