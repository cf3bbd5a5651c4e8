/*
 * Makes writes fail for want of room in one of two ways, settled once by whether the constructor
 * could mount the tmpfs. If it could, fill() uses up the space and Full does nothing; if not,
 * fill() returns at once and Full lowers the file size limit. reason() follows the same flag.
 */
#include "FullFilesystem.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/mount.h>
#include <unistd.h>

namespace drova::test {

FullFilesystem::FullFilesystem() {
    std::filesystem::create_directory(folder());
    mounted_ = ::mount("tmpfs", folder().c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0;
    if (!mounted_)
        std::cerr << "[ note ] tmpfs not mounted (" << std::strerror(errno)
                  << "): RLIMIT_FSIZE stands in for a full disk\n";
}

FullFilesystem::~FullFilesystem() {
    if (mounted_)
        ::umount2(folder().c_str(), MNT_DETACH);
}

std::string FullFilesystem::reason() const {
    return std::strerror(mounted_ ? ENOSPC : EFBIG);
}

void FullFilesystem::fill() {
    if (!mounted_)
        return;
    const int fd = ::open(file(kFiller).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // Single bytes take what is left when no further block can be written.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

FullFilesystem::Full::Full(bool limit) : limit_(limit) {
    if (!limit_)
        return;
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG.
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    // Only the soft limit drops, so the destructor may raise it again without privileges.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
}

FullFilesystem::Full::~Full() {
    if (!limit_)
        return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
}

} // namespace drova::test
