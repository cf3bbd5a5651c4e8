// Our character table against the one of the link library, code by code.
#include "core/charset/CalcCharset.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// The library's C headers use C99 "restrict", which C++ spells differently.
#define restrict __restrict
#include <ticonv.h>
#undef restrict

namespace {

using drova::calcCharset;

// libticonv packs two UTF-16 units in one value: a surrogate pair, or a
// letter with its combining mark.
std::u32string libticonvCharacters(unsigned long value) {
    const auto high = static_cast<char32_t>(value >> 16);
    const auto low = static_cast<char32_t>(value & 0xFFFF);
    if (!high)
        return {low};
    if (high >= 0xD800 && high <= 0xDBFF)
        return {0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00)};
    return {high, low};
}

std::u32string ours(int byte) {
    const drova::CalcChar& c = calcCharset()[byte];
    return c.combining ? std::u32string{c.code, c.combining} : std::u32string{c.code};
}

TEST(Charset, AgreesWithLibticonvExceptWhereWeChoseOtherwise) {
    // Where we differ on purpose, and why.
    const std::map<int, const char*> differences = {
        {0x00, "NUL shows as ␀ so that it can be seen; U+0000 still reads as NUL"},
        {0x01, "libticonv keeps the control code; the calculator draws a glyph, shown by ␁"},
        {0x02, "as 0x01"},
        {0x03, "as 0x01"},
        {0x04, "as 0x01"},
        {0x05, "as 0x01"},
        {0x06, "as 0x01"},
        {0x07, "as 0x01"},
        {0x08, "as 0x01"},
        {0x0C, "as 0x01"},
        {0x95, "libticonv's surrogate pair D875 DDA4 is a CJK ideograph: U+1D5A4 was meant"},
        {0x97, "libticonv's surrogate pair D875 DC8A is a CJK ideograph: U+1D48A was meant"},
    };
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::u32string theirs = libticonvCharacters(ti9x_charset[b]);
        if (differences.count(b)) {
            EXPECT_NE(ours(b), theirs) << "no longer differs: " << differences.at(b);
            continue;
        }
        EXPECT_EQ(ours(b), theirs);
    }
    EXPECT_EQ(ours(0x95), U"\U0001D5A4");
    EXPECT_EQ(ours(0x97), U"\U0001D48A");
}

TEST(Charset, EveryByteComesBackFromItsCharacters) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const drova::CalcEncoding back = drova::encodeCalc(drova::decodeCalc(all));
    EXPECT_FALSE(back.firstBad);
    EXPECT_EQ(back.bytes, all);
    // A code's second character is a combining diacritical mark, which is
    // what the quick test for a combined code looks for first.
    for (const drova::CombinedCode& c : drova::combinedCodes())
        EXPECT_TRUE(c.combining >= 0x0300 && c.combining <= 0x036F) << int(c.byte);
    EXPECT_EQ(drova::combinedCodes().size(), 2u);
}

} // namespace
