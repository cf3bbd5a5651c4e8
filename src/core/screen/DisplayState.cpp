/*
 * Tracks what display tags have switched on and writes tags that restore or close that state.
 * followTags reads a line into a DisplayState, passing toggles to applyToggle, which flips a flag
 * or hands fonts to switchFont. fontsBefore is a stack of the fonts to return to, and the
 * functions that write tags replay or unwind it. kPairs gives them one shared order for the paired
 * styles.
 */
#include "core/screen/DisplayState.h"

#include "core/grammar/TagTokens.h"

#include <algorithm>

namespace drova {

namespace {

// Font tags nest; deeper nesting than this forgets the oldest font.
constexpr std::size_t kMaxFontNesting = 16;

// Every effect other than small and large becomes medium, so applyToggle deals with the pairs and
// word wrap before it calls this.
ScreenFontSize fontFor(TagEffect effect) {
    if (effect == TagEffect::FontSmall)
        return ScreenFontSize::Small;
    return effect == TagEffect::FontLarge ? ScreenFontSize::Large : ScreenFontSize::Medium;
}

std::string_view fontTag(ScreenFontSize font) {
    switch (font) {
    case ScreenFontSize::Small:
        return tagOf(TagEffect::FontSmall);
    case ScreenFontSize::Large:
        return tagOf(TagEffect::FontLarge);
    default:
        return tagOf(TagEffect::FontMedium);
    }
}

// The styles that are pairs, in the order their tags are written.
struct StyleFlag {
    TagEffect effect;
    bool DisplayState::*flag;
};
constexpr StyleFlag kPairs[] = {
    {TagEffect::Underline, &DisplayState::underline},
    {TagEffect::Strike, &DisplayState::strike},
    {TagEffect::Invert, &DisplayState::invert},
    {TagEffect::Exponent, &DisplayState::exponent},
    {TagEffect::Vector, &DisplayState::vector},
};

} // namespace

// From medium, small then large leaves medium and small on the stack; a second large returns to
// small, and a second small to medium. With an empty stack, even a tag for the current font is
// pushed, so that its repeat has something to undo.
void switchFont(DisplayState& state, ScreenFontSize font) {
    if (state.font == font && !state.fontsBefore.empty()) {
        state.font = state.fontsBefore.back();
        state.fontsBefore.pop_back();
        return;
    }
    if (state.fontsBefore.size() == kMaxFontNesting)
        state.fontsBefore.erase(state.fontsBefore.begin());
    state.fontsBefore.push_back(state.font);
    state.font = font;
}

void applyToggle(DisplayState& state, TagEffect effect) {
    for (const StyleFlag& pair : kPairs)
        if (pair.effect == effect) {
            state.*pair.flag = !(state.*pair.flag);
            return;
        }
    if (effect == TagEffect::WordWrap)
        state.wordWrap = !state.wordWrap;
    else
        switchFont(state, fontFor(effect));
}

void followTags(DisplayState& state, std::string_view line, std::size_t end) {
    end = std::min(end, line.size());
    bool over = false; // a tag reaches past `end`: it and those after are not yet read
    forEachTagToken(line, [&](const TagToken& token) {
        // With end at 5, a tag of two bytes at 4 would reach 6 and is left out. The flag stays set
        // because the callback can't stop the walk.
        over = over || token.start + token.length > end;
        if (over)
            return;
        if (token.kind == TokenKind::LineStart) {
            // The remaining line-start effects are alignments; single and double line change
            // nothing in the state.
            if (token.rule->effect == TagEffect::Margin)
                state.margin = token.rule->value;
            else if (token.rule->effect != TagEffect::SingleLine &&
                     token.rule->effect != TagEffect::DoubleLine)
                state.align = token.rule->effect;
        } else if (token.kind == TokenKind::Toggle) {
            applyToggle(state, token.rule->effect);
        }
    });
}

std::string lineStartTagsFor(const DisplayState& state) {
    std::string tags;
    if (state.align != TagEffect::AlignLeft)
        tags += tagOf(state.align);
    if (state.margin != 0)
        tags += tagOf(TagEffect::Margin, state.margin);
    return tags;
}

std::string styleTagsFor(const DisplayState& state) {
    std::string tags;
    // The fonts in the order they were switched to, so that the same tags
    // later return through the same fonts.
    for (std::size_t i = 1; i < state.fontsBefore.size(); ++i)
        tags += fontTag(state.fontsBefore[i]);
    if (!state.fontsBefore.empty())
        tags += fontTag(state.font);
    for (const StyleFlag& pair : kPairs)
        if (state.*pair.flag)
            tags += tagOf(pair.effect);
    if (state.wordWrap)
        tags += tagOf(TagEffect::WordWrap);
    return tags;
}

// Pairs close with the same tag that opened them. Word wrap, alignment and margin are left as they
// are.
std::string closingTagsFor(const DisplayState& state) {
    std::string tags;
    for (const StyleFlag& pair : kPairs)
        if (state.*pair.flag)
            tags += tagOf(pair.effect);
    DisplayState fonts = state;
    // Asking for the current font pops the stack, so each turn removes one entry and the loop
    // ends. Working on a copy leaves the caller's state alone.
    while (!fonts.fontsBefore.empty()) {
        tags += fontTag(fonts.font);
        switchFont(fonts, fonts.font);
    }
    return tags;
}

} // namespace drova

namespace drova {

// Must stay in step with closingTagsFor, counting two bytes a tag: two fonts and underline open
// make 6.
std::size_t closingTagsSize(const DisplayState& state) {
    std::size_t n = 2 * state.fontsBefore.size();
    for (const StyleFlag& pair : kPairs)
        n += state.*pair.flag ? 2 : 0;
    return n;
}

} // namespace drova
