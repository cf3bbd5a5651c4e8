#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drova {

struct ReplaceOptions {
    // Permission bits of a file that does not exist yet (the umask applies);
    // an existing file keeps its own.
    unsigned newFileMode = 0666;
    // False: the target must not exist when the new file takes its name, so of
    // several writers racing for a new name exactly one wins ("File exists").
    bool mayReplace = true;
    // The caller holds the folders' locks (FolderLocks) already, around more
    // than the writing: a second lock would wait on the first.
    bool folderLocked = false;
};

// The one way this program writes a file. The bytes go to a temporary file in
// the target's folder; every write, the flush and the close are checked, the
// file is synced and then renamed over the target, and the folder is synced.
// A symlinked target is followed (the link stays, its target gets the bytes);
// an existing file keeps its permission bits, and its owner and group where
// the process may set them; a read-only file or a target that is not a regular
// file is refused without being touched. On any failure the target is as it
// was and nothing is left behind.
// Answers the error for the user, naming the file and the system's reason, or
// nothing when the file was written.
std::optional<std::string> replaceFile(const std::filesystem::path& path, std::string_view bytes,
                                       const ReplaceOptions& options = {});

// A file's bytes, in pieces written one after another.
struct FileBytes {
    FileBytes(std::filesystem::path path, std::string_view bytes)
        : path(std::move(path)), pieces{bytes} {}
    FileBytes(std::filesystem::path path, std::vector<std::string_view> pieces)
        : path(std::move(path)), pieces(std::move(pieces)) {}
    std::filesystem::path path;
    std::vector<std::string_view> pieces;
};

// Several files as one: every file is written and synced under its temporary
// name first, and only then do they take their names, so a failure while
// writing (a full disk) leaves none of them behind and the old files as they
// were. Answers the first error.
std::optional<std::string> replaceFiles(const std::vector<FileBytes>& files,
                                        const ReplaceOptions& options = {});

// Past a file-size limit (ulimit -f) a write then fails with "File too large",
// as on a full disk, instead of the system ending the process. Called once at
// the start of each program.
void letWritesFailPastTheFileSizeLimit();

} // namespace drova
