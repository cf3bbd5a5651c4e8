#include "gui/send/LinkModule.h"

#include "gui/modules/ProgramModule.h"

#include <mutex>
#include <stdexcept>
#include <string>

namespace drova {

const LinkEntryPoints& linkModule() {
    static std::mutex guard;
    static const LinkEntryPoints* points = nullptr;
    static std::string why;
    const std::lock_guard lock(guard);
    if (!points && why.empty()) {
        points = static_cast<const LinkEntryPoints*>(
            loadProgramModule(kLinkModuleFile, kLinkEntrySymbol, why));
        if (points && points->version != kLinkEntryPointsVersion) {
            points = nullptr;
            why = "it is not the one built with this program";
        }
    }
    if (!points)
        throw std::runtime_error(std::string("The link module ") + kLinkModuleFile +
                                 ", which sends to the calculator, could not be loaded: " + why);
    return *points;
}

} // namespace drova
