#pragma once

#include <QString>

namespace drova {

// A caption of the Tags menus (the core's table, in English) in the
// window's language.
QString tagCaption(const char* caption);

} // namespace drova
