#pragma once

#include <filesystem>
#include <vector>

namespace drova {

// An exclusive lock on each folder, held while the object lives, that every
// set of files this program writes takes: two runs writing into one folder
// at once take turns. Advisory, on the folders themselves, so no lock file
// is left behind. Taken in one order, so two sets never wait on each other.
// On Windows it does nothing.
class FolderLocks {
public:
    explicit FolderLocks(std::vector<std::filesystem::path> folders);
    ~FolderLocks();
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

private:
    std::vector<int> held_;
};

} // namespace drova
