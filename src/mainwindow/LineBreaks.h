#pragma once

#include <string>
#include <string_view>

namespace drova {

// CR LF, LF alone and CR alone each end a line; the result uses '\n' only.
std::string normalizeLineBreaks(std::string_view bytes);

// Writes every '\n' as CR LF, for saving a document.
std::string withCrLf(std::string_view text);

} // namespace drova
