/*
 * Takes paths and names apart as plain strings, without asking the file system, and rewrites
 * dialog filters. Both slashes separate on every platform.
 */
#include "core/document/DocumentNames.h"

#include <algorithm>
#include <vector>

namespace drova {

namespace {

// Gives 0 when there is no separator, so the folder part is then empty and the name part is the
// whole path; put together, the two parts give the path again.
std::size_t afterLastSeparator(const std::string& path) {
    const auto sep = path.find_last_of("/\\");
    return sep == std::string::npos ? 0 : sep + 1;
}

std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts are kept ("a||b" gives three), so descriptions and patterns stay in step.
    for (std::size_t i; (i = s.find(by, start)) != std::string::npos; start = i + 1)
        parts.push_back(s.substr(start, i - start));
    parts.push_back(s.substr(start));
    return parts;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

std::string fileNamePart(const std::string& path) {
    return path.substr(afterLastSeparator(path));
}

std::string folderPart(const std::string& path) {
    return path.substr(0, afterLastSeparator(path));
}

std::string withDefaultExtension(const std::string& path, const std::string& extension) {
    return fileNamePart(path).find('.') == std::string::npos ? path + extension : path;
}

// Meant for a bare name: in a whole path, a dot in a folder name could be the last one and cut
// there.
std::string withoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string toDialogFilter(const std::string& pairs) {
    const auto parts = split(pairs, '|');
    std::string out;
    // Takes two parts at a time; a last description without a pattern is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::string& description = parts[i];
        std::string patterns = parts[i + 1]; // "*.a;*.b" lists several
        std::replace(patterns.begin(), patterns.end(), ';', ' ');
        if (!out.empty())
            out += ";;";
        // "Text|*.a;*.b" becomes "Text (*.a *.b)". A description that already ends in just that
        // bracket is used as it is, so the patterns do not show twice.
        out += endsWith(description, "(" + patterns + ")") ? description
                                                           : description + " (" + patterns + ")";
    }
    return out;
}

} // namespace drova
