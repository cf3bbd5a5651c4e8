#include "core/screen/PageStarts.h"

#include "core/grammar/CalcLine.h"
#include "core/parallel/InChunks.h"
#include "core/screen/DisplayState.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>

namespace drova {

namespace {

// The measures ScreenLayout gives its rows; its tests hold both to the same
// pages.
constexpr int kSeparatorHeight = 5;
constexpr int kFrameMargin = 2;
constexpr int kVectorHeadroom = 5;
// Fewer lines than this are not worth a thread of their own.
constexpr std::size_t kLinesPerChunk = 8192;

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

// Where a plain line's glyphs sit among its bytes: in runs between the tags
// it holds, each from a byte and a glyph on. A line with more runs than kept
// has its rows with word wrap found later, from a copy of its glyphs.
class GlyphRuns {
public:
    void start(std::size_t byte, std::size_t glyph) {
        if (count_ < kMost)
            runs_[count_] = {byte, glyph};
        ++count_;
    }
    bool complete() const { return count_ <= kMost; }

    // The last space at or before glyph `over` and after glyph `row`, or npos.
    std::size_t lastSpace(std::string_view text, std::size_t glyphs, std::size_t row,
                          std::size_t over) const {
        for (std::size_t k = count_; k-- > 0;) {
            const Run& run = runs_[k];
            const std::size_t end = k + 1 < count_ ? runs_[k + 1].glyph : glyphs;
            const std::size_t lo = std::max(row + 1, run.glyph);
            const std::size_t hi = std::min(over + 1, end);
            if (lo < hi) {
                const std::string_view bytes = text.substr(run.byte + (lo - run.glyph), hi - lo);
                if (const std::size_t at = bytes.rfind(' '); at != std::string_view::npos)
                    return lo + at;
            }
            if (run.glyph <= row + 1)
                break;
        }
        return std::string_view::npos;
    }

private:
    static constexpr std::size_t kMost = 16;
    struct Run {
        std::size_t byte;
        std::size_t glyph;
    };
    Run runs_[kMost];
    std::size_t count_ = 0;
};

// Counts the glyphs of `text` from `pos`; false at a tag that changes a
// glyph's size or a picture.
bool countGlyphs(std::string_view text, std::size_t pos, LineFacts& facts, GlyphRuns& runs) {
    runs.start(pos, 0);
    while (pos < text.size()) {
        const std::size_t at = nextTagStart(text, pos);
        facts.glyphs += at - pos;
        if (at == text.size())
            break;
        const TagRule* rule = tagRuleAt(text, at);
        if (!rule || rule->lineStart) { // an ordinary character here
            ++facts.glyphs;
            pos = at + 1;
            continue;
        }
        switch (rule->effect) {
        case TagEffect::Underline:
            facts.flips ^= 1;
            break;
        case TagEffect::Strike:
            facts.flips ^= 2;
            break;
        case TagEffect::Invert:
            facts.flips ^= 4;
            break;
        default:
            return false;
        }
        pos = at + 2;
        runs.start(pos, facts.glyphs);
    }
    return true;
}

void applyFlips(const LineFacts& facts, DisplayState& state) {
    state.underline = state.underline != bool(facts.flips & 1);
    state.strike = state.strike != bool(facts.flips & 2);
    state.invert = state.invert != bool(facts.flips & 4);
}

// How many glyphs of a fixed-width font a row holds.
std::size_t rowFit(const ScreenFont& font, int margin, ScreenSize size) {
    return static_cast<std::size_t>(
        std::max(1, (size.width - margin) / std::max(1, font.advance(' '))));
}

// The rows of that many glyphs without word wrap: a line takes a row or two,
// so no division.
std::size_t rowsWithoutWrap(std::size_t glyphs, std::size_t fit) {
    std::size_t rows = 1;
    for (std::size_t rest = glyphs; rest > fit; rest -= fit)
        ++rows;
    return rows;
}

// The rows of that many glyphs with word wrap, broken as RowHeights breaks
// them: at the row's last space but its first, the space dropped.
// `lastSpace(row, over)` gives the last space after glyph `row` up to glyph
// `over`, or npos.
template <typename LastSpace>
std::size_t rowsWithWrap(std::size_t glyphs, std::size_t fit, const LastSpace& lastSpace) {
    std::size_t rows = 0;
    std::size_t row = 0; // the first glyph of the row being filled
    while (glyphs - row > fit) {
        const std::size_t over = row + fit; // the first glyph that does not fit
        ++rows;
        const std::size_t space = lastSpace(row, over);
        row = space != std::string_view::npos ? space + 1 : over;
    }
    return rows + (glyphs > row ? 1 : 0);
}

std::size_t rowsWithWrap(std::string_view glyphs, std::size_t fit) {
    return rowsWithWrap(glyphs.size(), fit, [&](std::size_t row, std::size_t over) {
        const std::size_t space = glyphs.rfind(' ', over);
        return space != std::string_view::npos && space > row ? space : std::string_view::npos;
    });
}

// The glyphs of a plain line, its tags left out: the line itself when it has
// none, else copied into `scratch`.
std::string_view plainGlyphs(std::string_view text, const LineFacts& facts, std::string& scratch) {
    const std::string_view rest = text.substr(facts.startTagsEnd);
    if (facts.glyphs == rest.size()) // no tag in it
        return rest;
    scratch.clear();
    for (std::size_t pos = 0; pos < rest.size();) {
        const std::size_t at = nextTagStart(rest, pos);
        scratch.append(rest.substr(pos, at - pos));
        if (at == rest.size())
            break;
        const TagRule* rule = tagRuleAt(rest, at);
        if (!rule || rule->lineStart) { // an ordinary character here
            scratch += rest[at];
            pos = at + 1;
        } else {
            pos = at + 2;
        }
    }
    return scratch;
}

// The rows of a plain line in a fixed-width font, as RowHeights would break
// them, without a step per glyph: the glyphs over the glyphs a row holds, or
// with word wrap one search for a space each (found beforehand for the
// reader's usual font and margin). The measures are kept from one line to the
// next while the display keeps them.
class PlainRows {
public:
    explicit PlainRows(ScreenSize size) : size_(size) {}

    struct Count {
        std::size_t rows;
        int height;
    };
    // Nothing for a line that is not plain or is not in a fixed-width font:
    // RowHeights measures it.
    std::optional<Count> rowsOf(std::string_view text, const LineFacts& facts,
                                const DisplayState& state) {
        if (!facts.plain || state.exponent || state.font == ScreenFontSize::Small)
            return std::nullopt;
        if (state.font != font_ || state.margin != margin_ || state.vector != vector_) {
            font_ = state.font;
            margin_ = state.margin;
            vector_ = state.vector;
            const ScreenFont& f = fonts()(font_);
            fit_ = rowFit(f, margin_, size_);
            height_ = f.height() + (vector_ ? kVectorHeadroom : 0);
            emptyHeight_ = f.height();
        }
        if (facts.glyphs == 0) // an empty line still takes a row
            return Count{1, emptyHeight_};
        if (!state.wordWrap)
            return Count{rowsWithoutWrap(facts.glyphs, fit_), height_};
        if (facts.wrapFit > 0 && facts.wrapFit == fit_)
            return Count{facts.wrapRows, height_};
        return Count{rowsWithWrap(plainGlyphs(text, facts, scratch_), fit_), height_};
    }

private:
    ScreenSize size_;
    ScreenFontSize font_ = ScreenFontSize::Small; // none measured yet
    int margin_ = -1;
    bool vector_ = false;
    std::size_t fit_ = 1;
    int height_ = 0;
    int emptyHeight_ = 0;
    std::string scratch_;
};

void measureLine(std::string_view text, const LineFacts& facts, DisplayState& state,
                 RowHeights& builder, PlainRows& plain, std::vector<int>& rows,
                 const PictureLookup& pictures) {
    std::size_t pos = 0;
    for (; pos < facts.startTagsEnd; pos += 2) {
        const TagRule* rule = tagRuleAt(text, pos);
        if (rule->effect == TagEffect::Margin)
            state.margin = rule->value;
        else if (rule->effect == TagEffect::SingleLine || rule->effect == TagEffect::DoubleLine)
            builder.addBlock(kSeparatorHeight);
        else
            state.align = rule->effect;
    }
    if (const auto count = plain.rowsOf(text, facts, state)) {
        if (facts.glyphs > 0 || rows.empty()) // a separator is the empty line's row
            rows.insert(rows.end(), count->rows, count->height);
        applyFlips(facts, state);
        return;
    }
    while (pos < text.size()) {
        const char c = text[pos];
        if (startsTags(c))
            if (const TagRule* rule = tagRuleAt(text, pos); rule && !rule->lineStart) {
                if (rule->effect == TagEffect::Picture) {
                    builder.addBlock(pictureHeight(picturePath(text, pos), pictures));
                    pos = afterPicture(text, pos);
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

LineFacts lineFactsOf(std::string_view line, std::size_t wrapFit) {
    LineFacts facts{lineStartTagsEnd(line), 0, 0, 0, false, 0};
    GlyphRuns runs;
    facts.plain = line.size() < UINT32_MAX && countGlyphs(line, facts.startTagsEnd, facts, runs);
    if (facts.plain && facts.glyphs > 0 && wrapFit > 0 && wrapFit <= UINT16_MAX &&
        runs.complete()) {
        facts.wrapFit = static_cast<std::uint16_t>(wrapFit);
        facts.wrapRows = static_cast<std::uint32_t>(
            rowsWithWrap(facts.glyphs, wrapFit, [&](std::size_t row, std::size_t over) {
                return runs.lastSpace(line, facts.glyphs, row, over);
            }));
    }
    return facts;
}

std::size_t usualWrapFit(ScreenSize size) {
    return rowFit(fonts()(DisplayState().font), 0, size);
}

std::vector<bool> linesStartingPages(const std::vector<std::string_view>& lines, ScreenSize size,
                                     const PictureLookup& pictures, LineStates* states) {
    // Each line as the calculator gets it, blanks at its ends gone, as the
    // layout reads it; what each holds, found on every core; then its rows.
    std::vector<std::string_view> trimmed(lines.size());
    const auto facts = std::make_unique_for_overwrite<LineFacts[]>(lines.size());
    const std::size_t fit = usualWrapFit(size);
    inChunks(lines.size(), kLinesPerChunk, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            trimmed[i] = trimForCalculator(lines[i]);
            facts[i] = lineFactsOf(trimmed[i], fit);
        }
    });
    return linesStartingPages(trimmed, facts.get(), size, pictures, states);
}

std::vector<bool> linesStartingPages(const std::vector<std::string_view>& lines,
                                     const LineFacts* facts, ScreenSize size,
                                     const PictureLookup& pictures, LineStates* states) {
    std::vector<bool> starts(lines.size(), false);
    DisplayState state;
    std::vector<int> rows;
    RowHeights builder(size, state, rows);
    PlainRows plain(size);
    int y = 0;
    const auto placeRow = [&](std::size_t line, bool first, int height) {
        if (y + height > size.height && y > 0)
            y = 0;
        if (first && y == 0) // most lines do not: leave their bits alone
            starts[line] = true;
        y += height;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto count = facts[i].startTagsEnd > 0
                                   ? std::nullopt
                                   : plain.rowsOf(lines[i], facts[i], state)) {
            for (std::size_t r = 0; r < count->rows; ++r)
                placeRow(i, r == 0, count->height);
            if (facts[i].flips) {
                applyFlips(facts[i], state);
                if (states)
                    states->record(i, state);
            }
            continue;
        }
        rows.clear();
        measureLine(lines[i], facts[i], state, builder, plain, rows, pictures);
        for (std::size_t r = 0; r < rows.size(); ++r)
            placeRow(i, r == 0, rows[r]);
        if (states)
            states->record(i, state);
    }
    return starts;
}

} // namespace drova
