#pragma once

#include <array>
#include <cstdint>

// The drawings behind ScreenFont (ScreenFontGlyphs.cpp): per calculator code,
// the glyph's rows from the top separated by spaces, "#" a dark pixel.
namespace drova::glyphs {

extern const std::array<const char*, 256> kSmall;
extern const std::array<const char*, 256> kMedium;
extern const std::array<const char*, 256> kLarge;
// The small font is proportional: each code's advance, its one column of
// spacing included.
extern const std::array<std::uint8_t, 256> kSmallWidths;

} // namespace drova::glyphs
