#pragma once

#include <string_view>

namespace drova {

// Only what the editor shows as blank: codes below 32 other than the tab are
// symbols on the calculator.
inline bool isBlankForCalculator(char c) {
    return c == ' ' || c == '\t';
}

// A line as the calculator gets it: leading and trailing spaces and tabs removed.
std::string_view trimForCalculator(std::string_view line);

} // namespace drova
