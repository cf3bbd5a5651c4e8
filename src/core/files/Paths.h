#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace drova {

// The program carries file names as text: the system's own bytes on Linux
// (which need not be UTF-8), UTF-8 on Windows. These turn that text into the
// one path type and back, once at each edge, never through the Windows code
// page.
std::filesystem::path pathOf(std::string_view name);
std::string nameOf(const std::filesystem::path& path);

} // namespace drova
