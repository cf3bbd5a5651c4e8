/*
 * Turns glyph drawings kept as text into bit rows that drawing code can read a byte at a time. The
 * constructor parses and checks all 256 drawings of a font, and ScreenFont::of builds the three
 * fonts once and then hands out references to them. A drawing that breaks the format throws, so a
 * font that exists has passed every check made here.
 */
#include "core/screen/ScreenFont.h"

#include "core/screen/ScreenFontGlyphs.h"

#include <stdexcept>
#include <string>

namespace drova {

namespace {

std::array<std::uint8_t, 256> fixedAdvances(int advance) {
    std::array<std::uint8_t, 256> advances{};
    advances.fill(static_cast<std::uint8_t>(advance));
    return advances;
}

// A drawing that does not fit its cell is a fault in the font data, found by
// the font tests before it can reach a user.
[[noreturn]] void badDrawing(int code) {
    throw std::logic_error("screen font: bad drawing for code " + std::to_string(code));
}

} // namespace

// Each drawing is read character by character: "#" sets a bit, "." leaves it clear, and a space or
// the final null ends the row. The drawing "#.# .#." gives the rows 0xA0 and 0x40. An empty row, a
// row of more than 8 pixels or a wrong number of rows throws, and so does a doubled or trailing
// space, since it ends a row of no pixels.
ScreenFont::ScreenFont(const std::array<const char*, 256>& drawings, int height,
                       const std::array<std::uint8_t, 256>& advances)
    : height_(height), advances_(advances) {
    for (int code = 0; code < 256; ++code) {
        int y = 0;
        int x = 0;
        for (const char* p = drawings[code];; ++p) {
            if (*p == ' ' || *p == '\0') {
                if (x == 0 || x > 8 || y >= height)
                    badDrawing(code);
                drawingWidths_[code] = static_cast<std::uint8_t>(x);
                ++y;
                x = 0;
                if (*p == '\0')
                    break;
                continue;
            }
            if (*p == '#')
                rows_[code][y] |= static_cast<std::uint8_t>(0x80 >> x);
            else if (*p != '.')
                badDrawing(code);
            ++x;
        }
        if (y != height)
            badDrawing(code);
    }
}

const char* const kScreenFontCredits =
    "The calculator-screen preview draws with fonts of its own, seeded from X11 fonts: "
    "misc-fixed 4x6, 5x7 and 6x10 (\"Public domain font. Share and enjoy.\") and "
    "Schumacher Clean 6x8 and 8x10:\n"
    "Copyright 1989 Dale Schumacher, dal@syntel.mn.org, 399 Beacon Ave., "
    "St. Paul, MN 55104-3527.\n"
    "Permission to use, copy, modify, and distribute this software and its documentation for "
    "any purpose and without fee is hereby granted, provided that the above copyright notice "
    "appear in all copies and that both that copyright notice and this permission notice "
    "appear in supporting documentation, and that the name of Dale Schumacher not be used in "
    "advertising or publicity pertaining to distribution of the software without specific, "
    "written prior permission. Dale Schumacher makes no representations about the "
    "suitability of this software for any purpose. It is provided \"as is\" without express "
    "or implied warranty.";

// The first call builds all three fonts, whichever size it asks for, so a bad drawing in one of
// them throws for any size. The references stay valid until the program ends.
const ScreenFont& ScreenFont::of(ScreenFontSize size) {
    static const ScreenFont small(glyphs::kSmall, 6, glyphs::kSmallWidths);
    static const ScreenFont medium(glyphs::kMedium, 8, fixedAdvances(6));
    static const ScreenFont large(glyphs::kLarge, 10, fixedAdvances(8));
    switch (size) {
    case ScreenFontSize::Small:
        return small;
    case ScreenFontSize::Large:
        return large;
    case ScreenFontSize::Medium:
        break;
    }
    return medium;
}

} // namespace drova
