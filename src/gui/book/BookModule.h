#pragma once

#include "core/book/BookModuleEntry.h"

namespace drova {

// The book readers' module (see ProgramModule). Throws std::runtime_error
// naming the module and the reason when it cannot be loaded.
const BookEntryPoints& bookModule();

} // namespace drova
