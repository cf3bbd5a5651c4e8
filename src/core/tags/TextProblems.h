#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

// Something in a text that the calculator will not show as the writer meant,
// at a line and column from 0, with a message in the guide's words.
struct TextProblem {
    int line = 0;
    int column = 0;
    std::string message;
    bool overSize = false; // the text is over the size of one variable from here on
    bool operator==(const TextProblem&) const = default;
};

// Whether a picture of that name (a tag's path, calculator bytes) lies beside
// the document; none given: pictures are not looked for.
using PictureExists = std::function<bool(std::string_view tagPath)>;

// The problems of a text's lines (calculator bytes, as in the file), at most
// `limit` of them, the text being over the size first (it is the one that
// keeps the text from the calculator), the others in order; `total`, when
// given, is how many there are in all, so that the rest can be counted:
// - a pair tag (#1 #2 #3 #U #S #I #E #V #W) left open at the end of the text
//   (but for a part of a split, which ends with the split's mark: the next
//   part goes on with it open);
// - a line-start tag (&L &R &C, margins, &- &=) that is not at the start of
//   its line, where it is shown as characters;
// - a "#" or "&" that starts no tag (but before a space, where it is plainly
//   text), or a tag cut short at the end of a line;
// - a picture whose name breaks the calculator's rules, or that is not found;
// - a NUL, which would end the text on the calculator;
// - a text whose data is over the size of one text variable.
std::vector<TextProblem> findProblems(const std::vector<std::string>& lines,
                                      const PictureExists& pictureExists = {},
                                      std::size_t limit = 1000, std::size_t* total = nullptr);

} // namespace drova
