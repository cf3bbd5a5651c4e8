/*
 * Scans a line once from left to right and collects the spans of its words. At each position a tag
 * is tried first and stepped over whole; then a byte that can start no token is passed; what
 * remains is read as one token.
 */
#include "core/tags/SpellWords.h"

#include "core/screen/PreviewRules.h"

namespace drova {

namespace {

// The bytes from 0xC0 up are Latin-1 letters, except the multiplication sign (0xD7) and the
// division sign (0xF7).
bool isLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::vector<WordSpan> wordsToCheck(std::string_view line) {
    std::vector<WordSpan> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (const PreviewRule* rule = previewRuleAt(line, pos)) {
            pos += rule->tag.size();
            if (rule->effect == PreviewEffect::Picture) // its path runs to the next space
                while (pos < line.size() && line[pos] != ' ')
                    ++pos;
            continue;
        }
        const auto c = static_cast<unsigned char>(line[pos]);
        if (!isLetter(c) && !isDigit(c)) {
            ++pos;
            continue;
        }
        // A token: letters, digits and inner apostrophes, up to a tag or a separator.
        const std::size_t start = pos;
        // One digit spoils the entire token: "abc1def" is read to its end and dropped, not split
        // into "abc" and "def".
        bool digits = false;
        while (pos < line.size() && !previewRuleAt(line, pos)) {
            const auto d = static_cast<unsigned char>(line[pos]);
            // "don't" gives one span of 5 bytes, but in "dogs' " the apostrophe ends the token, as
            // no letter follows it.
            const bool innerApostrophe = d == '\'' && pos + 1 < line.size() &&
                                         isLetter(static_cast<unsigned char>(line[pos + 1]));
            if (!isLetter(d) && !isDigit(d) && !innerApostrophe)
                break;
            digits = digits || isDigit(d);
            ++pos;
        }
        if (!digits)
            words.push_back({start, pos - start});
    }
    return words;
}

} // namespace drova
