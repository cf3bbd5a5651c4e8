#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drova {

// CR LF, LF alone and CR alone each end a line; the result uses '\n' only.
std::string normalizeLineBreaks(std::string_view bytes);

// Writes every '\n' as CR LF, for saving a document.
std::string withCrLf(std::string_view text);

// The lines joined by `separator`, with one more after a last line that is
// empty: an editor does not count an empty last line, so without it a
// trailing blank line would be lost on the way back.
std::string joinLines(const std::vector<std::string>& lines, std::string_view separator);

} // namespace drova
