/*
 * Turns text from calculator bytes to Unicode and back, reads and writes UTF-8, and judges whether
 * a file's bytes look like UTF-8. Both directions rest on the table of calcCharset: decodeCalc
 * indexes it by byte, while encodeCalc goes through calcByteAt, which tries a two-character code
 * before the map of single ones. The two lookups made from the table are built once, at first use,
 * and kept. UTF-8 is tested by one pair of rules, sequenceLength and isValidSequence, shared by
 * the whole-text walker and by Utf8Sniffer, which keeps its place between pieces.
 */
#include "core/charset/CalcCharset.h"
#include "core/messages/Translation.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

namespace drova {

namespace {

// The byte for each first character; codes with a combining second character
// are found through their own map.
const std::unordered_map<char32_t, unsigned char>& singleCodes() {
    // A static made by a lambda called on the spot: the 256 codes are walked at the first call
    // only, and later calls get the same map.
    static const auto map = [] {
        std::unordered_map<char32_t, unsigned char> m;
        // x-bar and y-bar are left out, as their first character is a plain "x" or "y": those
        // letters keep their own bytes, 0x78 and 0x79, and calcByteAt finds the barred ones
        // through combinedCodes.
        for (int b = 0; b < 256; ++b)
            if (!calcCharset()[b].combining)
                m.emplace(calcCharset()[b].code, static_cast<unsigned char>(b));
        // The table shows byte 0x00 as U+2400, so U+0000 would otherwise have no byte. Both now
        // give 0x00, and decodeCalc turns that into U+2400: a U+0000 does not come back as itself.
        m.emplace(U'\0', 0x00); // a NUL from a UTF-8 file
        return m;
    }();
    return map;
}

// Appends one character as 1 to 4 bytes, by its size: the lead byte holds the length and the top
// bits, each byte after it six more bits under 0x80. The value is taken as it is, without the test
// of isValidSequence, so it must already be a character.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Eleven bits in two bytes: U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Sixteen bits in three bytes: U+20AC gives 0xE0 | 2 = E2, then 82, then 0x80 | 0x2C = AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Twenty-one bits in four bytes: U+1F600 gives F0 (nothing above bit 17), then 9F, 98 and
        // 80.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that
// cannot start one.
int sequenceLength(unsigned char lead) {
    // The lead's top bits tell the length: 110 for two bytes, 1110 for three, 11110 for four.
    // Continuation bytes (0x80 to 0xBF) and 0xF8 upwards give 0. C0, C1 and F5 to F7 still get a
    // length here; isValidSequence refuses what they make.
    return lead < 0x80           ? 1
           : (lead >> 5) == 0x6  ? 2
           : (lead >> 4) == 0xE  ? 3
           : (lead >> 3) == 0x1E ? 4
                                 : 0;
}

// A decoded sequence stands for a character only in its shortest form and
// outside the surrogates.
bool isValidSequence(char32_t c, int length) {
    // The least value that needs each length, indexed by the length itself, so `length` must be 1
    // to 4 (the first entry is only filler). C0 80 decodes to 0 with length 2: below 0x80, so it
    // is an overlong form and refused.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The upper bound is needed because four bytes can carry more than Unicode has: F4 90 80 80
    // makes 0x110000. ED A0 80 makes 0xD800, a surrogate, which has the right length but is no
    // character.
    return c >= smallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

} // namespace

std::span<const CombinedCode> combinedCodes() {
    // Kept in a static so that the span handed out stays good after the return; a local vector
    // would leave it dangling. The list is short (0x9A and 0x9B), so combinedCalcByte can search
    // it from end to end.
    static const auto codes = [] {
        std::vector<CombinedCode> list;
        for (int b = 0; b < 256; ++b)
            if (const CalcChar& c = calcCharset()[b]; c.combining)
                list.push_back({c.code, c.combining, static_cast<unsigned char>(b)});
        return list;
    }();
    return codes;
}

// A text of megabytes is decoded as it opens: the length is counted first,
// then each character written in place, with no growth check per byte.
std::u32string decodeCalc(std::string_view bytes) {
    const auto& charset = calcCharset();
    // One character for each byte, and one more for each code with a combining character: 41 9A
    // has two bytes and gives three characters, "A", "x" and U+0305. This count must use the same
    // test as the loop that writes, or that loop would run past the end of the string or leave
    // NULs at its tail.
    std::size_t length = bytes.size();
    for (const char b : bytes)
        length += charset[static_cast<unsigned char>(b)].combining != 0;
    std::u32string out(length, U'\0');
    char32_t* at = out.data();
    for (const char b : bytes) {
        const CalcChar& c = charset[static_cast<unsigned char>(b)];
        *at++ = c.code;
        if (c.combining)
            *at++ = c.combining;
    }
    return out;
}

// `i` must be inside the text: it is not checked. The caller steps on by `used`, which is set to 1
// even when no byte is found.
std::optional<unsigned char> calcByteAt(std::u32string_view text, std::size_t i,
                                        std::size_t* used) {
    const char32_t c = text[i];
    // The pair is tried before the single character: "x" with U+0305 gives 0x9A and uses 2. Looked
    // up singly first, the "x" would give 0x78 and leave the overline alone, which has no code. At
    // the last character there is no next one to read.
    if (i + 1 < text.size())
        if (const auto combined = combinedCalcByte(c, text[i + 1])) {
            if (used)
                *used = 2;
            return combined;
        }
    if (used)
        *used = 1;
    const auto& map = singleCodes();
    const auto it = map.find(c);
    if (it == map.end())
        return std::nullopt;
    return it->second;
}

// Stops at the first character without a code, leaving `firstBad` as an index in the text, not in
// the bytes: the two differ once an x-bar or y-bar has taken two characters for one byte. An empty
// text gives no bytes and no `firstBad`.
CalcEncoding encodeCalc(std::u32string_view text) {
    CalcEncoding result;
    // Enough for any text, as a character gives one byte at most.
    result.bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t used = 1;
        const auto byte = calcByteAt(text, i, &used);
        if (!byte) {
            result.firstBad = i;
            break;
        }
        result.bytes += static_cast<char>(*byte);
        // A step of 2 passes over the combining character already taken into the byte.
        i += used;
    }
    return result;
}

namespace {

// Each character of UTF-8 in turn, strictly; false at the first fault.
template <class Each> bool forEachUtf8(std::string_view bytes, Each&& each) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        // A byte below 0x80 is a whole character, and needs neither the length nor the validity
        // test.
        if (b0 < 0x80) { // the usual case
            each(static_cast<char32_t>(b0));
            ++i;
            continue;
        }
        const int length = sequenceLength(b0);
        // A sequence cut off by the end of the bytes is a fault too; this test must come before
        // the loop below, which reads bytes[i + k] unchecked.
        if (!length || i + length > bytes.size())
            return false;
        // The mask removes the length bits from the lead: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        char32_t c = b0 & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            // A continuation byte has 10 as its top bits. Without this test, a lead byte followed
            // by plain text would swallow the letters after it.
            if ((b & 0xC0) != 0x80)
                return false;
            // Six bits are added at each step: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            c = (c << 6) | (b & 0x3F);
        }
        if (!isValidSequence(c, length))
            return false;
        // `each` has been called for all characters before a fault by the time false is returned,
        // so a caller that collects them must drop what it has, as decodeUtf8 does.
        each(c);
        i += length;
    }
    return true;
}

} // namespace

// Nothing at all is given for faulty bytes, not the part before the fault; empty input gives an
// empty text, which is not the same as nothing. A byte-order mark is not removed: EF BB BF comes
// out as U+FEFF, a character the calculator's table does not have.
std::optional<std::u32string> decodeUtf8(std::string_view bytes) {
    std::u32string out;
    // Each character takes at least one byte, so this is enough and `out` does not grow again.
    out.reserve(bytes.size());
    if (!forEachUtf8(bytes, [&](char32_t c) { out += c; }))
        return std::nullopt;
    return std::optional<std::u32string>(std::move(out));
}

bool isValidUtf8(std::string_view bytes) {
    return forEachUtf8(bytes, [](char32_t) {});
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    // Only a lower bound: it is exact for ASCII, and other characters make the string grow past
    // it.
    out.reserve(text.size());
    for (const char32_t c : text)
        appendUtf8(out, c);
    return out;
}

// Goes through the bytes one at a time with all its state in members, so a sequence or the
// byte-order mark may be split between two calls: E2 at the end of one piece and 82 AC at the
// start of the next count as one character. The pieces must come in the file's order, and a
// sniffer serves one file, as nothing sets it back.
void Utf8Sniffer::add(std::string_view bytes) {
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // The mark counts only as the file's first three bytes.
        if (seen_ == bomMatched_ && seen_ < kUtf8Bom.size() &&
            static_cast<unsigned char>(kUtf8Bom[seen_]) == b)
            ++bomMatched_;
        // Counted for each byte, matched or not: after the first byte that differs from the mark,
        // seen_ stays ahead of bomMatched_, so an EF BB BF later in the file cannot count.
        ++seen_;
        // One fault settles the matter for the rest of the file; only the byte count goes on.
        if (!valid_)
            continue;
        // Inside a sequence the byte must continue it. An ASCII byte here is a fault, not the
        // start of a new character.
        if (pending_ > 0) {
            if ((b & 0xC0) != 0x80) {
                valid_ = false;
                continue;
            }
            partial_ = (partial_ << 6) | (b & 0x3F);
            // The value can be judged only when its last byte is in. A fault found here leaves
            // valid_ false, so multiByte_ then has no effect on the answer.
            if (--pending_ == 0) {
                valid_ = isValidSequence(partial_, length_);
                multiByte_ = true;
            }
            continue;
        }
        length_ = sequenceLength(b);
        if (!length_) {
            valid_ = false;
            continue;
        }
        // A single byte is kept whole, since the mask for length 1 would be 0x3F and turn "A"
        // (0x41) into 0x01.
        partial_ = length_ == 1 ? b : b & (0x7F >> length_);
        // 0 for a single byte, so the next byte is read as a lead again.
        pending_ = length_ - 1;
    }
}

bool Utf8Sniffer::looksLikeUtf8() const {
    // The mark decides alone, even when faulty bytes follow it: a true answer does not promise
    // that decodeUtf8 will succeed.
    if (hasBom())
        return true;
    // A sequence still open means that the bytes end in the middle of a character. Plain ASCII
    // gives false, for want of a multi-byte sequence, though isValidUtf8 accepts it.
    return valid_ && pending_ == 0 && multiByte_;
}

// For bytes held whole: one piece given to a fresh sniffer, so the answer is the same as for a
// file read in pieces.
bool looksLikeUtf8(std::string_view bytes) {
    Utf8Sniffer sniffer;
    sniffer.add(bytes);
    return sniffer.looksLikeUtf8();
}

// Each replacement is one character for one, so the length and all indexes stay as they were in
// `text`. Characters with neither a code nor a case below are left for encodeCalc to report.
std::u32string substituteForCalc(std::u32string_view text, int* replaced) {
    std::u32string out(text);
    int count = 0;
    for (char32_t& c : out) {
        // 0 stands for "leave it as it is"; no case replaces by U+0000, so the two cannot be
        // confused.
        char32_t by = 0;
        switch (c) {
        case 0x2018:
        case 0x2019:
        case 0x201A:
        case 0x201B:
        case 0x2032:
            by = U'\'';
            break;
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x201F:
        case 0x2033:
            by = U'"';
            break;
        // The minus sign U+2212 is not among the dashes, as it has its own code (0xAD). A
        // character that gains a code in the table must be taken out of these cases, or it would
        // still be replaced.
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2014:
        case 0x2015:
            by = U'-';
            break;
        case 0x00A0:
        case 0x2007:
        case 0x202F:
            by = U' ';
            break;
        default:
            break;
        }
        if (by) {
            c = by;
            ++count;
        }
    }
    // `replaced` may be null when the count is not wanted; otherwise it is set, not added to, and
    // gets 0 when nothing changed.
    if (replaced)
        *replaced = count;
    return out;
}

std::string codePointName(char32_t c) {
    // Room for the longest result: "U+", eight hexadecimal digits for any 32-bit value, and the
    // closing NUL make 11.
    char buffer[16];
    // At least four digits, more where needed: 0x41 gives "U+0041", 0x1F600 "U+1F600".
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

std::string noCalcCodeMessage(char32_t c) {
    // The sentence is translated with %1 still in it and the character's name put in afterwards,
    // so one translation serves all characters.
    return formatMessage(translate("the character %1 has no calculator code"), {codePointName(c)});
}

} // namespace drova
