#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drova {

// The names of the parts of a text split over several variables: the base
// name (calculator bytes) in the calculator's lower case, shortened so that
// the part's number fits in 8 characters ("story1" ... "story12",
// "chapter9", "chapte10"). All are valid names and distinct; where the base
// would give a system or reserved name (y1, ...), or none at all, "p" is
// added to it, or "part" stands in for it.
std::vector<std::string> partNames(std::string_view base, int count);

} // namespace drova
