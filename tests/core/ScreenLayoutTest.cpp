// The preview's layout rules, each checked on the rendered screen by a
// property of the pixels, so that glyph drawings can change freely.
#include "CalcFileFixtures.h"
#include "TempDir.h"

#include "core/screen/CalcPicture.h"
#include "core/screen/PageStarts.h"
#include "core/screen/ScreenLayout.h"

#include <gtest/gtest.h>

#include "core/grammar/TagRules.h"

#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

namespace drova {
namespace {

// With the medium font's 6 x 8 cells this screen holds 16 rows of 40 characters; the k89 screen
// below holds 12 rows of 26, with 4 pixel rows left over. Many positions in these tests follow
// from those numbers.
const ScreenSize k92{240, 128};
const ScreenSize k89{160, 100};

// Splits at "\n" as std::getline does, so a newline at the very end of the text adds no empty last
// line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // For an empty text the loop above runs zero times; the result still gets one empty line, so a
    // caller can count on at least one.
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

// Returns a copy, because the pages live in a temporary that ends with the statement. front()
// needs at least one page, which EmptyTextIsOneBlankPage checks even for a text without lines.
ScreenBitmap firstPage(const std::string& text, ScreenSize size = k92,
                       const PictureLookup& pictures = {}) {
    return renderScreens(linesOf(text), size, pictures).front();
}

// The smallest box around the dark pixels of rows [top, bottom).
struct Box {
    // The start values lose to the first dark pixel in min() and max(). Edges are inclusive, so a
    // width is right - left + 1, and right stays -1 when nothing was dark.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};
// Rows are limited to [fromRow, toRow), a negative toRow meaning the bottom of the page. The box
// keeps page coordinates: it is not made relative to fromRow.
Box inkBox(const ScreenBitmap& page, int fromRow = 0, int toRow = -1) {
    Box box;
    for (int y = fromRow; y < (toRow < 0 ? page.height() : toRow); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.dark(x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Counts dark pixels, each adding 1. The rectangle is not clipped to the page, so callers pass one
// that lies on the screen.
int darkIn(const ScreenBitmap& page, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            n += page.dark(x, y);
    return n;
}

// Looks at the columns from `from` to the right edge only; ink to the left of `from` has no
// influence on the answer.
bool rowFullyDark(const ScreenBitmap& page, int y, int from = 0) {
    for (int x = from; x < page.width(); ++x)
        if (!page.dark(x, y))
            return false;
    return true;
}

// Gives the topmost such row. Callers must test the result before using it, as a page without a
// full line gives nullopt.
std::optional<int> fullyDarkRow(const ScreenBitmap& page, int from = 0) {
    for (int y = 0; y < page.height(); ++y)
        if (rowFullyDark(page, y, from))
            return y;
    return std::nullopt;
}

struct RuleCase {
    // Becomes the last part of the test's name through the generator at the end of the table, so
    // it must be unique there and made of letters and digits only.
    const char* name;
    std::string text;
    // Returns void because the ASSERT macros need that. A failed ASSERT leaves only the lambda,
    // which is enough here since the test does nothing after the call.
    std::function<void(const ScreenBitmap&)> check;
};

// A text the width of the screen in words of 8 letters: with word wrap the
// fifth word moves to the next row, without it the row is filled.
const std::string kWords = "abcdefgh abcdefgh abcdefgh abcdefgh abcdefgh abcdefgh";

class ScreenRules : public testing::TestWithParam<RuleCase> {};

TEST_P(ScreenRules, HoldOnTheRenderedScreen) {
    GetParam().check(firstPage(GetParam().text));
}

// Each entry is a separate test on a fresh 240 x 128 page. Pixel positions in the checks come from
// the medium cell: character n of a line covers columns 6n to 6n + 5, and text row r covers pixel
// rows 8r to 8r + 7.
INSTANTIATE_TEST_SUITE_P(
    Preview, ScreenRules,
    testing::Values(RuleCase{"SingleSeparatorCrossesTheScreen", "&-",
                             [](const ScreenBitmap& p) { EXPECT_TRUE(fullyDarkRow(p)); }},
                    RuleCase{"DoubleSeparatorIsTwoLines", "&=",
                             [](const ScreenBitmap& p) {
                                 const auto first = fullyDarkRow(p);
                                 // Must stop the check here on failure, since the next lines
                                 // dereference `first`.
                                 ASSERT_TRUE(first);
                                 EXPECT_FALSE(rowFullyDark(p, *first + 1));
                                 EXPECT_TRUE(rowFullyDark(p, *first + 2));
                             }},
                    RuleCase{"SeparatorKeepsTheMargin", "&;&-",
                             [](const ScreenBitmap& p) {
                                 // The search starts at column 20 because the margin leaves the
                                 // columns before it light; from column 0 no row would count as
                                 // full. The last check then proves that those 20 columns really
                                 // are light.
                                 const auto y = fullyDarkRow(p, 20);
                                 ASSERT_TRUE(y);
                                 EXPECT_EQ(darkIn(p, 0, *y, 20, 1), 0);
                             }},
                    RuleCase{"SeparatorLineGoesOnAsText", "&-Text",
                             [](const ScreenBitmap& p) {
                                 const auto y = fullyDarkRow(p);
                                 ASSERT_TRUE(y);
                                 EXPECT_GT(inkBox(p, *y + 1).top, *y);
                             }},
                    RuleCase{"CentreIsCentredToAPixel", "&CCentred HEM",
                             [](const ScreenBitmap& p) {
                                 // Compares the light columns on both sides: ink from 87 to 152
                                 // leaves 87 on the left and 240 - 1 - 152 = 87 on the right. One
                                 // pixel of difference is allowed, as an odd remainder cannot be
                                 // halved.
                                 const Box b = inkBox(p);
                                 EXPECT_LE(std::abs(b.left - (p.width() - 1 - b.right)), 1)
                                     << b.left << " " << b.right;
                             }},
                    RuleCase{
                        "RightEndsAtTheEdge", "&RRight",
                        [](const ScreenBitmap& p) { EXPECT_GE(inkBox(p).right, p.width() - 3); }},
                    RuleCase{"MarginOf30StartsAt30", "&.Margin\nnext line too",
                             [](const ScreenBitmap& p) {
                                 EXPECT_GE(inkBox(p).left, 30);
                                 // Without ink in the second row, the check above would hold for
                                 // the first line alone and would not show that the margin carries
                                 // over to the next line.
                                 EXPECT_FALSE(inkBox(p, 8, 16).empty());
                             }},
                    RuleCase{"MarginBackToZero", "&.Margin\n&\\Back",
                             [](const ScreenBitmap& p) { EXPECT_LT(inkBox(p, 8, 16).left, 30); }},
                    RuleCase{"InvertDarkensItsSpan", "#IAB#I CD",
                             [](const ScreenBitmap& p) {
                                 // "AB" fills columns 0 to 11, the space 12 to 17 and "CD" 18 to
                                 // 29. Inverted letters are light on dark, so more than half of
                                 // the 12 x 8 = 96 pixels are dark; plain letters stay below half.
                                 EXPECT_GT(darkIn(p, 0, 0, 12, 8), 12 * 8 / 2);
                                 EXPECT_LT(darkIn(p, 18, 0, 12, 8), 12 * 8 / 2);
                             }},
                    RuleCase{"UnderlineAddsARowUnderItsSpan", "#UAC#U AC",
                             [](const ScreenBitmap& p) {
                                 // Row 7 is the bottom row of the cell. "A" and "C" have no ink
                                 // there, as the check on the second pair shows, so the 12 dark
                                 // pixels under the first pair come from the underline.
                                 EXPECT_EQ(darkIn(p, 0, 7, 12, 1), 12);
                                 EXPECT_EQ(darkIn(p, 18, 7, 12, 1), 0);
                             }},
                    RuleCase{"StrikeCrossesItsSpan", "#S  #S",
                             [](const ScreenBitmap& p) { EXPECT_EQ(darkIn(p, 0, 0, 12, 8), 12); }},
                    RuleCase{"VectorDrawsAnArrowOver", "#V  #V",
                             [](const ScreenBitmap& p) {
                                 // Spaces have no ink, so everything dark is the arrow: the shaft
                                 // crosses both cells in row 2, and the head adds pixels in rows 1
                                 // and 3 within the last four columns.
                                 EXPECT_EQ(darkIn(p, 0, 2, 12, 1), 12);
                                 EXPECT_GT(darkIn(p, 8, 1, 4, 1), 0); // the arrowhead
                                 EXPECT_GT(darkIn(p, 8, 3, 4, 1), 0);
                             }},
                    RuleCase{"VectorArrowTouchesNeitherTheRowAboveNorItsLetters", "Wg\n#VWg#V",
                             [](const ScreenBitmap& p) {
                                 // "g" reaches below the baseline, so this is the lowest ink of
                                 // the first row and the likeliest to meet the arrow. The second
                                 // row starts at 8: shaft at 10, a light row at 12, and letters
                                 // from 13 on.
                                 const int above = inkBox(p, 0, 8).bottom;
                                 EXPECT_EQ(darkIn(p, 0, above + 1, 240, 1), 0);
                                 EXPECT_EQ(darkIn(p, 0, 8 + 4, 240, 1), 0); // under the arrow
                                 EXPECT_EQ(darkIn(p, 0, 8 + 2, 12, 1), 12); // the shaft
                                 EXPECT_GT(darkIn(p, 0, 8 + 5, 12, 8), 0);  // the letters
                             }},
                    RuleCase{"LargeFontIs10RowsHigh", "#3Big#3\nx",
                             [](const ScreenBitmap& p) {
                                 EXPECT_TRUE(inkBox(p, 0, 10).bottom >= 0);
                                 EXPECT_GE(inkBox(p, 10).top, 10);
                                 EXPECT_LE(inkBox(p, 0, 10).bottom, 9);
                             }},
                    RuleCase{"ExponentIsRaisedAndSmall", "#3M#3#EM#E",
                             [](const ScreenBitmap& p) {
                                 const Box big = inkBox(p, 0, 10);
                                 // inkBox() limits rows but not columns, so the exponent is
                                 // scanned here: the large "M" takes columns 0 to 7 and the
                                 // exponent starts at 8. Only `bottom` is filled in, so empty()
                                 // says nothing about this box.
                                 Box exp;
                                 for (int y = 0; y < 10; ++y)
                                     for (int x = 8; x < 16; ++x)
                                         if (p.dark(x, y))
                                             exp.bottom = std::max(exp.bottom, y);
                                 EXPECT_LT(exp.bottom, 6);
                                 // The exponent ends above row 6, so ink at row 7 or lower can
                                 // only be the large letter's.
                                 EXPECT_GE(big.bottom, 7);
                             }},
                    RuleCase{"WithoutWordWrapTheRowIsFilled", kWords,
                             [](const ScreenBitmap& p) { EXPECT_GE(inkBox(p, 0, 8).right, 230); }},
                    RuleCase{"WordWrapBreaksAtASpace", "#W" + kWords,
                             [](const ScreenBitmap& p) {
                                 // Four words, each with its space, take 4 * 9 * 6 = 216 pixels. A
                                 // fifth would end at 264, beyond the 240 of the screen, so it
                                 // moves down and columns from 216 on stay light.
                                 EXPECT_LT(inkBox(p, 0, 8).right, 4 * 9 * 6);
                                 EXPECT_LT(inkBox(p, 8, 16).left,
                                           6); // the moved word starts the row
                             }},
                    // A row that starts with a space (here after the tag) has no place to break.
                    RuleCase{"WordWrapNeverLeavesAnEmptyRow", "#W " + std::string(50, 'b'),
                             [](const ScreenBitmap& p) {
                                 // 51 characters do not fit in 40 cells, and the only space is the
                                 // first character. Breaking there would leave a row without ink,
                                 // so the word itself must be split and both rows show some of it.
                                 EXPECT_FALSE(inkBox(p, 0, 8).empty());
                                 EXPECT_FALSE(inkBox(p, 8, 16).empty());
                             }},
                    RuleCase{"UnknownTagIsDrawn", "#X&Z",
                             [](const ScreenBitmap& p) {
                                 // Each of the four characters must leave ink in its own 6-pixel
                                 // cell, so a tag that is swallowed whole or in part fails with
                                 // the number of the missing cell.
                                 for (int cell = 0; cell < 4; ++cell)
                                     EXPECT_GT(darkIn(p, cell * 6, 0, 6, 8), 0) << cell;
                             }},
                    RuleCase{"KnownTagIsNotDrawn", "#U#U",
                             [](const ScreenBitmap& p) { EXPECT_TRUE(inkBox(p).empty()); }},
                    RuleCase{"LineStartTagLaterInTheLineIsDrawn", "x&C",
                             [](const ScreenBitmap& p) { EXPECT_GT(darkIn(p, 6, 0, 12, 8), 0); }},
                    RuleCase{"MissingPictureIsAFramedBox", "&Pmain\\logo",
                             [](const ScreenBitmap& p) {
                                 const Box b = inkBox(p);
                                 ASSERT_FALSE(b.empty());
                                 // The dark pixels of the top row equal the box's full width, so
                                 // the upper edge is an unbroken line and not just the tops of
                                 // letters.
                                 EXPECT_EQ(darkIn(p, b.left, b.top, b.right - b.left + 1, 1),
                                           b.right - b.left + 1);
                                 EXPECT_GT(b.right - b.left, 4 * 4); // wide enough for "logo"
                             }}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST(ScreenFontsTest, SmallFontReturnsToMediumAtTheSameTag) {
    ScreenLayout layout(k92);
    layout.update({"#1small#1", "medium"});
    EXPECT_EQ(layout.placeOf(1, 0).y, 6);
    layout.update({"#1#3large#3small#1", "medium"});
    EXPECT_EQ(layout.placeOf(1, 0).y, 10) << "the tallest font sets the row's height";
}

TEST(ScreenPagesTest, FortyLinesFillThreeOrFourScreens) {
    // 21 characters take 126 pixels, so a line is one row on both screens. 40 rows at 16 a page
    // make 3 pages, and at 12 a page make 4.
    const std::vector<std::string> lines(40, "A line of medium text");
    EXPECT_EQ(renderScreens(lines, k92).size(), 3u);
    EXPECT_EQ(renderScreens(lines, k89).size(), 4u);
    // The last page holds only 4 of the 40 rows, yet it has the height of a whole screen.
    EXPECT_EQ(renderScreens(lines, k89).back().height(), 100);
    EXPECT_EQ(renderScreens(lines, k89).back().width(), 160);
}

TEST(ScreenPagesTest, EmptyTextIsOneBlankPage) {
    // Covers both forms of an empty text: no lines at all and one empty line.
    for (const auto& lines : {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        const auto pages = renderScreens(lines, k92);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(inkBox(pages[0]).empty());
    }
}

TEST(ScreenPagesTest, PositionsMapToTheirPageAndRow) {
    std::vector<std::string> lines(40, "line");
    lines[5] = std::string(50, 'w'); // two rows
    ScreenLayout layout(k92);
    layout.update(lines);
    EXPECT_EQ(layout.placeOf(5, 39).y, 40);
    EXPECT_EQ(layout.placeOf(5, 40).y, 48);
    EXPECT_EQ(layout.placeOf(6, 0).y, 56);
    const ScreenPlace last = layout.placeOf(39, 0);
    EXPECT_EQ(last.page, layout.pageCount() - 1);
    EXPECT_EQ(layout.placeOf(1000, 0).page, last.page) << "clamped to the text";
}

TEST(ScreenPagesTest, ARowThatDoesNotFitStartsTheNextPage) {
    // 15 medium rows take 120 of 128 rows; a large row does not fit below them.
    std::vector<std::string> lines(15, "m");
    lines.push_back("#3L");
    ScreenLayout layout(k92);
    layout.update(lines);
    // Pages count from 0, and y is measured from the top of the place's own page, so it starts
    // again at 0.
    EXPECT_EQ(layout.placeOf(15, 0).page, 1);
    EXPECT_EQ(layout.placeOf(15, 0).y, 0);
}

// The incremental layout must draw what a fresh layout draws, whatever the edit.
TEST(ScreenIncrementalTest, EveryEditGivesTheSameScreensAsAFreshLayout) {
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back("Line " + std::to_string(i) + " with #Usome#U words");
    ScreenLayout layout(k92);
    layout.update(lines);
    // The edits build on each other and run in this order: the fifth takes off the "#1" that the
    // fourth put in front, and the last refills the text that the one before it emptied.
    const std::vector<std::function<void(std::vector<std::string>&)>> edits = {
        [](auto& l) { l[30] += "x"; },
        [](auto& l) { l.insert(l.begin() + 10, "&C#3new#3"); },
        [](auto& l) { l.erase(l.begin() + 3); },
        [](auto& l) { l[0] = "#1" + l[0]; }, // changes every line after it
        [](auto& l) { l[0] = l[0].substr(2); },
        [](auto& l) { l.push_back("&-"); },
        [](auto& l) { l.insert(l.begin(), std::string(100, 'z')); },
        [](auto& l) { l.clear(); },
        [](auto& l) {
            l = {"#W" + kWords, kWords};
        },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i](lines);
        layout.update(lines);
        // Sees only the final lines, so it has no earlier state to reuse and serves as the
        // reference for the layout that has lived through all the edits.
        ScreenLayout fresh(k92);
        fresh.update(lines);
        // Stops before the pages are compared, so that neither layout is asked for a page it does
        // not have.
        ASSERT_EQ(layout.pageCount(), fresh.pageCount()) << "edit " << i;
        for (int page = 0; page < fresh.pageCount(); ++page)
            EXPECT_EQ(layout.renderPage(page), fresh.renderPage(page)) << "edit " << i;
    }
}

TEST(ScreenIncrementalTest, TypingInALineLaysOutThatLineOnly) {
    std::vector<std::string> lines(1500, "A line of text with some words in it, ok");
    ScreenLayout layout(k92);
    layout.update(lines);
    lines[700].insert(10, "k");
    layout.update(lines);
    EXPECT_EQ(layout.linesLaidOut(), 1);
    // Every later line now has a new index, so reuse cannot rest on the line number alone.
    lines.insert(lines.begin() + 200, "new");
    layout.update(lines);
    EXPECT_EQ(layout.linesLaidOut(), 1);
    lines[0] = "#I" + lines[0]; // inverts everything after it
    layout.update(lines);
    EXPECT_EQ(layout.linesLaidOut(), 1501);
}

class ScreenPictureTest : public testing::Test {
protected:
    // The order of these members matters: `pictures` is built from the folder's path and `lookup`
    // calls `pictures`. Each test gets its own fixture, and so its own folder.
    test::TempDir dir;
    PicturesBeside pictures{dir.path()};
    // Captures the fixture by pointer, so a copy of this function must not be used after the test
    // has ended.
    PictureLookup lookup = [this](std::string_view path) { return pictures.find(path); };
};

TEST_F(ScreenPictureTest, APictureBesideTheDocumentIsDrawnAtItsSize) {
    // A 20 x 10 frame: its corners show where and how large it is drawn.
    test::writeBytes(dir.file("LOGO.92i"), test::pictureFileOf(20, 10, [](int x, int y) {
                         return x == 0 || y == 0 || x == 19 || y == 9;
                     }));
    const ScreenBitmap page = firstPage("&Pmain\\logo text after", k92, lookup);
    const Box b = inkBox(page, 0, 10);
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.top, 0);
    EXPECT_EQ(b.right, 19);
    EXPECT_EQ(b.bottom, 9);
    // A point inside the frame stays light, so the picture's own pixels are drawn and not a filled
    // block.
    EXPECT_FALSE(page.dark(5, 5));
    EXPECT_FALSE(inkBox(page, 10, 18).empty()) << "the text after the path follows";
}

TEST_F(ScreenPictureTest, ACentredPictureIsCentred) {
    test::writeBytes(dir.file("logo.89i"),
                     test::pictureFileOf(40, 4, [](int, int) { return true; }));
    // (240 - 40) / 2 = 100, so the picture covers columns 100 to 139. Its file ends in .89i
    // although the screen is the larger one: the lookup takes both kinds.
    const Box b = inkBox(firstPage("&C&Plogo", k92, lookup));
    EXPECT_EQ(b.left, 100);
    EXPECT_EQ(b.right, 139);
}

TEST_F(ScreenPictureTest, AFileThatIsNoPictureGivesTheFramedBox) {
    // Two ways to fail: a well-formed calculator file that holds text, and a picture file of which
    // only the first 100 bytes are left.
    test::writeBytes(dir.file("logo.92i"), test::calcFileOf("text", "logo"));
    test::writeBytes(dir.file("cut.92i"),
                     test::pictureFileOf(20, 10, [](int, int) { return true; }).substr(0, 100));
    for (const char* text : {"&Plogo", "&Pcut"}) {
        // The lookup gets the name without "&P". It answers null for both files, and the page must
        // then still show something in the picture's place.
        EXPECT_EQ(pictures.find(std::string(text).substr(2)), nullptr) << text;
        EXPECT_FALSE(inkBox(firstPage(text, k92, lookup)).empty()) << text;
    }
}

// The guide's section on the preview names every rule of the table.
TEST(TagRulesTest, TheGuideListsEveryRule) {
    std::ifstream in(DROVA_SOURCE_DIR "/resources/reviriru.html");
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration. If the file cannot be opened the string is empty, and the search for the
    // heading fails the test.
    const std::string guide((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto start = guide.find("How the preview lays out a text</h2>");
    ASSERT_NE(start, std::string::npos);
    // The section runs to the next h2 heading. If none follows, the length becomes very large and
    // substr() cuts it at the end of the guide.
    const std::string section = guide.substr(start, guide.find("<h2>", start) - start);
    for (const TagRule& rule : tagRules()) {
        std::string shown(rule.tag);
        // The guide is HTML, where an ampersand is written as an entity, so a tag that starts with
        // one is searched for in that form.
        if (shown[0] == '&')
            shown.replace(0, 1, "&amp;");
        EXPECT_NE(section.find(shown), std::string::npos) << rule.tag;
    }
}

TEST(CalcPictureTest, ReadsWhatTheFileSays) {
    // The width of 9 puts the last column just past a multiple of 8, and the pattern darkens that
    // whole column, so a reader that loses the rest of a row fails at (8, 0).
    const auto read =
        readCalcPicture(test::pictureFileOf(9, 3, [](int x, int y) { return x == y || x == 8; }));
    ASSERT_TRUE(read.picture) << read.error;
    EXPECT_EQ(read.picture->width(), 9);
    EXPECT_EQ(read.picture->height(), 3);
    EXPECT_TRUE(read.picture->dark(2, 2));
    EXPECT_TRUE(read.picture->dark(8, 0));
    EXPECT_FALSE(read.picture->dark(1, 0));
    // The two messages tell apart bytes that are no calculator file at all and a calculator file
    // with other contents.
    EXPECT_EQ(readCalcPicture("hello").error, "it is not a calculator file");
    EXPECT_EQ(readCalcPicture(test::calcFileOf("x", "x")).error, "it holds no picture");
}

} // namespace
} // namespace drova

namespace {

// The quick measure finds the pages the layout gives, and the display state
// after each line is the one the tags give, followed from the first line.
void expectThePagesOfTheLayout(const std::vector<std::string>& lines, drova::ScreenSize size) {
    drova::ScreenLayout layout(size);
    layout.update(lines);
    // The views point into `lines`, which must stay unchanged while they are in use.
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    drova::LineStates states;
    const auto measured = drova::linesStartingPages(views, size, {}, &states);
    drova::DisplayState followed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line starts a page exactly when the layout puts it at y 0, so comparing with that
        // shows both missed and invented page starts.
        ASSERT_EQ(measured[i], layout.lineStart(static_cast<int>(i)).y == 0)
            << "line " << i << ": " << lines[i];
        // `followed` is carried from line to line, so the tags of line i must be applied before it
        // is compared with the state after line i.
        drova::followTags(followed, lines[i]);
        ASSERT_TRUE(states.after(i) == followed) << "line " << i << ": " << lines[i];
    }
}

// The same for twenty texts of `count` lines on each screen, line i made by
// lineAt(i).
void expectThePagesOfTheLayoutFor(int count, const std::function<std::string(int)>& lineAt) {
    for (const drova::ScreenSize size : {drova::ScreenSize{240, 128}, drova::ScreenSize{160, 100}})
        for (int round = 0; round < 20; ++round) {
            std::vector<std::string> lines;
            for (int i = 0; i < count; ++i)
                lines.push_back(lineAt(i));
            SCOPED_TRACE("round " + std::to_string(round));
            // An ASSERT that fails in a called function leaves only that function; this wrapper
            // ends the rounds too, so the first mismatch is the one reported.
            ASSERT_NO_FATAL_FAILURE(expectThePagesOfTheLayout(lines, size));
        }
}

} // namespace

// The quick measure that finds page starts for the splitter gives the pages
// the layout gives, whatever the text.
TEST(PageStarts, AreThoseOfTheLayout) {
    // A fixed seed, with plain remainders instead of library distributions, gives the same texts
    // on each platform. The generator runs on through the rounds, so each round tests a new text.
    std::mt19937 random(11);
    const std::vector<std::string> pieces = {"word",       " ",  "  ", "#U",   "#1",       "#2",
                                             "#3",         "#W", "#V", "#E",   "mmmmmmmm", "iiii",
                                             "&Pmissing ", "&C", "#",  "\xB0", "Wide"};
    const std::vector<std::string> starts = {"", "&C", "&R", "&,", "&.", "&-", "&=", "&-&="};
    expectThePagesOfTheLayoutFor(300, [&](int i) {
        std::string line = starts[random() % starts.size()];
        // Every 30th line may have up to 299 pieces, the others up to 29, so long lines that wrap
        // over many rows stand among short ones.
        const int length = static_cast<int>(random() % (i % 30 == 0 ? 300 : 30));
        for (int k = 0; k < length; ++k)
            line += pieces[random() % pieces.size()];
        return line;
    });
}

// Most lines of a book are plain text in the state earlier lines set (a font,
// word wrap, a margin, the vector arrow): their rows are counted without a step
// per glyph, and must break where the layout's do.
TEST(PageStarts, CountsPlainLinesAsTheLayoutLaysThemOut) {
    std::mt19937 random(5);
    const std::vector<std::string> switches = {"#W", "#3", "#2",  "#1", "#V",   "#E",
                                               "&,", "&.", "&\\", "&-", "#W#3", ""};
    const std::vector<std::string> pieces = {"word",       " ", "  ", "#U", "#S",   "#I", "a",
                                             "longerword", "#", "&C", "&",  "\xB0", "x "};
    expectThePagesOfTheLayoutFor(400, [&](int i) {
        // About one line in eight only switches the state. The other lines have no font or wrap
        // tags among their pieces, so what a switch sets lasts over several lines of text.
        if (random() % 8 == 0)
            return switches[random() % switches.size()];
        std::string line = random() % 6 == 0 ? "&." : "";
        const int length = static_cast<int>(random() % (i % 25 == 0 ? 200 : 40));
        for (int k = 0; k < length; ++k)
            line += pieces[random() % pieces.size()];
        return line;
    });
}

// Tags are looked for many bytes at a time: wherever a "#" or "&" stands, and
// from wherever the search starts, the first one is found.
TEST(TagRules, TheNextTagStartIsTheFirstHashOrAmpersand) {
    // Lengths from 0 to 39 cover texts shorter than a block of 8, 16 or 32 bytes and texts with a
    // rest after one. When `tag` equals `size`, the text has no tag.
    for (std::size_t size = 0; size < 40; ++size)
        for (std::size_t tag = 0; tag <= size; ++tag)
            for (const char c : {'#', '&'}) {
                std::string text(size, 'x');
                if (tag < size)
                    text[tag] = c;
                const std::string_view view = text;
                // The search may start behind the tag or at the very end. find_first_of() then
                // gives npos, which min() turns into the text's size, the expected answer for
                // "none".
                for (std::size_t from = 0; from <= size; ++from)
                    ASSERT_EQ(drova::nextTagStart(view, from),
                              std::min(view.find_first_of("#&", from), size))
                        << size << " bytes, tag at " << tag << ", from " << from;
            }
}
