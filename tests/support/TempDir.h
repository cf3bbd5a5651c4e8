#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drova::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A name in the folder, as the program takes names (UTF-8 on Windows).
    std::string file(const std::string& name) const;

private:
    std::filesystem::path path_;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
std::vector<std::string> filesIn(const std::filesystem::path& folder);
// The system's words for a file that is not there.
std::string notFoundMessage();

} // namespace drova::test
