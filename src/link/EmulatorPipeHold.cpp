#include "link/EmulatorPipeHold.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace drova {

const char* emulatorReadPipe(int port) {
    // The library's fixed names: ports 2 and 4 write into one, 1 and 3 into
    // the other.
    return port % 2 == 0 ? "/tmp/.vlc_1_0" : "/tmp/.vlc_0_1";
}

bool emulatorListens(int port) {
    struct stat st {};
    if (::lstat(emulatorReadPipe(port), &st) != 0 || !S_ISFIFO(st.st_mode))
        return false;
    // A write end opens without blocking only when a reader is there.
    const int fd = ::open(emulatorReadPipe(port), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void EmulatorPipeHold::take(const CableChoice& cable) {
    if (cable.kind != CableKind::TiEmu || held())
        return;
    // Never blocks: without a reader there is no emulator to protect. Only a
    // pipe is kept: the name is in a folder anyone may write to.
    const int fd =
        ::open(emulatorReadPipe(cable.port), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

EmulatorPipeHold::~EmulatorPipeHold() {
    if (held())
        ::close(fd_);
}

} // namespace drova
