#pragma once

#include "core/grammar/CalcLine.h"
#include "core/grammar/TagRules.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace drova {

// What a stretch of a line is to the calculator's reader.
enum class TokenKind {
    Text,      // characters shown as they stand
    Toggle,    // a pair tag (#1 #2 #3 #U #S #I #E #V #W): switches its effect
    LineStart, // alignment, margin or separator, before the line's first character
    Picture,   // "&P", its path, which runs to the next space, and that space
    Misplaced, // a line-start tag after the line's first character: shown as text
    NotATag,   // a "#" or "&" that starts no tag: shown as it stands
    CutShort,  // a "#" or "&" that ends the line
};

struct TagToken {
    TokenKind kind = TokenKind::Text;
    std::size_t start = 0; // in the line as given, blanks at its ends included
    std::size_t length = 0;
    const TagRule* rule = nullptr; // for the tag kinds
    std::string_view path;         // a picture's path
    bool operator==(const TagToken&) const = default;
};

// Whether the token's characters are shown as text.
inline bool shownAsText(TokenKind kind) {
    return kind == TokenKind::Text || kind == TokenKind::Misplaced || kind == TokenKind::NotATag ||
           kind == TokenKind::CutShort;
}

// The tokens of a line as the calculator reads it, one at a time and in
// order. The blanks at the line's ends are not the calculator's (they are
// trimmed on export) and belong to no token; every other byte belongs to one.
template <class Visit> void forEachTagToken(std::string_view line, Visit&& visit) {
    const std::string_view text = trimForCalculator(line);
    if (text.empty())
        return;
    const std::size_t offset = static_cast<std::size_t>(text.data() - line.data());
    const auto put = [&](TokenKind kind, std::size_t at, std::size_t length,
                         const TagRule* rule = nullptr, std::string_view path = {}) {
        visit(TagToken{kind, offset + at, length, rule, path});
    };
    std::size_t pos = 0;
    for (const TagRule* rule; (rule = tagRuleAt(text, pos)) && rule->lineStart; pos += 2)
        put(TokenKind::LineStart, pos, 2, rule);
    while (pos < text.size()) {
        const std::size_t at = nextTagStart(text, pos);
        if (at > pos) {
            put(TokenKind::Text, pos, at - pos);
            pos = at;
            continue;
        }
        if (pos + 1 == text.size()) {
            put(TokenKind::CutShort, pos, 1);
            return;
        }
        const TagRule* rule = tagRuleAt(text, pos);
        if (!rule) {
            put(TokenKind::NotATag, pos, 1);
            ++pos;
        } else if (rule->lineStart) {
            put(TokenKind::Misplaced, pos, 2, rule);
            pos += 2;
        } else if (rule->effect == TagEffect::Picture) {
            const std::size_t next = afterPicture(text, pos);
            put(TokenKind::Picture, pos, next - pos, rule, picturePath(text, pos));
            pos = next;
        } else {
            put(TokenKind::Toggle, pos, 2, rule);
            pos += 2;
        }
    }
}

// The same as a list.
std::vector<TagToken> tagTokens(std::string_view line);

} // namespace drova
