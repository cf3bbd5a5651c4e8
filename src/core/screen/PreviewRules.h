#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace drova {

// What a tag does to the preview of the calculator's screen.
enum class PreviewEffect {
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

// One rule of the preview: the tag, what it does, its value, and whether it
// counts only at the start of a line (before any character of the line).
struct PreviewRule {
    std::string_view tag;
    PreviewEffect effect;
    int value;
    bool lineStart;
};

// Every rule the preview follows; the user's guide lists the same rules.
std::span<const PreviewRule> previewRules();

// The rule whose tag starts `text` at `pos`, or nothing: a "#" or "&" that
// starts no tag of the table is an ordinary character.
const PreviewRule* previewRuleAt(std::string_view text, std::size_t pos);

// The bytes of `text` that may start a tag, "#" and "&", one after another:
// each kind found with the library's fast search and kept until passed.
class TagStarts {
public:
    explicit TagStarts(std::string_view text) : text_(text) {}
    // The first "#" or "&" at or after `from`, or the text's size.
    std::size_t next(std::size_t from);

private:
    struct Next {
        std::size_t at = 0;
        bool known = false;
    };
    std::size_t find(Next& next, char c, std::size_t from) const;

    std::string_view text_;
    Next hash_, amp_;
};

} // namespace drova
