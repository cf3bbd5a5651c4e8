/*
 * Reads a regular file in pieces for a caller's sink, tells whether two paths lead to one file,
 * and makes text fit to show on a terminal. Reading and identity have one version for POSIX and
 * one for Windows, with the same results for the caller. Both readers open the file, check its
 * kind and size, and only then pass on bytes; a reason set at any step ends the work and is
 * returned.
 */
#include "core/files/InputFile.h"

#include "core/charset/CalcCharset.h"
#include "core/messages/Translation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#ifdef _WIN32
#include "core/files/Paths.h"
#include "core/files/SystemError.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace drova {

namespace {

// 65536 bytes, so a file of 64 MiB takes at least 1024 reads.
constexpr std::size_t kChunk = 1 << 16;

} // namespace

#ifndef _WIN32

std::optional<ReadFailure> readRegularFile(const std::filesystem::path& path,
                                           const std::function<bool(std::string_view)>& sink) {
    // Non-blocking, so opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ReadFailure{std::strerror(errno)};
    // Asked of the open descriptor, not the path, so the file checked is the very one read. A
    // refusal sets the reason instead of returning, so that the close below still runs.
    struct stat st {};
    std::optional<ReadFailure> why;
    if (fstat(fd, &st) != 0)
        why = ReadFailure{std::strerror(errno)};
    else if (S_ISDIR(st.st_mode))
        why = ReadFailure{translate("it is a folder, not a file"), true};
    else if (!S_ISREG(st.st_mode))
        why = ReadFailure{translate("it is not a regular file (a device, FIFO or socket)"), true};
    else if (static_cast<unsigned long long>(st.st_size) > kMaxInputFileSize)
        why = ReadFailure{tooLargeToRead(static_cast<unsigned long long>(st.st_size)), true};
    std::vector<char> buffer(why ? 0 : kChunk);
    while (!why) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        // A signal broke in before any byte was read: not a failure, so the read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            why = ReadFailure{std::strerror(errno)};
        // Zero is the end of the file and a negative count a failure; neither reaches the sink. A
        // sink that stops early leaves no reason, which counts as success.
        if (n <= 0 || !sink({buffer.data(), std::size_t(n)}))
            break;
    }
    ::close(fd);
    return why;
}

// stat follows symbolic links, so a link and its target give the same identity.
std::optional<FileId> fileIdOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileId{static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino)};
}

#else

namespace {

std::string windowsError(DWORD code) {
    return systemMessage(code);
}

} // namespace

std::optional<ReadFailure> readRegularFile(const std::filesystem::path& path,
                                           const std::function<bool(std::string_view)>& sink) {
    const std::filesystem::path& file = path;
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return ReadFailure{windowsError(GetLastError())};
    // Checked before the open, because CreateFileW without backup semantics fails on a folder, and
    // the caller would get a system error instead of a refusal.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return ReadFailure{translate("it is a folder, not a file"), true};
    HANDLE h = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return ReadFailure{windowsError(GetLastError())};
    std::optional<ReadFailure> why;
    LARGE_INTEGER size{};
    if (GetFileType(h) != FILE_TYPE_DISK)
        why = ReadFailure{translate("it is not a regular file (a device or a pipe)"), true};
    else if (!GetFileSizeEx(h, &size))
        why = ReadFailure{windowsError(GetLastError())};
    else if (static_cast<unsigned long long>(size.QuadPart) > kMaxInputFileSize)
        why = ReadFailure{tooLargeToRead(static_cast<unsigned long long>(size.QuadPart)), true};
    std::vector<char> buffer(why ? 0 : kChunk);
    while (!why) {
        DWORD n = 0;
        if (!ReadFile(h, buffer.data(), DWORD(buffer.size()), &n, nullptr))
            why = ReadFailure{windowsError(GetLastError())};
        // A successful read of zero bytes is the end of the file.
        if (why || n == 0 || !sink({buffer.data(), std::size_t(n)}))
            break;
    }
    CloseHandle(h);
    return why;
}

std::optional<FileId> fileIdOf(const std::filesystem::path& path) {
    // The volume's serial number and the file's index: one file, however its
    // name is spelt (letter case, short names, links).
    HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    // The handle was opened with no access rights, which is enough to query the file; backup
    // semantics let folders be opened as well.
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = GetFileInformationByHandle(h, &info);
    CloseHandle(h);
    if (!ok)
        return std::nullopt;
    // The index comes in two 32-bit halves: high 1 and low 2 give 4294967298. The high half is
    // widened first, or the shift would lose it.
    return FileId{info.dwVolumeSerialNumber,
                  (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) |
                      info.nFileIndexLow};
}

#endif

std::string tooLargeToRead(unsigned long long size) {
    return formatMessage(translate("it is %1 bytes, more than the %2 MiB this program reads"),
                         {std::to_string(size), std::to_string(kMaxInputFileSize >> 20)});
}

std::string printable(std::string_view text) {
    const auto escape = [](unsigned value) {
        char buffer[12];
        std::snprintf(buffer, sizeof buffer, value < 0x100 ? "\\x%02X" : "\\u%04X", value);
        return std::string(buffer);
    };
    std::string out;
    // Controls, and the marks that turn the direction of what follows (a name
    // with U+202E would show "txt.exe" as "exe.txt").
    const auto control = [](char32_t c) {
        return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
               (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 ||
               c == 0x2029;
    };
    // Decoded as a whole: if that fails, the loop below goes byte by byte and escapes even
    // well-formed characters, so that é becomes \xC3\xA9.
    if (const auto characters = decodeUtf8(text)) {
        for (const char32_t c : *characters)
            out += control(c) ? escape(c) : encodeUtf8({&c, 1});
        return out;
    }
    for (const char c : text) {
        // char may be signed; without the cast, bytes from 0x80 up could turn negative and be
        // escaped with the wrong value.
        const auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u >= 0x7F ? escape(u) : std::string(1, c);
    }
    return out;
}

} // namespace drova
