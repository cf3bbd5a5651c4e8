#pragma once

#include "core/calculator/CalcModel.h"
#include "core/screen/ScreenBitmap.h"
#include "link/EmulatorPipeHold.h"

#include <filesystem>
#include <optional>
#include <string>

struct _CalcHandle;
struct _CableHandle;

namespace drova::test {

// A real calculator OS to send to: PedroM (GPL, shipped by Debian's tiemu)
// booted in the TiEmu emulator on an X server of its own, reached over
// TiEmu's virtual cable. Everything is made in a folder of its own and taken
// down after: the emulator, its X server, the cable's shared segment and
// pipes. Only one can run on a machine at a time.
//
// It holds a write end of the pipe the emulator reads for the emulator's
// whole life, so that no client's close (its own, the program's) can hand
// PedroM a stray byte; the program's own close is checked on its own.
class PedromCalculator {
public:
    // TI-92 Plus, Voyage 200 or TI-89: the models PedroM runs on.
    explicit PedromCalculator(CalcModel model, const std::filesystem::path& folder);
    ~PedromCalculator();
    PedromCalculator(const PedromCalculator&) = delete;
    PedromCalculator& operator=(const PedromCalculator&) = delete;

    // Why it is not running (no tiemu, no boot, no link); empty when it is.
    const std::string& problem() const { return problem_; }

    // Sends a calculator file (one variable or a group): false with the reason.
    bool send(const std::filesystem::path& file, std::string& why);
    // The data of variable main\NAME received back (its size word first, as
    // in a file), or nothing with the reason.
    // A picture variable when `type` says so (0x10).
    std::optional<std::string> receive(const std::string& name, std::string& why,
                                       unsigned char type = 0x0B);
    // Types the keys on the calculator (letters, digits, space; "\r" is
    // ENTER) through the link, as link software's remote control does.
    bool typeKeys(const std::string& keys, std::string& why);
    // Lets another part of this process use the cable, and takes it back.
    void releaseLink();
    bool takeLink();
    // The emulated screen as it is now, saved as a picture (for a failure).
    void saveScreen(const std::filesystem::path& png) const;
    ScreenBitmap screen() const;

    static bool available();

private:
    bool start();
    bool waitForBoot();
    bool openLink();
    void stop();

    CalcModel model_;
    std::filesystem::path folder_;
    std::string problem_;
    int xServer_ = -1;
    int emulator_ = -1;
    std::string display_;
    _CableHandle* cable_ = nullptr;
    _CalcHandle* calc_ = nullptr;
    EmulatorPipeHold pipeHold_;
};

} // namespace drova::test
