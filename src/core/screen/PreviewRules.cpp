/*
 * Matches two-byte display tags against one constant table and finds where the next possible tag
 * starts. The searcher remembers the next '#' and the next '&' separately, so a forward scan does
 * not search again for the one still ahead.
 */
#include "core/screen/PreviewRules.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace drova {

namespace {

using enum PreviewEffect;
constexpr std::array<PreviewRule, 19> kRules = {{
    {"#1", FontSmall, 0, false}, {"#2", FontMedium, 0, false}, {"#3", FontLarge, 0, false},
    {"#U", Underline, 0, false}, {"#S", Strike, 0, false},     {"#I", Invert, 0, false},
    {"#E", Exponent, 0, false},  {"#V", Vector, 0, false},     {"#W", WordWrap, 0, false},
    {"&L", AlignLeft, 0, true},  {"&R", AlignRight, 0, true},  {"&C", AlignCenter, 0, true},
    {"&\\", Margin, 0, true},    {"&,", Margin, 10, true},     {"&;", Margin, 20, true},
    {"&.", Margin, 30, true},    {"&-", SingleLine, 0, true},  {"&=", DoubleLine, 0, true},
    {"&P", Picture, 0, false},
}};
// The index below relies on this: it reads two bytes and takes any first byte but '&' as '#'.
static_assert(std::ranges::all_of(kRules, [](const PreviewRule& r) {
    return r.tag.size() == 2 && (r.tag[0] == '#' || r.tag[0] == '&');
}));

} // namespace

std::span<const PreviewRule> previewRules() {
    return kRules;
}

const PreviewRule* previewRuleAt(std::string_view text, std::size_t pos) {
    // Every tag is two bytes, "#" or "&" and one more: one lookup by those.
    static const auto byBytes = [] {
        std::array<const PreviewRule*, 2 * 256> table{};
        for (const PreviewRule& rule : previewRules())
            table[(rule.tag[0] == '&' ? 256 : 0) + static_cast<unsigned char>(rule.tag[1])] = &rule;
        return table;
    }();
    if (pos + 1 >= text.size() || (text[pos] != '#' && text[pos] != '&'))
        return nullptr;
    // Unsigned, so bytes above 127 stay inside the table; "&L" is 256 + 76 = 332. Unlisted pairs
    // give null.
    return byBytes[(text[pos] == '&' ? 256 : 0) + static_cast<unsigned char>(text[pos + 1])];
}

std::size_t TagStarts::next(std::size_t from) {
    return std::min(find(hash_, '#', from), find(amp_, '&', from));
}

std::size_t TagStarts::find(Next& next, char c, std::size_t from) const {
    // Callers must not step back: with a hit known at 40, asking from 10 gives 40 even if another
    // lies at 20.
    if (next.known && next.at >= from)
        return next.at;
    if (from >= text_.size())
        return text_.size();
    const void* at = std::memchr(text_.data() + from, c, text_.size() - from);
    // A miss is remembered as the text's size, so the rest is not searched again.
    next = {at ? static_cast<std::size_t>(static_cast<const char*>(at) - text_.data())
               : text_.size(),
            true};
    return next.at;
}

} // namespace drova
