#pragma once

#include "core/calculator/CalcModel.h"
#include "core/grammar/TagRules.h"
#include "core/screen/DisplayState.h"
#include "core/screen/ScreenBitmap.h"
#include "core/screen/ScreenFont.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

struct ScreenSize {
    int width = 240;
    int height = 128;
};
ScreenSize screenSizeOf(CalcModel model);

// Where a text position shows: its page and the top of its row there.
struct ScreenPlace {
    int page = 0;
    int y = 0;
};

// The picture for a picture tag's path, or nothing (a framed box is drawn).
using PictureLookup = std::function<const ScreenBitmap*(std::string_view tagPath)>;

// Lays a text (its lines, in calculator bytes) out on the calculator's screen
// after the rules of tagRules(), and draws its pages. `update` lays out
// again only the lines that changed or that follow a change of state, so it
// can run at every key press.
class ScreenLayout {
public:
    explicit ScreenLayout(ScreenSize size, PictureLookup pictures = {});

    ScreenSize size() const { return size_; }
    // Each forgets every line: the next update lays out the whole text.
    void setSize(ScreenSize size);
    void clear() { lines_.clear(); }
    void setPictures(PictureLookup pictures);

    void update(const std::vector<std::string>& lines);

    int pageCount() const { return pageCount_; }
    // The place of byte `column` of line `line` (clamped to the text).
    ScreenPlace placeOf(int line, int column) const;
    // The place of the first row of a line (a separator, a picture or text).
    ScreenPlace lineStart(int line) const;
    ScreenBitmap renderPage(int page) const;
    // How many lines the last update laid out anew.
    int linesLaidOut() const { return linesLaidOut_; }

    // Everything a line's layout depends on, carried from line to line.
    using State = DisplayState;

    enum Style : std::uint8_t {
        kUnderline = 1,
        kStrike = 2,
        kInvert = 4,
        kExponent = 8,
        kVector = 16,
    };
    struct Glyph {
        std::int16_t x;
        std::uint8_t code;
        ScreenFontSize font;
        std::uint8_t style;
    };
    enum class RowKind : std::uint8_t { Text, SingleLine, DoubleLine, Picture, MissingPicture };
    struct Row {
        RowKind kind = RowKind::Text;
        int x = 0; // where the row starts, after margin and alignment
        int height = 0;
        int headroom = 0; // rows above the glyphs, for vector arrows
        int column = 0;   // the line's first byte shown in this row
        std::vector<Glyph> glyphs;
        const ScreenBitmap* picture = nullptr;
        std::string name; // of a missing picture
    };

private:
    struct Line {
        std::string text;
        State in;
        State out;
        std::vector<Row> rows;
    };
    Line layoutLine(const std::string& text, const State& in) const;
    void paginate();
    void drawRow(ScreenBitmap& page, const Row& row, int y) const;

    ScreenSize size_;
    PictureLookup pictures_;
    std::vector<Line> lines_;
    std::vector<int> firstRow_; // per line, its first row in rowPlaces_
    std::vector<ScreenPlace> rowPlaces_;
    std::vector<const Row*> rows_;
    int pageCount_ = 1;
    int linesLaidOut_ = 0;
};

// The pages of a whole text, for one-off use.
std::vector<ScreenBitmap> renderScreens(const std::vector<std::string>& lines, ScreenSize size,
                                        const PictureLookup& pictures = {});

} // namespace drova
