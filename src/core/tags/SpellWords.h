#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace drova {

// A word of a line, by its first byte and length.
struct WordSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const WordSpan&) const = default;
};

// The words of a line (calculator bytes) worth checking for spelling: runs of
// letters (ASCII and the accented Latin ones), an apostrophe inside a word
// included. Tags are skipped, so "#Uword" checks "word"; so are a picture
// tag's path and any token holding a digit.
std::vector<WordSpan> wordsToCheck(std::string_view line);

} // namespace drova
