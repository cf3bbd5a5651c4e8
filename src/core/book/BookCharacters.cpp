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
    {U'\u2018', U"'"},
    {U'\u2019', U"'"},
    {U'\u201A', U"'"},
    {U'\u201B', U"'"},
    {U'\u2032', U"'"},
    {U'\u201C', U"\""},
    {U'\u201D', U"\""},
    {U'\u201E', U"\""},
    {U'\u201F', U"\""},
    {U'\u2033', U"\""},
    {U'\u2014', U"--"},
    {U'\u2015', U"--"},
    {U'\u2013', U"-"},
    {U'\u2012', U"-"},
    {U'\u2010', U"-"},
    {U'\u2011', U"-"},
    {U'\u0153', U"oe"},
    {U'\u0152', U"OE"},
    {U'\u20AC', U"EUR"},
    {U'\u00A0', U" "},
    {U'\u202F', U" "},
    {U'\u2009', U" "},
    {U'\u2002', U" "},
    {U'\u2003', U" "},
    {U'\u2007', U" "},
    {U'\u200A', U" "},
    {U'\u2008', U" "},
    {U'\u3000', U" "},
    {U'\u00AD', U""},
    {U'\u200B', U""},
    {U'\u200C', U""},
    {U'\u200D', U""},
    {U'\u2060', U""},
    {U'\uFEFF', U""},
    {U'\uFB00', U"ff"},
    {U'\uFB01', U"fi"},
    {U'\uFB02', U"fl"},
    {U'\uFB03', U"ffi"},
    {U'\uFB04', U"ffl"},
    {U'\uFB05', U"st"},
    {U'\uFB06', U"st"},
    {U'\u2022', U"-"},
    {U'\u2039', U"<"},
    {U'\u203A', U">"},
    {U'\u2122', U"TM"},
    {U'\u2212', U"-"},
    {U'\u2044', U"/"},
    // Letters and signs the calculator has in another form: never a letter
    // of another word ("5 μs" must not read "5 ms").
    {U'\u03BC', U"\u00B5"},
    {U'\u2248', U"~"},
    {U'\u2243', U"~"},
    {U'\u2245', U"~"},
};

// The calculator's own mark for a character it cannot show in any form: seen
// where it stands, never a letter glued to the next word.
constexpr char32_t kNoSuchCharacter = U'\u25FE';

// A box-drawing character as the line it draws.
const char32_t* boxFallback(char32_t c) {
    if (c < 0x2500 || c > 0x257F)
        return nullptr;
    static constexpr char32_t horizontal[] = {0x2500, 0x2501, 0x2504, 0x2505, 0x2508, 0x2509,
                                              0x254C, 0x254D, 0x2550, 0x257C, 0x257E};
    static constexpr char32_t vertical[] = {0x2502, 0x2503, 0x2506, 0x2507, 0x250A, 0x250B,
                                            0x254E, 0x254F, 0x2551, 0x257D, 0x257F};
    if (std::find(std::begin(horizontal), std::end(horizontal), c) != std::end(horizontal))
        return U"-";
    if (std::find(std::begin(vertical), std::end(vertical), c) != std::end(vertical))
        return U"|";
    return U"+";
}

// Superscript and subscript digits and signs, with what they raise or lower.
struct Raised {
    char32_t c;
    char32_t base;
    bool superscript;
};
constexpr Raised kRaised[] = {
    {0x2070, U'0', true},  {0x00B9, U'1', true},  {0x00B2, U'2', true},  {0x00B3, U'3', true},
    {0x2074, U'4', true},  {0x2075, U'5', true},  {0x2076, U'6', true},  {0x2077, U'7', true},
    {0x2078, U'8', true},  {0x2079, U'9', true},  {0x207A, U'+', true},  {0x207B, U'-', true},
    {0x207C, U'=', true},  {0x207D, U'(', true},  {0x207E, U')', true},  {0x207F, U'n', true},
    {0x2071, U'i', true},  {0x2080, U'0', false}, {0x2081, U'1', false}, {0x2082, U'2', false},
    {0x2083, U'3', false}, {0x2084, U'4', false}, {0x2085, U'5', false}, {0x2086, U'6', false},
    {0x2087, U'7', false}, {0x2088, U'8', false}, {0x2089, U'9', false}, {0x208A, U'+', false},
    {0x208B, U'-', false}, {0x208C, U'=', false}, {0x208D, U'(', false}, {0x208E, U')', false},
};
const Raised* raised(char32_t c) {
    const auto* it = std::find_if(std::begin(kRaised), std::end(kRaised),
                                  [c](const Raised& r) { return r.c == c; });
    return it == std::end(kRaised) ? nullptr : it;
}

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
    return it == std::end(kFallbacks) ? boxFallback(c) : it->to;
}

// Marks and formats that show nothing of their own (a lone combining accent,
// a direction mark): left out, as they leave no word glued to another.
bool showsNothing(char32_t c) {
    const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(c)));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR;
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
            how = "transliterated";
            if (!complete) {
                bytes = bytesFor(std::u32string(1, kNoSuchCharacter), &complete);
                how = "marked";
            }
        } else if (showsNothing(c)) {
            how = "left out";
        } else {
            bytes = bytesFor(std::u32string(1, kNoSuchCharacter), &complete);
            how = "marked";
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
        if (const std::size_t n = raisedRun(*text, i, out, report)) {
            i += n;
            continue;
        }
        CharReport::Change& change = report.changes[(*text)[i]];
        out += forCharacter((*text)[i], change);
        ++change.count;
        ++i;
    }
    return out;
}

// A run of superscripts (or subscripts) the calculator cannot show as they
// are ("10⁻³"): written "^-3" ("_2" for subscripts), so that the power still
// reads as one. Answers how many characters it took; 0 where there is no
// such run at `i` (one the calculator has whole, as "x²", stays its own).
std::size_t CalcCharacters::raisedRun(std::u32string_view text, std::size_t i, std::string& out,
                                      CharReport& report) {
    const Raised* first = raised(text[i]);
    if (!first)
        return 0;
    std::size_t end = i;
    bool uncoded = false;
    while (end < text.size()) {
        const Raised* r = raised(text[end]);
        if (!r || r->superscript != first->superscript)
            break;
        uncoded = uncoded || !calcByteAt(text, end);
        ++end;
    }
    if (!uncoded)
        return 0;
    out += first->superscript ? '^' : '_';
    for (std::size_t k = i; k < end; ++k) {
        const char base = static_cast<char>(raised(text[k])->base);
        out += base;
        CharReport::Change& change = report.changes[text[k]];
        change.became = std::string(1, first->superscript ? '^' : '_') + base;
        change.how = "fallback";
        ++change.count;
    }
    return end - i;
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
            out += " \u2192 \"" + encodeUtf8(decodeCalc(change->became)) + "\" (" +
                   (change->how == "fallback"         ? translate("fallback")
                    : change->how == "transliterated" ? translate("transliterated")
                                                      : translate("marked: no such character")) +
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
