#pragma once

#include "link/CalcLink.h"

namespace drova {

// The link library's TiEmu cable, when it closes, shuts its write end of the
// pipe the emulator reads before it counts itself out of the cable's shared
// segment. An emulator that polls in that gap takes the end of file for a byte
// and hands its calculator a stray 0x00, which spoils the next session on the
// cable ("Link: Command?" on PedroM). Holding a second write end of that pipe
// from before the close until after it keeps the end of file away until the
// cable no longer counts us in.
//
// It holds nothing for any other cable, or when no emulator reads the pipe.
class EmulatorPipeHold {
public:
    EmulatorPipeHold() = default;
    ~EmulatorPipeHold();
    EmulatorPipeHold(const EmulatorPipeHold&) = delete;
    EmulatorPipeHold& operator=(const EmulatorPipeHold&) = delete;

    // Takes the hold for this cable, once its session is open.
    void take(const CableChoice& cable);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The pipe that the emulator at the other end of a TiEmu cable on this port
// reads, which is where the library writes.
const char* emulatorReadPipe(int port);

// Whether an emulator reads that pipe now. Asked before the cable is opened:
// the library opens a reading end of its own, and makes the pipes when they
// are missing, which would then be left behind.
bool emulatorListens(int port);

} // namespace drova
