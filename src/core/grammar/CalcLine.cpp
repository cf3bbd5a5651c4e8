/*
 * Narrows a view to what lies between its outer blanks, copying nothing.
 */
#include "core/grammar/CalcLine.h"

#include <algorithm>

namespace drova {

std::string_view trimForCalculator(std::string_view line) {
    const auto first = std::find_if_not(line.begin(), line.end(), isBlankForCalculator);
    const auto last = std::find_if_not(line.rbegin(), line.rend(), isBlankForCalculator).base();
    // In an all-blank line `first` passes `last`, so the result is empty.
    return first < last ? line.substr(first - line.begin(), last - first) : std::string_view{};
}

} // namespace drova
