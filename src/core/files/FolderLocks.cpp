#include "core/files/FolderLocks.h"

#include <algorithm>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace drova {

FolderLocks::FolderLocks(std::vector<std::filesystem::path> folders) {
#ifndef _WIN32
    for (auto& f : folders)
        f = f.empty() ? std::filesystem::path(".") : f.lexically_normal();
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const auto& folder : folders) {
        // A folder that cannot be opened is not locked: the write then says why.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        held_.push_back(fd);
    }
#else
    (void)folders;
#endif
}

FolderLocks::~FolderLocks() {
#ifndef _WIN32
    for (const int fd : held_)
        ::close(fd); // the lock goes with it
#endif
}

} // namespace drova
