#include "core/screen/ScreenFont.h"
#include "core/screen/ScreenFontGlyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace drova {
namespace {

bool hasInk(const ScreenFont& font, int code) {
    for (int y = 0; y < font.height(); ++y)
        if (font.row(static_cast<unsigned char>(code), y))
            return true;
    return false;
}

// The rightmost dark column of a glyph, or -1.
int rightmostInk(const ScreenFont& font, int code) {
    int right = -1;
    for (int y = 0; y < font.height(); ++y)
        for (int x = 0; x < 8; ++x)
            if (font.row(static_cast<unsigned char>(code), y) & (0x80 >> x))
                right = std::max(right, x);
    return right;
}

struct FontCase {
    ScreenFontSize size;
    int height;
    int fixedAdvance; // 0: proportional
};

class ScreenFonts : public testing::TestWithParam<FontCase> {};

TEST_P(ScreenFonts, EveryCodeHasAGlyphInItsCell) {
    const ScreenFont& font = ScreenFont::of(GetParam().size);
    EXPECT_EQ(font.height(), GetParam().height);
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(hasInk(font, code), code != ' ') << "code " << code;
        if (GetParam().fixedAdvance) {
            EXPECT_EQ(font.advance(static_cast<unsigned char>(code)), GetParam().fixedAdvance);
        }
        EXPECT_LT(rightmostInk(font, code), font.advance(static_cast<unsigned char>(code)))
            << "code " << code << " spills into the next character";
    }
}

// A reader tells every character from every other by its drawing. The codes
// that show the same character on purpose are listed, with the reason.
TEST_P(ScreenFonts, NoTwoCharactersShareADrawing) {
    const ScreenFont& font = ScreenFont::of(GetParam().size);
    // None today: each code's character differs from every other's.
    const std::set<std::pair<int, int>> drawnAlike = {};
    std::map<std::vector<std::uint8_t>, int> seen;
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        std::vector<std::uint8_t> drawing{static_cast<std::uint8_t>(font.advance(c))};
        for (int y = 0; y < font.height(); ++y)
            drawing.push_back(font.row(c, y));
        const auto [at, fresh] = seen.emplace(drawing, code);
        if (!fresh) {
            EXPECT_TRUE(drawnAlike.count({at->second, code}))
                << "codes " << at->second << " and " << code << " look the same";
        }
    }
}

// The columns a glyph's ink spans.
int inkWidth(const ScreenFont& font, int code) {
    int left = 8, right = -1;
    for (int y = 0; y < font.height(); ++y)
        for (int x = 0; x < 8; ++x)
            if (font.row(static_cast<unsigned char>(code), y) & (0x80 >> x)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

// An accented letter is drawn at least as wide as its base letter: "ærø" in
// the medium font read as blobs where æ, ø and ç were narrower than a, o, c.
TEST_P(ScreenFonts, AnAccentedLetterIsAsWideAsItsBase) {
    const ScreenFont& font = ScreenFont::of(GetParam().size);
    const struct {
        int first, last;
        char base;
    } families[] = {
        {0xC0, 0xC6, 'A'}, {0xC7, 0xC7, 'C'}, {0xC8, 0xCB, 'E'}, {0xCC, 0xCF, 'I'},
        {0xD1, 0xD1, 'N'}, {0xD2, 0xD6, 'O'}, {0xD8, 0xD8, 'O'}, {0xD9, 0xDC, 'U'},
        {0xDD, 0xDD, 'Y'}, {0xE0, 0xE6, 'a'}, {0xE7, 0xE7, 'c'}, {0xE8, 0xEB, 'e'},
        {0xF1, 0xF1, 'n'}, {0xF2, 0xF6, 'o'}, {0xF8, 0xF8, 'o'}, {0xF9, 0xFC, 'u'},
        {0xFD, 0xFD, 'y'}, {0xFF, 0xFF, 'y'},
    };
    for (const auto& f : families)
        for (int code = f.first; code <= f.last; ++code)
            EXPECT_GE(inkWidth(font, code), inkWidth(font, f.base))
                << "code 0x" << std::hex << code << " against '" << f.base << "'";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFonts,
                         testing::Values(FontCase{ScreenFontSize::Small, 6, 0},
                                         FontCase{ScreenFontSize::Medium, 8, 6},
                                         FontCase{ScreenFontSize::Large, 10, 8}));

// The small font's widths come from its table; each is the glyph's ink and
// one column of spacing, so the preview breaks lines where the drawing ends.
TEST(SmallFontTest, WidthsFollowTheTable) {
    const ScreenFont& small = ScreenFont::of(ScreenFontSize::Small);
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        EXPECT_EQ(small.advance(c), glyphs::kSmallWidths[c]) << "code " << code;
        EXPECT_GE(small.advance(c), 2);
        EXPECT_LE(small.advance(c), 8);
        if (code != ' ') {
            EXPECT_EQ(rightmostInk(small, code) + 2, small.advance(c)) << "code " << code;
        }
        EXPECT_EQ(small.drawingWidth(c), small.advance(c)) << "code " << code;
    }
    EXPECT_LT(small.advance('.'), small.advance('m')) << "proportional";
}

// The widths the calculator's small font has for the letters that matter most
// to a line's length: wide "m" and "w", narrow "i", "l" and ".".
TEST(SmallFontTest, WideAndNarrowLettersAsOnTheCalculator) {
    const ScreenFont& small = ScreenFont::of(ScreenFontSize::Small);
    for (const char c : std::string("mwMW"))
        EXPECT_EQ(small.advance(static_cast<unsigned char>(c)), 6) << c;
    for (const char c : std::string("il.!"))
        EXPECT_LE(small.advance(static_cast<unsigned char>(c)), 3) << c;
    for (const char c : std::string("aeonrsABCDEH"))
        EXPECT_EQ(small.advance(static_cast<unsigned char>(c)), 4) << c;
}

} // namespace
} // namespace drova
