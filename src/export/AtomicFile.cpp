/*
 * Replaces a file in two steps: all bytes go into a new temporary file, which is closed and then
 * renamed over the target. When a step fails, the temporary file is removed if it was created, and
 * the error comes back as text.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

namespace drova {

namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Reads errno, so it has to run before another library call changes it. Callers clear errno first,
// so that an old error is not reported; 0 gives no text.
std::string reason() {
    return errno ? std::string(": ") + std::strerror(errno) : std::string();
}

// Staying in the target's folder keeps the rename within one file system. For "a/b.92t" the result
// is "a/.b.92t." with 16 hex digits and "~".
fs::path temporaryBeside(const fs::path& target) {
    static std::mt19937_64 rng{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx~", static_cast<unsigned long long>(rng()));
    return target.parent_path() / ("." + target.filename().string() + suffix);
}

// Opens a new file that did not exist before, so no other file is ever touched.
FilePtr createExclusive(const fs::path& path) {
    return FilePtr(std::fopen(path.string().c_str(), "wbx"));
}

std::optional<std::string> writeAndClose(FilePtr file, const std::vector<unsigned char>& bytes) {
    errno = 0;
    // The flush brings out errors that buffering would hide until the close.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0;
    const std::string whyWrite = reason();
    errno = 0;
    // release() gives up ownership first, so FileCloser does not close the file a second time.
    const bool closed = std::fclose(file.release()) == 0;
    if (!written)
        return "cannot write" + whyWrite;
    if (!closed)
        return "cannot close" + reason();
    return std::nullopt;
}

} // namespace

std::optional<std::string> replaceFileAtomically(const std::string& path,
                                                 const std::vector<unsigned char>& bytes) {
    const fs::path target(path);
    if (target.filename().empty())
        return "Cannot write \"" + path + "\": no file name";
    fs::path temp;
    FilePtr file;
    // Only a name already taken is worth another try, with a new random name; other errors, such
    // as a missing folder, end the loop at once.
    for (int attempt = 0; attempt < 8 && !file; ++attempt) {
        temp = temporaryBeside(target);
        errno = 0;
        file = createExclusive(temp);
        if (!file && errno != EEXIST)
            break;
    }
    if (!file)
        return "Cannot create a file in the folder of \"" + path + "\"" + reason();

    if (auto error = writeAndClose(std::move(file), bytes)) {
        std::error_code ignored;
        // The error_code form does not throw, so a failed removal cannot displace the first error.
        fs::remove(temp, ignored);
        return "Cannot write \"" + path + "\": " + *error;
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return "Cannot replace \"" + path + "\": " + ec.message();
    }
    return std::nullopt;
}

} // namespace drova
