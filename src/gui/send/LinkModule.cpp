/*
 * Hands out the link module's entry points, found through the program's general module loader by
 * file, symbol and version.
 */
#include "gui/send/LinkModule.h"

#include "gui/modules/ProgramModule.h"

namespace drova {

const LinkEntryPoints& linkModule() {
    return moduleEntryPoints<LinkEntryPoints>(
        kLinkModuleFile, kLinkEntrySymbol, kLinkEntryPointsVersion,
        std::string("The link module ") + kLinkModuleFile + ", which sends to the calculator,");
}

} // namespace drova
