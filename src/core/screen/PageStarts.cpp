#include "core/screen/PageStarts.h"

#include "core/screen/DisplayState.h"

#include <algorithm>

namespace drova {

namespace {

// The measures ScreenLayout gives its rows; its tests hold both to the same
// pages.
constexpr int kSeparatorHeight = 5;
constexpr int kFrameMargin = 2;
constexpr int kVectorHeadroom = 5;

// The three fonts, looked up once for the whole text.
struct Fonts {
    const ScreenFont* of[3] = {&ScreenFont::of(ScreenFontSize::Small),
                               &ScreenFont::of(ScreenFontSize::Medium),
                               &ScreenFont::of(ScreenFontSize::Large)};
    const ScreenFont& operator()(ScreenFontSize size) const { return *of[static_cast<int>(size)]; }
};
const Fonts& fonts() {
    static const Fonts once;
    return once;
}

// What a row's height and a word-wrap break need of a glyph.
struct Measure {
    std::uint8_t advance;
    std::uint8_t height;
    bool vector;
    bool space;
};

// The rows of one line after another, as heights: a row breaks as
// ScreenLayout's does, at the last space while word wrap is on.
class RowHeights {
public:
    RowHeights(ScreenSize size, const DisplayState& state, std::vector<int>& rows)
        : fontOf(fonts()), size_(size), state_(state), rows_(rows) {}

    void addGlyph(unsigned char code) {
        const ScreenFontSize font = state_.exponent ? ScreenFontSize::Small : state_.font;
        const ScreenFont& f = fontOf(font);
        const int advance = f.advance(code);
        if (width_ + advance > available() && !glyphs_.empty()) {
            if (state_.wordWrap && breakAtSpace(code))
                return;
            closeRow();
        }
        glyphs_.push_back({static_cast<std::uint8_t>(advance),
                           static_cast<std::uint8_t>(f.height()), state_.vector, code == ' '});
        width_ += advance;
    }

    void addBlock(int height) {
        if (!glyphs_.empty())
            closeRow();
        rows_.push_back(height);
    }

    void finish(std::size_t rowsBefore) {
        if (!glyphs_.empty() || rows_.size() == rowsBefore)
            closeRow();
    }

private:
    int available() const { return size_.width - state_.margin; }

    bool breakAtSpace(unsigned char code) {
        if (code == ' ') {
            closeRow();
            return true;
        }
        const auto space = std::find_if(glyphs_.rbegin(), std::prev(glyphs_.rend()),
                                        [](const Measure& g) { return g.space; });
        if (space == std::prev(glyphs_.rend()))
            return false;
        const auto cut = static_cast<std::size_t>(glyphs_.rend() - space) - 1;
        word_.assign(glyphs_.begin() + static_cast<long>(cut) + 1, glyphs_.end());
        glyphs_.resize(cut);
        closeRow();
        std::swap(glyphs_, word_);
        width_ = 0;
        for (const Measure& g : glyphs_)
            width_ += g.advance;
        addGlyph(code);
        return true;
    }

    void closeRow() {
        int height = fontOf(state_.exponent ? ScreenFontSize::Small : state_.font).height();
        if (!glyphs_.empty()) {
            height = 0;
            bool vector = false;
            for (const Measure& g : glyphs_) {
                height = std::max<int>(height, g.height);
                vector = vector || g.vector;
            }
            height += vector ? kVectorHeadroom : 0;
        }
        rows_.push_back(height);
        glyphs_.clear();
        width_ = 0;
    }

    const Fonts& fontOf;
    ScreenSize size_;
    const DisplayState& state_;
    std::vector<int>& rows_;
    std::vector<Measure> glyphs_;
    std::vector<Measure> word_;
    int width_ = 0;
};

int pictureHeight(std::string_view path, const PictureLookup& pictures) {
    if (const ScreenBitmap* picture = pictures ? pictures(path) : nullptr)
        return picture->height();
    return fonts()(ScreenFontSize::Small).height() + 2 * kFrameMargin;
}

// The rows of a line in one fixed-width font whose tags change no glyph's
// size: counted from the number of glyphs and where the spaces are, as
// RowHeights would break them, without a step per glyph. Answers false, the
// state untouched, for a line that needs RowHeights.
class FixedWidthRows {
public:
    bool measure(std::string_view text, std::size_t pos, DisplayState& state, ScreenSize size,
                 std::vector<int>& rows) {
        if (state.exponent || state.font == ScreenFontSize::Small)
            return false;
        if (!countGlyphs(text, pos, state.wordWrap))
            return false;
        const ScreenFont& font = fonts()(state.font);
        const std::size_t fit = static_cast<std::size_t>(
            std::max(1, (size.width - state.margin) / std::max(1, font.advance(' '))));
        const int height = font.height() + (state.vector ? kVectorHeadroom : 0);
        std::size_t row = 0; // the first glyph of the row being filled
        std::size_t space = 0;
        while (glyphs_ - row > fit) {
            const std::size_t over = row + fit; // the first glyph that does not fit
            rows.push_back(height);
            if (!state.wordWrap) {
                row = over;
                continue;
            }
            // The row ends at its last space but its first, the space dropped.
            while (space < spaces_.size() && spaces_[space] < over)
                ++space;
            if (space < spaces_.size() && spaces_[space] == over)
                row = over + 1;
            else if (space > 0 && spaces_[space - 1] > row)
                row = spaces_[space - 1] + 1;
            else
                row = over;
        }
        if (glyphs_ > row)
            rows.push_back(height);
        else if (rows.empty()) // an empty line still takes a row
            rows.push_back(font.height());
        state.underline = state.underline != flips_[0];
        state.strike = state.strike != flips_[1];
        state.invert = state.invert != flips_[2];
        return true;
    }

private:
    // Counts the glyphs from `pos`, and where the spaces are among them when
    // they matter; false at a tag that changes a glyph's size or a picture.
    bool countGlyphs(std::string_view text, std::size_t pos, bool wordWrap) {
        glyphs_ = 0;
        spaces_.clear();
        flips_[0] = flips_[1] = flips_[2] = false;
        TagStarts tags(text);
        while (pos < text.size()) {
            const std::size_t at = tags.next(pos);
            if (wordWrap)
                for (std::size_t s = pos; (s = text.find(' ', s)) < at; ++s)
                    spaces_.push_back(glyphs_ + (s - pos));
            glyphs_ += at - pos;
            if (at == text.size())
                break;
            const PreviewRule* rule = previewRuleAt(text, at);
            if (!rule || rule->lineStart) { // an ordinary character here
                ++glyphs_;
                pos = at + 1;
                continue;
            }
            switch (rule->effect) {
            case PreviewEffect::Underline:
                flips_[0] = !flips_[0];
                break;
            case PreviewEffect::Strike:
                flips_[1] = !flips_[1];
                break;
            case PreviewEffect::Invert:
                flips_[2] = !flips_[2];
                break;
            default:
                return false;
            }
            pos = at + 2;
        }
        return true;
    }

    std::size_t glyphs_ = 0;
    std::vector<std::size_t> spaces_; // glyph indexes
    bool flips_[3] = {};
};

void measureLine(std::string_view text, DisplayState& state, RowHeights& builder,
                 FixedWidthRows& fixed, ScreenSize size, std::vector<int>& rows,
                 const PictureLookup& pictures) {
    std::size_t pos = 0;
    while (const PreviewRule* rule = previewRuleAt(text, pos)) {
        if (!rule->lineStart)
            break;
        if (rule->effect == PreviewEffect::Margin)
            state.margin = rule->value;
        else if (rule->effect == PreviewEffect::SingleLine ||
                 rule->effect == PreviewEffect::DoubleLine)
            builder.addBlock(kSeparatorHeight);
        else
            state.align = rule->effect;
        pos += 2;
    }
    if (fixed.measure(text, pos, state, size, rows))
        return;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '#' || c == '&')
            if (const PreviewRule* rule = previewRuleAt(text, pos); rule && !rule->lineStart) {
                if (rule->effect == PreviewEffect::Picture) {
                    std::size_t end = text.find(' ', pos + 2);
                    if (end == std::string_view::npos)
                        end = text.size();
                    builder.addBlock(pictureHeight(text.substr(pos + 2, end - pos - 2), pictures));
                    pos = end < text.size() ? end + 1 : end;
                } else {
                    applyToggle(state, rule->effect);
                    pos += 2;
                }
                continue;
            }
        builder.addGlyph(static_cast<unsigned char>(c));
        ++pos;
    }
    builder.finish(0);
}

} // namespace

std::vector<bool> linesStartingPages(const std::vector<std::string_view>& lines, ScreenSize size,
                                     const PictureLookup& pictures, LineStates* states) {
    std::vector<bool> starts(lines.size(), false);
    DisplayState state;
    std::vector<int> rows;
    RowHeights builder(size, state, rows);
    FixedWidthRows fixed;
    int y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rows.clear();
        measureLine(lines[i], state, builder, fixed, size, rows, pictures);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (y + rows[r] > size.height && y > 0)
                y = 0;
            if (r == 0)
                starts[i] = y == 0;
            y += rows[r];
        }
        if (states)
            states->record(i, state);
    }
    return starts;
}

} // namespace drova
