#pragma once

#include <string>

namespace drova {

// The paths the commands share for the run.
struct RunPaths {
    std::string lastPicture;   // the last picture tagged: folder, backslash, name
    std::string programFolder; // the program's folder, ending with a separator
    std::string compressor;    // the outside compressor, empty when none is set
};

} // namespace drova
