/*
 * Gives tests a scratch folder that lives as long as its object, and helpers that read, write and
 * list files there or elsewhere. Names pass through pathOf and nameOf, so tests handle strings
 * while the file calls get paths.
 */
#include "TempDir.h"

#include "core/files/Paths.h"
#include "core/files/SystemError.h"

#include <cerrno>
#ifdef _WIN32
#include <windows.h>
#endif

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace drova::test {

namespace fs = std::filesystem;
using drova::nameOf;
using drova::pathOf;

TempDir::TempDir() {
    std::random_device rd;
    for (int i = 0; i < 16; ++i) {
        path_ = fs::temp_directory_path() / ("drova-test-" + std::to_string(rd()));
        // False means the folder already exists, so another number is tried rather than sharing
        // it; other errors throw.
        if (fs::create_directory(path_))
            return;
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken away rights on the folder, which could block its removal. The
    // error_code overloads keep failures from throwing out of the destructor.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const {
    return nameOf(path_ / pathOf(name));
}

std::string readBytes(const std::string& path) {
    // Binary mode keeps line ends as stored, where Windows text mode would turn "\r\n" into "\n".
    std::ifstream in(pathOf(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(pathOf(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// Lists one level, subfolders included, in no guaranteed order.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(nameOf(e.path().filename()));
    return names;
}

std::string notFoundMessage() {
#ifdef _WIN32
    return drova::systemMessage(ERROR_FILE_NOT_FOUND);
#else
    return drova::systemMessage(ENOENT);
#endif
}

} // namespace drova::test
