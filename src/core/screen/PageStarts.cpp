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

void measureLine(std::string_view text, DisplayState& state, RowHeights& builder,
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
                                     const PictureLookup& pictures) {
    std::vector<bool> starts(lines.size(), false);
    DisplayState state;
    std::vector<int> rows;
    RowHeights builder(size, state, rows);
    int y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rows.clear();
        measureLine(lines[i], state, builder, pictures);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (y + rows[r] > size.height && y > 0)
                y = 0;
            if (r == 0)
                starts[i] = y == 0;
            y += rows[r];
        }
    }
    return starts;
}

} // namespace drova
