/*
 * Collects the stretches of a tagged line that a spelling check should look at. The tag tokenizer
 * splits the line, and each text token is scanned for runs of letters, digits and inner
 * apostrophes. The spans count bytes from the start of the whole line, not of the token.
 */
#include "core/tags/SpellWords.h"

#include "core/grammar/TagTokens.h"

namespace drova {

namespace {

// Takes an unsigned byte, since a negative char would fail the test for codes from 0xC0 up.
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
    // Words are in the text between tags; a tag, a picture's path or a "#"
    // shown as itself ends one.
    forEachTagToken(line, [&](const TagToken& token) {
        if (token.kind != TokenKind::Text)
            return;
        const std::size_t end = token.start + token.length;
        std::size_t pos = token.start;
        while (pos < end) {
            const auto c = static_cast<unsigned char>(line[pos]);
            if (!isLetter(c) && !isDigit(c)) {
                ++pos;
                continue;
            }
            // A token: letters, digits and inner apostrophes.
            const std::size_t first = pos;
            bool digits = false;
            while (pos < end) {
                const auto d = static_cast<unsigned char>(line[pos]);
                // "don't" stays one word, while the apostrophe that ends "dogs'" is left out.
                const bool innerApostrophe = d == '\'' && pos + 1 < end &&
                                             isLetter(static_cast<unsigned char>(line[pos + 1]));
                if (!isLetter(d) && !isDigit(d) && !innerApostrophe)
                    break;
                digits = digits || isDigit(d);
                ++pos;
            }
            // One digit drops the whole run, so "abc1" gives no word rather than "abc".
            if (!digits)
                words.push_back({first, pos - first});
        }
    });
    return words;
}

} // namespace drova
