/*
 * Turns lines of tagged text into rows of positioned glyphs, stacks the rows into pages and draws
 * a page as a 1-bit bitmap. Each line is cut by a RowBuilder under a state that its tags change,
 * and the state a line ends in is the one the next line starts in. update keeps the lines that
 * still hold, then paginate rebuilds the tables of places and row pointers that placeOf, lineStart
 * and renderPage read. Those pointers lead into the stored lines, so update has to run after
 * setSize, setPictures or clear before a page is drawn again.
 */
#include "core/screen/ScreenLayout.h"

#include "core/grammar/TagRules.h"
#include "core/grammar/TagTokens.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace drova {

namespace {

using Glyph = ScreenLayout::Glyph;
using Row = ScreenLayout::Row;
using RowKind = ScreenLayout::RowKind;
using State = ScreenLayout::State;

// Odd, so that a single line sits in the middle at offset 2 and a double one at offsets 1 and 3,
// with a blank row above and below.
constexpr int kSeparatorHeight = 5;
// Counts the frame's own pixel: the frame is at offset 0, offset 1 stays blank and the name starts
// at offset 2.
constexpr int kFrameMargin = 2;
// A row with a vector arrow is this much higher: a blank row, the head, the
// shaft, the head again and a blank row, so the arrow touches neither the row
// above nor its own characters.
constexpr int kVectorHeadroom = 5;
constexpr int kArrowShaft = 2;

const ScreenFont& fontOf(ScreenFontSize size) {
    return ScreenFont::of(size);
}

// Packs the toggles in force into the glyph's style byte, so a glyph keeps its look when a later
// tag changes the state.
std::uint8_t styleOf(const State& state) {
    return static_cast<std::uint8_t>((state.underline ? ScreenLayout::kUnderline : 0) |
                                     (state.strike ? ScreenLayout::kStrike : 0) |
                                     (state.invert ? ScreenLayout::kInvert : 0) |
                                     (state.exponent ? ScreenLayout::kExponent : 0) |
                                     (state.vector ? ScreenLayout::kVector : 0));
}

// An exponent glyph still stores the font chosen by the tags, so measuring and drawing must both
// ask here; reading glyph.font directly would give an exponent the wrong size.
ScreenFontSize glyphFont(const Glyph& glyph) {
    return glyph.style & ScreenLayout::kExponent ? ScreenFontSize::Small : glyph.font;
}

int textWidth(std::string_view text, ScreenFontSize font) {
    int width = 0;
    for (const char c : text)
        width += fontOf(font).advance(static_cast<unsigned char>(c));
    return width;
}

// The framed box that stands in for a missing picture: its name in the small
// font, within a margin and a one-pixel frame.
struct Extent {
    int width;
    int height;
};
// Layout and drawing both take the box from here, so the space reserved and the frame drawn agree.
// A name 30 pixels wide gives a box of 35 columns, with the frame in columns 0 and 34 and the name
// from column 2.
Extent missingPictureExtent(std::string_view name) {
    return {textWidth(name, ScreenFontSize::Small) + 2 * kFrameMargin + 1,
            fontOf(ScreenFontSize::Small).height() + 2 * kFrameMargin};
}

// Cuts one line into rows: glyphs are placed until the row is full, then the
// row breaks after the last character that fits, or at the last space while
// word wrap is on.
class RowBuilder {
public:
    // Keeps references to the state and the rows, so both must outlive the builder, and a tag that
    // changes the state counts from the next glyph on.
    RowBuilder(ScreenSize size, State& state, std::vector<Row>& rows)
        : size_(size), state_(state), rows_(rows) {}

    // Matters for a row that gets no glyph, since addGlyph sets the column itself when it opens a
    // row. Once a row has glyphs its first column stays fixed.
    void startAt(int column) {
        if (glyphs_.empty())
            column_ = column;
    }

    void addGlyph(unsigned char code, int column) {
        const ScreenFontSize font = state_.exponent ? ScreenFontSize::Small : state_.font;
        const int advance = fontOf(font).advance(code);
        // A glyph that opens a row is placed even when it is wider than the space left by the
        // margin; without that test the row would be closed empty.
        if (width_ + advance > available() && !glyphs_.empty()) {
            if (state_.wordWrap && breakAtSpace(code, column))
                return;
            closeRow();
        }
        if (glyphs_.empty())
            column_ = column;
        glyphs_.push_back({static_cast<std::int16_t>(width_), code, state_.font, styleOf(state_)});
        columns_.push_back(column);
        width_ += advance;
    }

    // A separator or a picture: a row of its own.
    void addBlock(Row row, int width) {
        // Text before the block has to become a row first, or the block would land above it.
        if (!glyphs_.empty())
            closeRow();
        row.x = alignedX(width);
        rows_.push_back(std::move(row));
    }

    // Closes the last open row. A line that produced no row at all gets one empty row, so every
    // line owns at least one; lineStart and placeOf index a line's first row without checking. A
    // line with just a separator or a picture gets no blank row after it.
    void finish(std::size_t rowsBefore) {
        if (!glyphs_.empty() || rows_.size() == rowsBefore)
            closeRow();
    }

private:
    int available() const { return size_.width - state_.margin; }

    // On a 240-pixel screen with margin 20, a row 100 wide starts at 140 when aligned right and at
    // 20 + (220 - 100) / 2 = 80 when centred. Aligned right, a row 230 wide would start at 10, so
    // the margin wins and it starts at 20.
    int alignedX(int width) const {
        if (state_.align == TagEffect::AlignRight)
            return std::max(state_.margin, size_.width - width);
        if (state_.align == TagEffect::AlignCenter)
            return state_.margin + (available() - width) / 2;
        return state_.margin;
    }

    // Word wrap: the row ends at its last space, which is not drawn, and the
    // word after it moves to the next row. A space that overflows just ends
    // the row. Answers false when the row has no space to break at.
    bool breakAtSpace(unsigned char code, int column) {
        // The overflowing space is dropped, so the next row starts with the byte after it. If the
        // line ends here, finish adds no further row.
        if (code == ' ') {
            closeRow();
            column_ = column + 1;
            return true;
        }
        // A space that starts the row is no place to break: that would leave
        // the row empty.
        const auto space = std::find_if(glyphs_.rbegin(), std::prev(glyphs_.rend()),
                                        [](const Glyph& g) { return g.code == ' '; });
        if (space == std::prev(glyphs_.rend()))
            return false;
        // The distance to rend is one more than the forward index. In "ab cd" the space has index
        // 2, rend - space is 3 and cut is 2: "ab" stays and "cd" moves.
        const std::size_t cut = static_cast<std::size_t>(glyphs_.rend() - space) - 1;
        // Copied out before closeRow, which empties both vectors.
        std::vector<Glyph> word(glyphs_.begin() + static_cast<long>(cut) + 1, glyphs_.end());
        std::vector<int> wordColumns(columns_.begin() + static_cast<long>(cut) + 1, columns_.end());
        glyphs_.resize(cut);
        columns_.resize(cut);
        // Measured again without the space and the word, because closeRow aligns the row by this
        // width; with the old one a right-aligned or centred row would sit too far left.
        width_ = cut == 0 ? 0
                          : glyphs_.back().x +
                                fontOf(glyphFont(glyphs_.back())).advance(glyphs_.back().code);
        closeRow();
        // The word keeps its spacing but starts at 0: glyphs at 48 and 54 move to 0 and 6. width_
        // ends as the right edge of the last one.
        const int shift = word.empty() ? 0 : word.front().x;
        for (Glyph& g : word) {
            g.x = static_cast<std::int16_t>(g.x - shift);
            width_ = g.x + fontOf(glyphFont(g)).advance(g.code);
        }
        // With no word after the space, the glyph being added is the one that opens the new row.
        column_ = word.empty() ? column : wordColumns.front();
        glyphs_ = std::move(word);
        columns_ = std::move(wordColumns);
        // The moved word holds no space, so should this call overflow again, breakAtSpace answers
        // false and the row is cut between characters. The two methods therefore call each other
        // at most once more.
        addGlyph(code, column);
        return true;
    }

    // Turns the collected glyphs into a Row and resets for the next one. Alignment and margin are
    // read from the state now, when the row's full width is known.
    void closeRow() {
        Row row;
        row.column = column_;
        // The height of an empty row: a blank line is as high as the font in force.
        row.height = fontOf(state_.exponent ? ScreenFontSize::Small : state_.font).height();
        if (!glyphs_.empty()) {
            row.height = 0;
            // The tallest glyph decides the height, and one vector glyph is enough to add the
            // headroom to the whole row.
            for (const Glyph& g : glyphs_) {
                row.height = std::max(row.height, fontOf(glyphFont(g)).height());
                if (g.style & ScreenLayout::kVector)
                    row.headroom = kVectorHeadroom;
            }
            row.height += row.headroom;
        }
        row.x = alignedX(width_);
        row.glyphs = std::move(glyphs_);
        rows_.push_back(std::move(row));
        glyphs_.clear();
        columns_.clear();
        width_ = 0;
    }

    ScreenSize size_;
    State& state_;
    std::vector<Row>& rows_;
    std::vector<Glyph> glyphs_;
    // The byte offset of each glyph, in step with glyphs_; needed until the row closes, as a word
    // moved by word wrap must tell where its new row starts.
    std::vector<int> columns_;
    // The sum of the advances so far, which is also the x of the next glyph.
    int width_ = 0;
    int column_ = 0;
};

// A line-start tag: alignment, margin or a separator, read before any
// character of the line.
void applyLineStart(const TagRule& rule, State& state, RowBuilder& builder, int screenWidth) {
    {
        switch (rule.effect) {
        case TagEffect::AlignLeft:
        case TagEffect::AlignRight:
        case TagEffect::AlignCenter:
            state.align = rule.effect;
            break;
        // Applies to the tags after it too: a separator that follows on the same line already
        // starts at the new margin.
        case TagEffect::Margin:
            state.margin = rule.value;
            break;
        default: {
            Row row;
            row.kind =
                rule.effect == TagEffect::SingleLine ? RowKind::SingleLine : RowKind::DoubleLine;
            row.height = kSeparatorHeight;
            // As wide as the margin leaves, so every alignment puts it at the margin.
            builder.addBlock(std::move(row), screenWidth - state.margin);
            break;
        }
        }
    }
}

// "&P" and its path; the text goes on after the space that ends the path.
void addPicture(const TagToken& token, RowBuilder& builder, const PictureLookup& pictures) {
    const std::string path(token.path);
    Row row;
    int width = 0;
    // The row keeps the bare pointer, so the bitmap must stay alive and in place while the layout
    // holds the line. The lookup runs only when the line is laid out; a picture that changes under
    // the same path needs setPictures or clear to be looked up again.
    if (const ScreenBitmap* picture = pictures ? pictures(path) : nullptr) {
        row.kind = RowKind::Picture;
        row.picture = picture;
        row.height = picture->height();
        width = picture->width();
    } else {
        row.kind = RowKind::MissingPicture;
        row.name = path;
        const Extent box = missingPictureExtent(path);
        row.height = box.height;
        width = box.width;
    }
    // Lets placeOf send a position inside the tag or its path to the picture's row, and one after
    // it to the text that follows.
    row.column = static_cast<int>(token.start);
    builder.addBlock(std::move(row), width);
    builder.startAt(static_cast<int>(token.start + token.length));
}

} // namespace

// Every model other than TI89 gets the larger screen.
ScreenSize screenSizeOf(CalcModel model) {
    return model == CalcModel::TI89 ? ScreenSize{160, 100} : ScreenSize{240, 128};
}

ScreenLayout::ScreenLayout(ScreenSize size, PictureLookup pictures)
    : size_(size), pictures_(std::move(pictures)) {}

// The lines must go, because update compares only text and starting state and would keep rows cut
// for the old width.
void ScreenLayout::setSize(ScreenSize size) {
    size_ = size;
    lines_.clear();
}

void ScreenLayout::setPictures(PictureLookup pictures) {
    pictures_ = std::move(pictures);
    lines_.clear();
}

// Lays out one line starting from `in`. The tags change line.out in place, so after the last token
// it holds the state for the next line.
ScreenLayout::Line ScreenLayout::layoutLine(const std::string& text, const State& in) const {
    Line line{text, in, in, {}};
    State& state = line.out;
    RowBuilder builder(size_, state, line.rows);
    std::size_t textStart = 0; // after the line-start tags
    bool started = false;
    forEachTagToken(text, [&](const TagToken& token) {
        if (token.kind == TokenKind::LineStart) {
            applyLineStart(*token.rule, state, builder, size_.width);
            textStart = token.start + token.length;
            return;
        }
        // The first token that is not a line-start tag fixes where the text begins, so an empty
        // row reports the byte after those tags.
        if (!started) {
            builder.startAt(static_cast<int>(textStart));
            started = true;
        }
        if (token.kind == TokenKind::Toggle) {
            applyToggle(state, token.rule->effect);
        } else if (token.kind == TokenKind::Picture) {
            addPicture(token, builder, pictures_);
        } else {
            // Each byte goes in with its offset in the line, which becomes the row's column when
            // that byte opens a row.
            for (std::size_t i = token.start; i < token.start + token.length; ++i)
                builder.addGlyph(static_cast<unsigned char>(text[i]), static_cast<int>(i));
        }
    });
    // An empty line, or one with line-start tags alone, never reached the call above.
    if (!started)
        builder.startAt(static_cast<int>(textStart));
    builder.finish(0);
    return line;
}

void ScreenLayout::update(const std::vector<std::string>& lines) {
    // Unchanged lines at both ends are kept; those after the change are laid
    // out again only when the state they start in has changed.
    const std::size_t common = std::min(lines.size(), lines_.size());
    // Text alone is enough to compare here: the first line starts from a default State, so equal
    // lines from the top also have equal states.
    std::size_t prefix = 0;
    while (prefix < common && lines_[prefix].text == lines[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // Limited to what the prefix left over, so no old line is counted, and moved from, twice. From
    // A B C to A X B C the prefix is 1 and the suffix 2, and only X is new.
    while (suffix < common - prefix &&
           lines_[lines_.size() - 1 - suffix].text == lines[lines.size() - 1 - suffix])
        ++suffix;

    std::vector<Line> next;
    next.reserve(lines.size());
    std::move(lines_.begin(), lines_.begin() + static_cast<long>(prefix), std::back_inserter(next));
    State state = next.empty() ? State{} : next.back().out;
    linesLaidOut_ = 0;
    for (std::size_t i = prefix; i < lines.size(); ++i) {
        Line* kept = nullptr;
        if (i >= lines.size() - suffix) {
            Line& old = lines_[lines_.size() - (lines.size() - i)];
            // Tested line by line, so a changed state is followed only as far as it reaches; once
            // a line starts in its old state again, it is kept.
            if (old.in == state)
                kept = &old;
        }
        if (kept)
            next.push_back(std::move(*kept));
        else {
            next.push_back(layoutLine(lines[i], state));
            ++linesLaidOut_;
        }
        state = next.back().out;
    }
    lines_ = std::move(next);
    // Needed even when no line was laid out anew, because the moves above leave rows_ pointing at
    // the old storage and places may have shifted.
    paginate();
}

// Stacks the rows of all lines from the top and fills firstRow_, rowPlaces_ and rows_; the last
// two share one index.
void ScreenLayout::paginate() {
    firstRow_.clear();
    rowPlaces_.clear();
    rows_.clear();
    int page = 0;
    int y = 0;
    for (const Line& line : lines_) {
        firstRow_.push_back(static_cast<int>(rows_.size()));
        for (const Row& row : line.rows) {
            // A row is never split between pages. With rows 10 high on a screen of 128, twelve end
            // at 120 and the thirteenth opens the next page. A row higher than the screen stays at
            // the top of its page, where the bitmap clips it, and the y > 0 test keeps it from
            // leaving an empty page before it.
            if (y + row.height > size_.height && y > 0) {
                ++page;
                y = 0;
            }
            rowPlaces_.push_back({page, y});
            rows_.push_back(&row);
            y += row.height;
        }
    }
    pageCount_ = page + 1;
}

ScreenPlace ScreenLayout::placeOf(int line, int column) const {
    if (lines_.empty())
        return {};
    line = std::clamp(line, 0, static_cast<int>(lines_.size()) - 1);
    const int first = firstRow_[static_cast<std::size_t>(line)];
    const int end = first + static_cast<int>(lines_[static_cast<std::size_t>(line)].rows.size());
    // The last row that starts at or before the column wins. With rows starting at 0, 20 and 41,
    // column 30 is in the second. The first row is taken unconditionally, so a position inside the
    // line-start tags has a place too.
    int found = first;
    for (int r = first + 1; r < end; ++r)
        if (rows_[static_cast<std::size_t>(r)]->column <= column)
            found = r;
    return rowPlaces_[static_cast<std::size_t>(found)];
}

ScreenPlace ScreenLayout::lineStart(int line) const {
    if (lines_.empty())
        return {};
    line = std::clamp(line, 0, static_cast<int>(lines_.size()) - 1);
    return rowPlaces_[static_cast<std::size_t>(firstRow_[static_cast<std::size_t>(line)])];
}

// Row places are in page order, so a binary search finds the page's first row. A page number
// without rows gives a blank bitmap.
ScreenBitmap ScreenLayout::renderPage(int page) const {
    ScreenBitmap bitmap(size_.width, size_.height);
    const auto first = std::lower_bound(rowPlaces_.begin(), rowPlaces_.end(), page,
                                        [](const ScreenPlace& p, int n) { return p.page < n; });
    for (auto it = first; it != rowPlaces_.end() && it->page == page; ++it)
        drawRow(bitmap, *rows_[static_cast<std::size_t>(it - rowPlaces_.begin())], it->y);
    return bitmap;
}

namespace {

// `spanEnds`: the glyph is the last of its inverted or vector span; a vector
// arrow's shaft is drawn at `arrowY`, its head a row above and below.
void drawGlyph(ScreenBitmap& page, const Glyph& glyph, int x, int top, bool spanEnds,
               int arrowY = 0) {
    const ScreenFont& font = fontOf(glyphFont(glyph));
    const int height = font.height();
    const int advance = font.advance(glyph.code);
    const bool invert = glyph.style & ScreenLayout::kInvert;
    if (invert) // one column more at the end, so that the last glyph keeps its right edge
        page.fill(x, top, advance + (spanEnds ? 1 : 0), height, true);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t bits = font.row(glyph.code, y);
        // The background was filled dark first, so an inverted glyph's pixels are cleared instead
        // of set.
        for (int bit = 0; bit < 8; ++bit)
            if (bits & (0x80 >> bit))
                page.set(x + bit, top + y, !invert);
    }
    if (glyph.style & ScreenLayout::kUnderline)
        page.fill(x, top + height - 1, advance, 1, !invert);
    if (glyph.style & ScreenLayout::kStrike)
        page.fill(x, top + (height - 1) / 2, advance, 1, !invert);
    if (glyph.style & ScreenLayout::kVector) {
        // Dark even over inverted text, as the arrow lies in the headroom above the filled area.
        page.fill(x, arrowY, advance, 1, true);
        if (spanEnds) {
            // One column before the shaft's end, so the shaft's last pixel forms the tip.
            page.set(x + advance - 2, arrowY - 1, true);
            page.set(x + advance - 2, arrowY + 1, true);
        }
    }
}

void drawPicture(ScreenBitmap& page, const ScreenBitmap& picture, int x0, int y0) {
    // Only dark pixels are copied, and the loops stop at the page's right and bottom edges so a
    // large picture costs no more than what shows.
    for (int y = 0; y < picture.height() && y0 + y < page.height(); ++y)
        for (int x = 0; x < picture.width() && x0 + x < page.width(); ++x)
            if (picture.dark(x, y))
                page.set(x0 + x, y0 + y, true);
}

void drawMissingPicture(ScreenBitmap& page, const std::string& name, int x0, int y0) {
    const auto [width, height] = missingPictureExtent(name);
    page.fill(x0, y0, width, 1, true);
    page.fill(x0, y0 + height - 1, width, 1, true);
    page.fill(x0, y0, 1, height, true);
    page.fill(x0 + width - 1, y0, 1, height, true);
    int x = x0 + kFrameMargin;
    for (const char c : name) {
        const Glyph glyph{0, static_cast<std::uint8_t>(c), ScreenFontSize::Small, 0};
        drawGlyph(page, glyph, x, y0 + kFrameMargin, false);
        x += fontOf(ScreenFontSize::Small).advance(glyph.code);
    }
}

} // namespace

void ScreenLayout::drawRow(ScreenBitmap& page, const Row& row, int y) const {
    switch (row.kind) {
    case RowKind::SingleLine:
        page.fill(row.x, y + 2, size_.width - row.x, 1, true);
        return;
    case RowKind::DoubleLine:
        page.fill(row.x, y + 1, size_.width - row.x, 1, true);
        page.fill(row.x, y + 3, size_.width - row.x, 1, true);
        return;
    case RowKind::Picture:
        drawPicture(page, *row.picture, row.x, y);
        return;
    case RowKind::MissingPicture:
        drawMissingPicture(page, row.name, row.x, y);
        return;
    case RowKind::Text:
        break;
    }
    for (std::size_t i = 0; i < row.glyphs.size(); ++i) {
        const Glyph& glyph = row.glyphs[i];
        const bool exponent = glyph.style & kExponent;
        // Exponents hang from the top, below any headroom; other glyphs stand on the bottom. In a
        // row 10 high, a glyph 8 high starts at y + 2.
        const int top =
            exponent ? y + row.headroom : y + row.height - fontOf(glyphFont(glyph)).height();
        const std::uint8_t span = glyph.style & (kVector | kInvert);
        // A span ends at the row's end or when the next glyph lacks one of this glyph's bits:
        // invert and vector (20) before invert alone (4) ends here, the reverse does not. An arrow
        // broken over two rows thus gets a head on each.
        const bool spanEnds =
            span && (i + 1 == row.glyphs.size() || (row.glyphs[i + 1].style & span) != span);
        drawGlyph(page, glyph, row.x + glyph.x, top, spanEnds, y + kArrowShaft);
    }
}

std::vector<ScreenBitmap> renderScreens(const std::vector<std::string>& lines, ScreenSize size,
                                        const PictureLookup& pictures) {
    ScreenLayout layout(size, pictures);
    layout.update(lines);
    std::vector<ScreenBitmap> pages;
    for (int page = 0; page < layout.pageCount(); ++page)
        pages.push_back(layout.renderPage(page));
    return pages;
}

} // namespace drova
