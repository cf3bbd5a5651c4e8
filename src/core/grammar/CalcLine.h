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
// The data size as lines are added: the one count of it, for a text read
// whole or line by line.
class TextDataSize {
public:
    // A line as it is in the file (it is trimmed here).
    void add(std::string_view line) { size_ += lineDataSize(line); }
    std::size_t size() const { return size_; }
    // With `line` added, without adding it.
    std::size_t with(std::string_view line) const { return size_ + lineDataSize(line); }

private:
    std::size_t size_ = kTextDataOwnSize;
};
// Of lines given as they are in the file.
template <class Lines>
requires requires(const Lines& l) {
    std::begin(l);
}
std::size_t textDataSize(const Lines& lines) {
    TextDataSize size;
    for (const auto& line : lines)
        size.add(line);
    return size.size();
}

} // namespace drova
