#include "core/screen/PreviewRules.h"

#include <array>

namespace drova {

std::span<const PreviewRule> previewRules() {
    using enum PreviewEffect;
    static constexpr std::array<PreviewRule, 19> rules = {{
        {"#1", FontSmall, 0, false}, {"#2", FontMedium, 0, false}, {"#3", FontLarge, 0, false},
        {"#U", Underline, 0, false}, {"#S", Strike, 0, false},     {"#I", Invert, 0, false},
        {"#E", Exponent, 0, false},  {"#V", Vector, 0, false},     {"#W", WordWrap, 0, false},
        {"&L", AlignLeft, 0, true},  {"&R", AlignRight, 0, true},  {"&C", AlignCenter, 0, true},
        {"&\\", Margin, 0, true},    {"&,", Margin, 10, true},     {"&;", Margin, 20, true},
        {"&.", Margin, 30, true},    {"&-", SingleLine, 0, true},  {"&=", DoubleLine, 0, true},
        {"&P", Picture, 0, false},
    }};
    return rules;
}

const PreviewRule* previewRuleAt(std::string_view text, std::size_t pos) {
    if (pos + 1 >= text.size() || (text[pos] != '#' && text[pos] != '&'))
        return nullptr;
    for (const PreviewRule& rule : previewRules())
        if (text.substr(pos, 2) == rule.tag)
            return &rule;
    return nullptr;
}

} // namespace drova
