#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace drova {

// One code of the calculator's character set: the Unicode character it shows
// (with a combining second one for x-bar and y-bar), and its name.
struct CalcChar {
    char32_t code;
    char32_t combining; // 0 when none
    const char* name;
};

// The 256 codes, indexed by byte. No two codes share a character, so text
// goes to bytes and back unchanged.
const std::array<CalcChar, 256>& calcCharset();

// The codes shown as a character with a combining one after it (x-bar,
// y-bar), from the table.
struct CombinedCode {
    char32_t code;
    char32_t combining;
    unsigned char byte;
};
std::span<const CombinedCode> combinedCodes();
// The byte of `code` followed by `next`, where the two are one code.
inline std::optional<unsigned char> combinedCalcByte(char32_t code, char32_t next) {
    if (next < 0x0300 || next > 0x036F) // no combining diacritical mark: the usual case
        return std::nullopt;
    for (const CombinedCode& c : combinedCodes())
        if (c.combining == next && c.code == code)
            return c.byte;
    return std::nullopt;
}

// The characters of calculator bytes.
std::u32string decodeCalc(std::string_view bytes);

// The byte for the character at text[i] (and the combining one after it,
// where it belongs to the code); `used` gets 1 or 2. Nothing when the
// character has no code.
std::optional<unsigned char> calcByteAt(std::u32string_view text, std::size_t i,
                                        std::size_t* used = nullptr);

struct CalcEncoding {
    std::string bytes;
    // Index in the text of the first character without a code; then `bytes`
    // holds the bytes before it.
    std::optional<std::size_t> firstBad;
};
CalcEncoding encodeCalc(std::u32string_view text);

// UTF-8, strictly: no overlong forms, surrogates or values past U+10FFFF.
std::optional<std::u32string> decodeUtf8(std::string_view bytes);
bool isValidUtf8(std::string_view bytes); // the same test, nothing made
std::string encodeUtf8(std::u32string_view text);
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// What a text file's bytes look like: UTF-8 when they start with its
// byte-order mark, or are valid UTF-8 holding at least one multi-byte
// sequence. Fed piece by piece, for files read in pieces.
class Utf8Sniffer {
public:
    void add(std::string_view bytes);
    bool looksLikeUtf8() const;
    bool hasBom() const { return bomMatched_ == kUtf8Bom.size(); }

private:
    std::size_t seen_ = 0;
    std::size_t bomMatched_ = 0;
    bool valid_ = true;
    bool multiByte_ = false;
    int pending_ = 0;      // continuation bytes still expected
    char32_t partial_ = 0; // the sequence so far
    int length_ = 0;       // its whole length
};
bool looksLikeUtf8(std::string_view bytes);

// Text pasted from elsewhere, made fit for the calculator: typographic
// quotes become straight ones, dashes "-", no-break spaces spaces. Only
// characters without a code are replaced; `replaced` counts them.
std::u32string substituteForCalc(std::u32string_view text, int* replaced);

// "U+20AC" for the messages.
std::string codePointName(char32_t c);
// "the character U+1F600 has no calculator code": the one wording of the
// window, the problem list and the exporter.
std::string noCalcCodeMessage(char32_t c);

} // namespace drova
