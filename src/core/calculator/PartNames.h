#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drova {

// The names of the parts of a text split over several variables: the base
// name (calculator bytes) in the calculator's lower case, shortened so that
// the largest part's number fits in 8 characters, the same stem for every
// part ("story1" ... "story12", "chapte1" ... "chapte10"); a base ending in a
// digit gets "_" before the numbers. All are valid names and distinct; where the base
// would give a system or reserved name (y1, ...), or none at all, "p" is
// added to it, or "part" stands in for it.
std::vector<std::string> partNames(std::string_view base, int count);

// Another name for a variable named `name`, none of `taken` (calculator
// bytes, compared in its lower case): "notes2", "notes3"..., the stem cut so
// that it fits in 8 characters ("longname" gives "longnam2"), a "_" before
// the number where the calculator keeps the name for itself ("y_2"); empty
// when none up to 99 is free.
std::string otherName(std::string_view name, const std::vector<std::string>& taken);

// The order of a split text's parts from their names, as partNames gives
// them: one stem, the numbers 1 to n each once. `order[k]` is the index of
// part k + 1; empty, with the reason, when the names are not such a set.
struct PartOrder {
    std::vector<std::size_t> order;
    std::string problem;
};
PartOrder orderOfParts(const std::vector<std::string>& names);

} // namespace drova
