#pragma once

#include "core/grammar/TagRules.h"
#include "core/screen/ScreenFont.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

// What the tags so far have set: everything a line's display depends on,
// carried from line to line.
struct DisplayState {
    ScreenFontSize font = ScreenFontSize::Medium;
    std::vector<ScreenFontSize> fontsBefore;
    bool underline = false;
    bool strike = false;
    bool invert = false;
    bool exponent = false;
    bool vector = false;
    bool wordWrap = false;
    TagEffect align = TagEffect::AlignLeft;
    int margin = 0;
    bool operator==(const DisplayState&) const = default;
};

// A font tag switches to its font; the same tag again returns to the font
// that was in effect before it.
void switchFont(DisplayState& state, ScreenFontSize font);
// A tag that is not a line-start tag or a picture.
void applyToggle(DisplayState& state, TagEffect effect);

// Follows the tags of `line` up to byte `end`, as the reader does: line-start
// tags only before anything else, a picture's path skipped.
void followTags(DisplayState& state, std::string_view line,
                std::size_t end = std::string_view::npos);

// Tags that bring the display of a fresh text to `state`: the line-start ones,
// to come first on a line, and the others (fonts, styles, word wrap).
std::string lineStartTagsFor(const DisplayState& state);
std::string styleTagsFor(const DisplayState& state);
// Tags that close every font and style pair open in `state`.
std::string closingTagsFor(const DisplayState& state);
// Their size, without making them.
std::size_t closingTagsSize(const DisplayState& state);

} // namespace drova
