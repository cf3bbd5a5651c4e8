// The one reading and writing of text files, and the one "can it go to the
// calculator" check, that the window, Send and the exporter share.
#include "core/text/TextFile.h"
#include "core/text/CalcCheck.h"

#include <gtest/gtest.h>

#include <variant>

namespace drova {
namespace {

using namespace std::string_literals;

// An empty text means that the bytes cannot be read in the given encoding, which is not the same
// as an empty file.
struct ReadCase {
    const char* what;
    std::string bytes;
    TextEncoding encoding;
    std::optional<std::u32string> text;
};

TEST(TextFile, ReadsEachFormAndLineBreakTheSameWay) {
    // Whatever the file uses, a line break becomes a single "\n" in the text. One 8-bit code can
    // become two code points: 0x9A reads as "x" followed by the combining overline U+0305.
    const ReadCase cases[] = {
        {"8-bit, CR LF", "a\r\nb", {}, U"a\nb"},
        {"8-bit, LF and CR alone", "a\nb\rc", {}, U"a\nb\nc"},
        {"8-bit pi and x-bar", "\x8C\x9A", {}, U"\u03C0x\u0305"},
        {"8-bit bytes that look like UTF-8 stay bytes", "\xC3\xA9", {}, U"\u00C3\u00A9"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xC3\xA9\r\n", {true, true, false}, U"\u00E9\n"},
        {"UTF-8 outside the plane", "\xF0\x9F\x98\x80", {true, false, true}, U"\U0001F600"},
        {"not UTF-8 read as UTF-8", "\xEF\xBB\xBF\xFF", {true, true, false}, std::nullopt},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(textOfFile(c.bytes, c.encoding), c.text) << c.what;
}

// 0xC3 opens a two-byte sequence, and "(" cannot continue it. The whole reading then yields
// nothing, and the good "ok " before it is not handed out either.
TEST(TextFile, UndecodableUtf8IsNotGuessedAt) {
    // A lossy reading would lose bytes on the next save.
    EXPECT_FALSE(textOfFile("ok \xC3(", {true, false, false}));
}

TEST(TextFile, WritesBackTheBytesItRead) {
    // The empty file must read as an empty text, not as a failed reading, or the ASSERT_TRUE below
    // stops the test.
    const std::string files[] = {"Line\r\n\x8C\x9A\r\n\r\n", ""};
    for (const std::string& file : files) {
        const auto text = textOfFile(file, {});
        ASSERT_TRUE(text);
        const auto bytes = fileBytesOf(*text, {});
        ASSERT_TRUE(std::holds_alternative<std::string>(bytes));
        EXPECT_EQ(std::get<std::string>(bytes), file);
    }
    // The files differ in both the mark and the line break. The decoded text keeps neither, so
    // utf8EncodingOf has to take them from the bytes for the writing to restore them.
    for (const std::string file : {"\xEF\xBB\xBF\xC3\xA9\r\nz", "\xC3\xA9\nz"}) {
        const TextEncoding encoding = utf8EncodingOf(file);
        const auto text = textOfFile(file, encoding);
        ASSERT_TRUE(text);
        EXPECT_EQ(std::get<std::string>(fileBytesOf(*text, encoding)), file);
    }
}

TEST(TextFile, AnEightBitFileIsNotWrittenWithACharacterWithoutACode) {
    // Line and column count from 0. On the second line x-bar takes column 0 and the space column
    // 1, so the euro sign is at 2, though it is the fourth code point there.
    const auto bytes = fileBytesOf(U"ok\nx\u0305 \u20AC", {});
    ASSERT_TRUE(std::holds_alternative<UnencodableChar>(bytes));
    const UnencodableChar bad = std::get<UnencodableChar>(bytes);
    EXPECT_EQ(bad.code, U'\u20AC');
    EXPECT_EQ(bad.line, 1);
    EXPECT_EQ(bad.column, 2) << "x-bar is one code, one column";
}

TEST(CalcCheck, SaysWhyATextCannotGoWithItsPlace) {
    // No reason means the text can go. The messages count from 1, unlike UnencodableChar: the euro
    // sign after "bb" is at column index 2 and is reported as column 3. The s suffix on the last
    // row keeps the characters after the NUL; a plain literal would end at it and the case would
    // test nothing.
    const struct {
        std::u32string text;
        std::optional<std::string> why;
    } cases[] = {
        {U"fine\n\u03C0", std::nullopt},
        {U"a\nbb\u20AC",
         "The character U+20AC (\u20AC) on line 2, column 3 has no calculator code."},
        // Named whole, never by half of a surrogate pair.
        {U"\U0001F600", "The character U+1F600 (\U0001F600) on line 1, column 1 has no "
                        "calculator code."},
        // A character that turns the text around is named, not shown.
        {U"\u202E", "The character U+202E on line 1, column 1 has no calculator code."},
        {U"x\u0305\0y"s, "Line 1, column 2 holds a NUL character (code 0): the calculator "
                         "would end the text there and lose the rest."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whyNotForCalculator(c.text), c.why);
}

} // namespace
} // namespace drova
