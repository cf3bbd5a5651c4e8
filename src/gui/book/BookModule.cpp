#include "gui/book/BookModule.h"

#include "gui/modules/ProgramModule.h"

#include <stdexcept>
#include <string>

namespace drova {

const BookEntryPoints& bookModule() {
    static const BookEntryPoints* points = nullptr;
    static std::string why;
    if (!points && why.empty()) {
        points = static_cast<const BookEntryPoints*>(
            loadProgramModule(kBookModuleFile, kBookEntrySymbol, why));
        if (points && points->version != kBookEntryPointsVersion) {
            points = nullptr;
            why = "it is not the one built with this program";
        }
    }
    if (!points)
        throw std::runtime_error(std::string("The book module ") + kBookModuleFile +
                                 ", which reads books, could not be loaded: " + why);
    return *points;
}

} // namespace drova
