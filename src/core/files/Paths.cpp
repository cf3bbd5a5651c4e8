/*
 * Turns names into paths and back with one pair of functions per platform; outside Windows the
 * bytes pass through unchanged.
 */
#include "core/files/Paths.h"

namespace drova {

#ifdef _WIN32

std::filesystem::path pathOf(std::string_view name) {
    // The char8_t string makes the path constructor read the bytes as UTF-8.
    const std::u8string utf8(reinterpret_cast<const char8_t*>(name.data()), name.size());
    return std::filesystem::path(utf8);
}

std::string nameOf(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(reinterpret_cast<const char*>(utf8.data()), utf8.size());
}

#else

std::filesystem::path pathOf(std::string_view name) {
    return std::filesystem::path(std::string(name));
}

std::string nameOf(const std::filesystem::path& path) {
    return path.native();
}

#endif

} // namespace drova
