#pragma once

#include "core/calculator/CalcModel.h"
#include "link/Cables.h"

#include <filesystem>
#include <string>
#include <vector>

namespace drova {

// Sends a calculator file (a text variable or a group) through the cable to
// the calculator, silently, as link software does; unless told to replace,
// it sends nothing when the calculator holds a variable of one of its names.
// Blocks until it is done, has failed, or is cancelled: call it off the
// user's thread.
LinkResult sendToCalculator(const CableChoice& cable, CalcModel model,
                            const std::filesystem::path& file, SendProgress* progress = nullptr,
                            const SendChoice& choice = {});

// The cables found plugged in, after probing the USB and serial ports.
std::vector<CableChoice> findCables();

} // namespace drova
