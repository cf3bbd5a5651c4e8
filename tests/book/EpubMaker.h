#pragma once

#include <string>
#include <utility>
#include <vector>

namespace drova::test {

// Writes a zip holding the named members, in order, deflated (the
// "mimetype" member stored), as an e-book is.
void writeZip(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& members);

// The members of a small EPUB 3 book: container, package, a navigation
// document and the given chapter files (name, XHTML body), in the spine.
std::vector<std::pair<std::string, std::string>>
epubMembers(const std::vector<std::pair<std::string, std::string>>& chapters,
            const std::string& navLinks, const std::string& extraManifest = "",
            const std::string& extraSpine = "");

} // namespace drova::test
