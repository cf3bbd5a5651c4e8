#pragma once

#include "core/screen/LineStates.h"
#include "core/screen/ScreenLayout.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace drova {

// Which lines of a text start at the top of a screen page, as ScreenLayout
// lays the whole text out: the same rows, measured without placing a glyph,
// so that a long text's cuts can look for page starts quickly. The display
// state after each line goes to `states` when given.
std::vector<bool> linesStartingPages(const std::vector<std::string_view>& lines, ScreenSize size,
                                     const PictureLookup& pictures = {},
                                     LineStates* states = nullptr);

// What a line's rows need to know of it that no earlier line changes: where
// its line-start tags end, and whether what follows is plain text (no tag but
// underline, strike and invert, which change no glyph's size), with how many
// glyphs and which of those three it switches. Found for each line on its
// own, so on any core.
struct LineFacts {
    std::size_t startTagsEnd;
    std::uint32_t glyphs;
    // Its rows with word wrap when a row holds wrapFit glyphs (0: not known).
    std::uint32_t wrapRows;
    std::uint16_t wrapFit;
    bool plain;         // a line too long to count is not
    std::uint8_t flips; // underline 1, strike 2, invert 4
};
// With `wrapFit` (see usualWrapFit), a plain line's rows with word wrap come
// with it, found while its bytes are at hand.
LineFacts lineFactsOf(std::string_view line, std::size_t wrapFit = 0);

// How many glyphs a row holds in the reader's usual font and margin.
std::size_t usualWrapFit(ScreenSize size);

// Which lines start a page, as linesStartingPages above, with each line's
// facts found beforehand.
std::vector<bool> linesStartingPages(const std::vector<std::string_view>& lines,
                                     const LineFacts* facts, ScreenSize size,
                                     const PictureLookup& pictures = {},
                                     LineStates* states = nullptr);

} // namespace drova
