#pragma once

#include "link/LinkEntryPoints.h"

#include <QString>

namespace drova {

// The link module, loaded the first time it is needed and kept. It is looked
// for beside the program (the build folder), then in the program's installed
// library folder. Throws std::runtime_error naming the module and the reason
// when it cannot be loaded, which the command's error box shows.
const LinkEntryPoints& linkModule();

// Where to look first: the tests' programs live in a folder of their own.
void setLinkModuleFolder(const QString& folder);

} // namespace drova
