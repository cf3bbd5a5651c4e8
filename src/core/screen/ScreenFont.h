#pragma once

#include <array>
#include <cstdint>

namespace drova {

// The calculator's three screen fonts.
enum class ScreenFontSize : std::uint8_t { Small, Medium, Large };

// One screen font: a glyph for each of the 256 codes, at most 8 pixels wide.
class ScreenFont {
public:
    static constexpr int kMaxHeight = 10;

    static const ScreenFont& of(ScreenFontSize size);

    int height() const { return height_; }
    // How far the next character starts, spacing included.
    int advance(unsigned char code) const { return advances_[code]; }
    // Row y of the glyph, the leftmost pixel in the highest bit.
    std::uint8_t row(unsigned char code, int y) const { return rows_[code][y]; }
    // The columns the drawing spans, dark or not.
    int drawingWidth(unsigned char code) const { return drawingWidths_[code]; }

private:
    ScreenFont(const std::array<const char*, 256>& drawings, int height,
               const std::array<std::uint8_t, 256>& advances);

    int height_;
    std::array<std::uint8_t, 256> advances_{};
    std::array<std::uint8_t, 256> drawingWidths_{};
    std::array<std::array<std::uint8_t, kMaxHeight>, 256> rows_{};
};

// Where the fonts' glyphs come from, with the notices their sources ask to
// be shown (the same as in FONT-NOTICES beside the drawings).
extern const char* const kScreenFontCredits;

} // namespace drova
