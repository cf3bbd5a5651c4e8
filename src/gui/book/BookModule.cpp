#include "gui/book/BookModule.h"

#include "gui/modules/ProgramModule.h"

namespace drova {

const BookEntryPoints& bookModule() {
    return moduleEntryPoints<BookEntryPoints>(
        kBookModuleFile, kBookEntrySymbol, kBookEntryPointsVersion,
        std::string("The book module ") + kBookModuleFile + ", which reads books,");
}

} // namespace drova
