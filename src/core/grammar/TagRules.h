#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace drova {

// What a tag does to the preview of the calculator's screen.
enum class TagEffect {
    FontSmall,   // "#1": toggles the small font
    FontMedium,  // "#2"
    FontLarge,   // "#3"
    Underline,   // toggles
    Strike,      // toggles
    Invert,      // toggles light on dark
    Exponent,    // toggles: small font raised to the top of the row
    Vector,      // toggles: a right arrow over the span
    WordWrap,    // toggles breaking at spaces
    AlignLeft,   // line start, holds until the next alignment
    AlignRight,  // line start
    AlignCenter, // line start
    Margin,      // line start: left margin of `value` pixels
    SingleLine,  // line start: a line across the screen within the margin
    DoubleLine,  // line start
    Picture,     // followed by the picture's path
};

// How the Tags menus put a tag in.
enum TagKind {
    tkPaired = 0,   // at the caret, or before and after the selection
    tkSingle = 1,   // once at the caret; nothing while text is selected
    tkLineStart = 2 // once, only at the beginning of a line
};

// Where a tag stands in the Tags menus: its menu, its item's stable id (the
// name of its action, and what the window's handler is keyed by), its
// popup twin's, and the caption.
struct TagMenuPlace {
    const char* menu;
    const char* item;
    const char* popupItem;
    const char* caption;
};

// One rule of the tags: the tag, what it does, its value, whether it counts
// only at the start of a line (before any character of the line), how the
// menus insert it and where they list it. A new tag is one row.
struct TagRule {
    std::string_view tag;
    TagEffect effect;
    int value;
    bool lineStart;
    TagKind kind;
    TagMenuPlace place;
};

// Every rule, in the order of the Tags menus; the user's guide lists the
// same rules.
std::span<const TagRule> tagRules();

// The rules by the two bytes of their tags: "#" (0-255) or "&" (256-511),
// then the second byte.
extern const std::array<const TagRule*, 2 * 256> kRuleByBytes;

// The tag that does `effect`; for a margin, the one of `pixels`. Every
// writer of tags (a book's text, a split's marks and contents) takes them
// here. Throws std::logic_error for an effect no tag has.
std::string_view tagOf(TagEffect effect, int pixels = 0);
// The tag that does `effect`, `times` over: "#W#W".
std::string tagsOf(TagEffect effect, int times);

// Whether a byte is one a tag begins with.
inline bool startsTags(char c) {
    return c == '#' || c == '&';
}

// The rule whose tag starts `text` at `pos`, or nothing: a "#" or "&" that
// starts no tag of the table is an ordinary character.
inline const TagRule* tagRuleAt(std::string_view text, std::size_t pos) {
    if (pos + 1 >= text.size() || !startsTags(text[pos]))
        return nullptr;
    return kRuleByBytes[(text[pos] == '&' ? 256 : 0) + static_cast<unsigned char>(text[pos + 1])];
}

// A picture tag's path runs from after "&P" to the next space or the line's
// end; that space ends it and is not shown. Where the path ends:
inline std::size_t picturePathEnd(std::string_view line, std::size_t tagAt) {
    const std::size_t space = line.find(' ', tagAt + 2);
    return space == std::string_view::npos ? line.size() : space;
}
// Where the reading goes on after the picture: past the space that ends it.
inline std::size_t afterPicture(std::string_view line, std::size_t tagAt) {
    const std::size_t end = picturePathEnd(line, tagAt);
    return end < line.size() ? end + 1 : end;
}
// The picture's path itself.
inline std::string_view picturePath(std::string_view line, std::size_t tagAt) {
    return line.substr(tagAt + 2, picturePathEnd(line, tagAt) - tagAt - 2);
}

// Where the line-start tags (alignment, margins, separators) that open a
// line end: its first byte that is not one of them.
inline std::size_t lineStartTagsEnd(std::string_view line) {
    std::size_t pos = 0;
    while (const TagRule* rule = tagRuleAt(line, pos)) {
        if (!rule->lineStart)
            break;
        pos += rule->tag.size();
    }
    return pos;
}

// Whether a line is shown wholly in the large font after its line-start
// tags: a heading, as a book's text writes them and people do.
inline bool isHeadingLine(std::string_view line) {
    const std::string_view large = tagOf(TagEffect::FontLarge);
    line = line.substr(lineStartTagsEnd(line));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line.size() > 2 * large.size() && line.starts_with(large) && line.ends_with(large) &&
           line.find(large, large.size()) == line.size() - large.size();
}

// Whether a cut before byte `cut` falls inside a picture's path (from its
// tag to the space that ends it), reading tags from byte `from` on.
inline bool cutsPicturePath(std::string_view line, std::size_t from, std::size_t cut) {
    for (std::size_t pos = from; pos < cut;) {
        const TagRule* tag = tagRuleAt(line, pos);
        if (!tag)
            ++pos;
        else if (tag->effect != TagEffect::Picture)
            pos += 2;
        else if (const std::size_t end = picturePathEnd(line, pos); end >= cut)
            return true;
        else
            pos = end + 1;
    }
    return false;
}

// The first byte at or after `from` that may start a tag ("#" or "&"), or
// the text's size.
std::size_t nextTagStart(std::string_view text, std::size_t from);

} // namespace drova
