#include "core/book/BookCharacters.h"

#include "core/charset/CalcCharset.h"
#include "core/messages/Translation.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

namespace drova {

namespace {

struct Fallback {
    char32_t from;
    const char32_t* to;
};

// Characters books are full of that the calculator lacks. The calculator's
// own codes come first (its "…" is used as it is), so only these reach the table.
constexpr Fallback kFallbacks[] = {
    {U'\u2018', U"'"},  {U'\u2019', U"'"},   {U'\u201A', U"'"},   {U'\u201B', U"'"},
    {U'\u2032', U"'"},  {U'\u201C', U"\""},  {U'\u201D', U"\""},  {U'\u201E', U"\""},
    {U'\u201F', U"\""}, {U'\u2033', U"\""},  {U'\u2014', U"--"},  {U'\u2015', U"--"},
    {U'\u2013', U"-"},  {U'\u2012', U"-"},   {U'\u2010', U"-"},   {U'\u2011', U"-"},
    {U'\u0153', U"oe"}, {U'\u0152', U"OE"},  {U'\u20AC', U"EUR"}, {U'\u00A0', U" "},
    {U'\u202F', U" "},  {U'\u2009', U" "},   {U'\u2002', U" "},   {U'\u2003', U" "},
    {U'\u2007', U" "},  {U'\u200A', U" "},   {U'\u2008', U" "},   {U'\u3000', U" "},
    {U'\u00AD', U""},   {U'\u200B', U""},    {U'\u200C', U""},    {U'\u200D', U""},
    {U'\u2060', U""},   {U'\uFEFF', U""},    {U'\uFB00', U"ff"},  {U'\uFB01', U"fi"},
    {U'\uFB02', U"fl"}, {U'\uFB03', U"ffi"}, {U'\uFB04', U"ffl"}, {U'\uFB05', U"st"},
    {U'\uFB06', U"st"}, {U'\u2022', U"-"},   {U'\u2039', U"<"},   {U'\u203A', U">"},
    {U'\u2122', U"TM"}, {U'\u2212', U"-"},   {U'\u2044', U"/"},
};

std::string bytesFor(std::u32string_view text, bool* complete) {
    const CalcEncoding encoded = encodeCalc(text);
    *complete = !encoded.firstBad;
    return encoded.bytes;
}

std::string utf8Of(char32_t c) {
    return encodeUtf8(std::u32string_view(&c, 1));
}

// The table's fallback for a character the calculator lacks; none when it has none.
const char32_t* charFallback(char32_t c) {
    const auto* it = std::find_if(std::begin(kFallbacks), std::end(kFallbacks),
                                  [c](const Fallback& f) { return f.from == c; });
    return it == std::end(kFallbacks) ? nullptr : it->to;
}

} // namespace

struct CalcCharacters::Transliterator {
    std::unique_ptr<icu::Transliterator> toAscii;
    Transliterator() {
        UErrorCode status = U_ZERO_ERROR;
        toAscii.reset(
            icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            toAscii.reset();
    }
    std::u32string of(char32_t c) const {
        if (!toAscii)
            return {};
        icu::UnicodeString text(static_cast<UChar32>(c));
        toAscii->transliterate(text);
        std::u32string out;
        for (int32_t i = 0; i < text.length();) {
            const UChar32 cp = text.char32At(i);
            out += static_cast<char32_t>(cp);
            i += U16_LENGTH(cp);
        }
        return out;
    }
};

CalcCharacters::CalcCharacters() = default;
CalcCharacters::~CalcCharacters() = default;

// Made when a character first needs it: ICU takes milliseconds to build it.
CalcCharacters::Transliterator& CalcCharacters::transliterator() {
    if (!transliterator_)
        transliterator_ = std::make_unique<Transliterator>();
    return *transliterator_;
}

const std::string& CalcCharacters::forCharacter(char32_t c, CharReport::Change& change) {
    auto [it, fresh] = cache_.try_emplace(c);
    if (fresh) {
        auto& [bytes, how] = it->second;
        bool complete = false;
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
            how = "left out";
        } else if (const char32_t* fallback = charFallback(c)) {
            bytes = bytesFor(fallback, &complete);
            how = "fallback";
        } else if (const std::u32string ascii = transliterator().of(c);
                   !ascii.empty() && ascii != std::u32string(1, c)) {
            bytes = bytesFor(ascii, &complete);
            how = complete ? "transliterated" : "left out";
            if (!complete)
                bytes.clear();
        } else {
            how = "left out";
        }
    }
    change.became = it->second.first;
    change.how = it->second.second;
    return it->second.first;
}

std::string CalcCharacters::toCalc(std::string_view utf8, CharReport& report) {
    const std::optional<std::u32string> text = decodeUtf8(utf8);
    std::string out;
    if (!text)
        return out; // the readers hand over valid UTF-8 only
    out.reserve(text->size());
    for (std::size_t i = 0; i < text->size();) {
        std::size_t used = 1;
        // Control characters are no book's text (a NUL would end the
        // calculator's): left out, and said, though the calculator has codes.
        const char32_t c = (*text)[i];
        const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
        // The editor shows the calculator's code 0 as the sign for a NUL
        // (U+2400); in a book that sign is text, never a NUL that would end it.
        const auto byte = control ? std::nullopt : calcByteAt(*text, i, &used);
        if (byte && *byte != 0) {
            out += static_cast<char>(*byte);
            i += used;
            continue;
        }
        CharReport::Change& change = report.changes[(*text)[i]];
        out += forCharacter((*text)[i], change);
        ++change.count;
        ++i;
    }
    return out;
}

std::string characterName(char32_t c) {
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_charName(static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
    if (U_FAILURE(status) || length <= 0)
        return codePointName(c);
    return std::string(name, static_cast<std::size_t>(length));
}

std::string CharReport::describe() const {
    std::vector<std::pair<char32_t, const Change*>> rows;
    for (const auto& [c, change] : changes)
        rows.emplace_back(c, &change);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.second->count > b.second->count;
    });
    std::string out;
    for (const auto& [c, change] : rows) {
        out += utf8Of(c) + " " + codePointName(c);
        if (change->how == "left out")
            out += std::string(" ") + translate("left out");
        else
            out +=
                " \u2192 \"" + encodeUtf8(decodeCalc(change->became)) + "\" (" +
                (change->how == "fallback" ? translate("fallback") : translate("transliterated")) +
                ")";
        out += ": " + std::to_string(change->count) + "\n";
    }
    if (signsSpaced)
        out += formatMessage(translate("\"#\" or \"&\" followed by a space so that the "
                                       "calculator shows it: %1"),
                             {std::to_string(signsSpaced)}) +
               "\n";
    return out;
}

} // namespace drova
