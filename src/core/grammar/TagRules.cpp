/*
 * Holds the one table of tags and answers lookups on it in both directions. A second table, built
 * from the first at compile time, leads from a tag's two bytes to its rule, while tagOf and tagsOf
 * go from an effect back to the tag. The search for the next "#" or "&" lets readers skip plain
 * text before they ask for a rule. Nothing here changes at run time.
 */
#include "core/grammar/TagRules.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace drova {

namespace {

using enum TagEffect;
// The row count is part of the type: a new row needs the number raised, and a number too high
// leaves a row with an empty tag, which the assertion below rejects.
constexpr std::array<TagRule, 19> kRules = {{
    {"#1", FontSmall, 0, false, tkPaired, {"fontSizeMenu", "fontSize1", "popupFontSize1", "&1"}},
    {"#2", FontMedium, 0, false, tkPaired, {"fontSizeMenu", "fontSize2", "popupFontSize2", "&2"}},
    {"#3", FontLarge, 0, false, tkPaired, {"fontSizeMenu", "fontSize3", "popupFontSize3", "&3"}},
    {"#U",
     Underline,
     0,
     false,
     tkPaired,
     {"formatMenu", "formatUnderline", "popupUnderline", "&Underline"}},
    {"#S",
     Strike,
     0,
     false,
     tkPaired,
     {"formatMenu", "formatStrike", "popupStrike", "&Strikethrough"}},
    {"#I", Invert, 0, false, tkPaired, {"formatMenu", "formatInvert", "popupInvert", "&Invert"}},
    {"#E",
     Exponent,
     0,
     false,
     tkPaired,
     {"formatMenu", "formatExponent", "popupExponent", "&Exponent"}},
    {"#V",
     Vector,
     0,
     false,
     tkPaired,
     {"formatMenu", "formatVector", "popupVector", "&Vector Mode"}},
    {"&L", AlignLeft, 0, true, tkLineStart, {"alignMenu", "alignLeft", "popupAlignLeft", "&Left"}},
    {"&R",
     AlignRight,
     0,
     true,
     tkLineStart,
     {"alignMenu", "alignRight", "popupAlignRight", "&Right"}},
    {"&C",
     AlignCenter,
     0,
     true,
     tkLineStart,
     {"alignMenu", "alignCenter", "popupAlignCenter", "&Center"}},
    {"&\\", Margin, 0, true, tkLineStart, {"marginMenu", "margin0", "popupMargin0", "&0 pixel"}},
    {"&,",
     Margin,
     10,
     true,
     tkLineStart,
     {"marginMenu", "margin10", "popupMargin10", "&10 pixels"}},
    {"&;",
     Margin,
     20,
     true,
     tkLineStart,
     {"marginMenu", "margin20", "popupMargin20", "&20 pixels"}},
    {"&.",
     Margin,
     30,
     true,
     tkLineStart,
     {"marginMenu", "margin30", "popupMargin30", "&30 pixels"}},
    // The picture tag is put in with its path, which its dialog asks for.
    {"&P", Picture, 0, false, tkSingle, {"miscMenu", "tagPicture", "popupPicture", "&Picture"}},
    {"#W",
     WordWrap,
     0,
     false,
     tkSingle,
     {"miscMenu", "tagWordWrap", "popupWordWrap", "&Word Wrap"}},
    {"&-",
     SingleLine,
     0,
     true,
     tkLineStart,
     {"miscMenu", "tagSingleLine", "popupSingleLine", "Line Separator -"}},
    {"&=",
     DoubleLine,
     0,
     true,
     tkLineStart,
     {"miscMenu", "tagDoubleLine", "popupDoubleLine", "Line Separator ="}},
}};
static_assert(std::ranges::all_of(kRules, [](const TagRule& r) {
    return r.tag.size() == 2 && (r.tag[0] == '#' || r.tag[0] == '&');
}));

} // namespace

std::span<const TagRule> tagRules() {
    return kRules;
}

// Every tag is two bytes, "#" or "&" and one more: one lookup by those.
constinit const std::array<const TagRule*, 2 * 256> kRuleByBytes = [] {
    // Starts as all null, so byte pairs without a rule answer null. "&L" lands at 256 + 76 = 332;
    // were two rows to share a tag, the later would win.
    std::array<const TagRule*, 2 * 256> table{};
    for (const TagRule& rule : kRules)
        table[(rule.tag[0] == '&' ? 256 : 0) + static_cast<unsigned char>(rule.tag[1])] = &rule;
    return table;
}();

std::size_t nextTagStart(std::string_view text, std::size_t from) {
    std::size_t i = from;
#if defined(__SSE2__)
    // Sixteen bytes at a time; the last few in the sixteen that end the text.
    const auto tagsAt = [&](std::size_t at) {
        // The load needs no alignment but reads sixteen bytes, so `at + 16` must not pass the
        // text's end. Bit n of the result stands for byte `at + n`.
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_cmpeq_epi8(bytes, _mm_set1_epi8('#')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('&')))));
    };
    for (; i + 16 <= text.size(); i += 16)
        if (const unsigned found = tagsAt(i))
            return i + static_cast<std::size_t>(__builtin_ctz(found));
    // Fewer than sixteen bytes are left, so the block overlaps bytes before `i`, and the shift
    // drops their bits. With 20 bytes and `i` at 16, the block starts at 4 and the shift is 12; a
    // tag byte at 19 is then bit 3, giving 16 + 3.
    if (i < text.size() && text.size() >= 16) {
        const std::size_t at = text.size() - 16;
        const unsigned found = tagsAt(at) >> (i - at);
        return found ? i + static_cast<std::size_t>(__builtin_ctz(found)) : text.size();
    }
#endif
    // Reached with work to do only by texts under sixteen bytes, or where SSE2 is not available.
    for (; i < text.size(); ++i)
        if (text[i] == '#' || text[i] == '&')
            return i;
    return text.size();
}

// `pixels` counts for margins alone and must match a row exactly: 20 gives "&;", 15 throws.
std::string_view tagOf(TagEffect effect, int pixels) {
    for (const TagRule& rule : kRules)
        if (rule.effect == effect && (effect != TagEffect::Margin || rule.value == pixels))
            return rule.tag;
    throw std::logic_error("no tag has this effect");
}

// Zero or fewer `times` gives an empty string without looking the effect up, so nothing is thrown
// then.
std::string tagsOf(TagEffect effect, int times) {
    std::string tags;
    for (int i = 0; i < times; ++i)
        tags += tagOf(effect);
    return tags;
}

} // namespace drova
