#pragma once

#include "link/LinkEntryPoints.h"

namespace drova {

// The link module (see ProgramModule). Throws std::runtime_error naming the
// module and the reason when it cannot be loaded, which the command's error
// box shows.
const LinkEntryPoints& linkModule();

} // namespace drova
