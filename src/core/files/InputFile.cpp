#include "core/files/InputFile.h"

#include "core/calc/CalcCharset.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace drova {

namespace {

constexpr std::size_t kChunk = 1 << 16;

} // namespace

#ifndef _WIN32

std::optional<ReadFailure> readRegularFile(const std::string& path,
                                           const std::function<bool(std::string_view)>& sink) {
    // Non-blocking, so opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ReadFailure{std::strerror(errno)};
    struct stat st {};
    std::optional<ReadFailure> why;
    if (fstat(fd, &st) != 0)
        why = ReadFailure{std::strerror(errno)};
    else if (S_ISDIR(st.st_mode))
        why = ReadFailure{"it is a folder, not a file", true};
    else if (!S_ISREG(st.st_mode))
        why = ReadFailure{"it is not a regular file (a device, FIFO or socket)", true};
    else if (static_cast<unsigned long long>(st.st_size) > kMaxInputFileSize)
        why = ReadFailure{tooLargeToRead(static_cast<unsigned long long>(st.st_size)), true};
    std::vector<char> buffer(why ? 0 : kChunk);
    while (!why) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            why = ReadFailure{std::strerror(errno)};
        if (n <= 0 || !sink({buffer.data(), std::size_t(n)}))
            break;
    }
    ::close(fd);
    return why;
}

std::optional<FileId> fileIdOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileId{static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino)};
}

#else

std::optional<ReadFailure> readRegularFile(const std::string& path,
                                           const std::function<bool(std::string_view)>& sink) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec)
        return ReadFailure{ec.message()};
    if (std::filesystem::is_directory(status))
        return ReadFailure{"it is a folder, not a file", true};
    if (!std::filesystem::is_regular_file(status))
        return ReadFailure{"it is not a regular file", true};
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxInputFileSize)
        return ReadFailure{tooLargeToRead(size), true};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ReadFailure{"it cannot be read"};
    std::vector<char> buffer(kChunk);
    while (in) {
        in.read(buffer.data(), std::streamsize(buffer.size()));
        const auto n = std::size_t(in.gcount());
        if (n == 0 || !sink({buffer.data(), n}))
            break;
    }
    if (in.bad())
        return ReadFailure{"it cannot be read"};
    return std::nullopt;
}

std::optional<FileId> fileIdOf(const std::string& path) {
    // No inode numbers here: the canonical name stands in for the identity.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return std::nullopt;
    const auto name = std::filesystem::canonical(path, ec).u8string();
    return FileId{0, std::hash<std::u8string>{}(name)};
}

#endif

std::string tooLargeToRead(unsigned long long size) {
    return "it is " + std::to_string(size) + " bytes, more than the " +
           std::to_string(kMaxInputFileSize >> 20) + " MiB this program reads";
}

std::string printable(std::string_view text) {
    const auto escape = [](unsigned value) {
        char buffer[12];
        std::snprintf(buffer, sizeof buffer, value < 0x100 ? "\\x%02X" : "\\u%04X", value);
        return std::string(buffer);
    };
    std::string out;
    if (const auto characters = decodeUtf8(text)) {
        for (const char32_t c : *characters)
            out += c < 0x20 || (c >= 0x7F && c < 0xA0) ? escape(c) : encodeUtf8({&c, 1});
        return out;
    }
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u >= 0x7F ? escape(u) : std::string(1, c);
    }
    return out;
}

} // namespace drova
