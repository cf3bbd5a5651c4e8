#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace drova {

// The largest text file the editor and the exporter read: no calculator text
// comes near it, and much larger files would take gigabytes of memory.
constexpr unsigned long long kMaxInputFileSize = 64ull << 20;

// Why a file was not read: the reason for the user, and whether the file
// was refused for what it is (a folder, device, FIFO, or too large) rather
// than failing to be read.
struct ReadFailure {
    std::string reason;
    bool refused = false;
};

// Reads a regular file in pieces, handing each to `sink`, which answers false
// to stop early. A FIFO, a device or a folder is refused without being read,
// so nothing can block or run forever, and so is a file larger than
// kMaxInputFileSize. Answers why the file was not read, or nothing.
std::optional<ReadFailure> readRegularFile(const std::filesystem::path& path,
                                           const std::function<bool(std::string_view)>& sink);

// "it is 2147483648 bytes, more than the 64 MiB this program reads"
std::string tooLargeToRead(unsigned long long size);

// The file's identity (device and inode), to tell that two names are one file
// however they are spelt; nothing when it does not exist.
struct FileId {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileId&) const = default;
};
std::optional<FileId> fileIdOf(const std::filesystem::path& path);

// Text from a file shown on a terminal: control codes become \xHH escapes,
// so a crafted file cannot steer the terminal. Valid UTF-8 keeps its
// characters; any other byte from 0x80 up is escaped too.
std::string printable(std::string_view text);

} // namespace drova
