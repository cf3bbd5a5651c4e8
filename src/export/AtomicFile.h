#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drova {

// Writes bytes to a temporary file beside the target and renames it over the
// target, so the target is either the complete new file or left as it was.
// Answers an error message, or nothing on success.
std::optional<std::string> replaceFileAtomically(const std::string& path,
                                                 const std::vector<unsigned char>& bytes);

} // namespace drova
