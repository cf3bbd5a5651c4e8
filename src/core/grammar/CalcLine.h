#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace drova {

// Only what the editor shows as blank: codes below 32 other than the tab are
// symbols on the calculator.
inline bool isBlankForCalculator(char c) {
    return c == ' ' || c == '\t';
}

// A line as the calculator gets it: leading and trailing spaces and tabs removed.
std::string_view trimForCalculator(std::string_view line);

// The size of a text variable's data: three bytes of its own (the cursor and
// the first mark), and each line as the calculator gets it with two more (its
// break and its mark).
inline constexpr std::size_t kTextDataOwnSize = 3;
inline constexpr std::size_t kLineDataCost = 2;
inline std::size_t lineDataSize(std::string_view line) {
    return trimForCalculator(line).size() + kLineDataCost;
}
// Of lines given as they are in the file (they are trimmed here).
template <class Lines>
requires requires(const Lines& l) {
    std::begin(l);
}
std::size_t textDataSize(const Lines& lines) {
    std::size_t size = kTextDataOwnSize;
    for (const auto& line : lines)
        size += lineDataSize(line);
    return size;
}

} // namespace drova
