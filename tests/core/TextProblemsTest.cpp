// The problems of a text, one rule a row, and drova-export --check, which
// prints them in the compiler's format.
#include "CliRun.h"
#include "TempDir.h"

#include "core/tags/TextProblems.h"

#include <gtest/gtest.h>

namespace {

using drova::findProblems;
using drova::TextProblem;
using drova::test::cli;
using drova::test::TempDir;
using drova::test::writeBytes;

struct ProblemCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<TextProblem> problems; // line and column from 0; message: a part of it
};

// A problem stands where its tag begins, and for an open pair that is the opening tag: in "&.x #W"
// the "#" has index 4. Pairs may close on a later line, so the lines of a row are read as one
// text. The NUL row gives its length, 4, because a plain literal would stop after "ab".
const ProblemCase kCases[] = {
    {"a clean text but for word wrap left on",
     {"&C#3Title#3", "&-", "#UOne#U and #Itwo#I", "&.x #W"},
     {{3, 4, "\"#W\""}}},
    {"a pair left open", {"a #Uword", "b"}, {{0, 2, "\"#U\" is opened here and not closed"}}},
    {"a pair closed on a later line", {"#Sa", "b#S"}, {}},
    {"a font tag left open", {"#1small"}, {{0, 0, "\"#1\""}}},
    {"a line-start tag in mid-line", {"text &C more"}, {{0, 5, "counts only at the start"}}},
    {"line-start tags in a row at the start", {"  &C&.&-text"}, {}},
    {"an unknown tag", {"a #Q b", "&Z"}, {{0, 2, "\"#Q\" is no tag"}, {1, 0, "\"&Z\" is no tag"}}},
    {"a sign before a space is text, not a tag mistyped", {"Tom & Jerry", "# 1", "&  x"}, {}},
    {"a tag cut short", {"end #"}, {{0, 4, "\"#\" at the end of the line"}}},
    {"a picture name the calculator refuses", {"&P9lives"}, {{0, 0, "the picture's name"}}},
    {"no picture named", {"&P"}, {{0, 0, "names no picture"}}},
    {"a NUL", {std::string("ab\0c", 4)}, {{0, 2, "NUL"}}},
};

TEST(TextProblems, EachRuleAsTheTableSays) {
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto found = findProblems(c.lines);
        const std::vector<TextProblem>& expected = c.problems;
        // The sizes must match before the loop indexes both lists, and this also makes an
        // unexpected extra problem fail the row. The order of the problems counts as well.
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].line, expected[i].line);
            EXPECT_EQ(found[i].column, expected[i].column);
            EXPECT_NE(found[i].message.find(expected[i].message), std::string::npos)
                << found[i].message;
        }
    }
}

TEST(TextProblems, PicturesAreLookedForAndTheSizeLimitCounted) {
    // The caller supplies the lookup. It is handed the path without "&P" and without the text
    // after the blank, so "&Pmain\\gone rest" asks for "main\\gone".
    const auto exists = [](std::string_view path) { return path == "main\\logo"; };
    const auto found = findProblems({"&Pmain\\logo", "&Pmain\\gone rest"}, exists);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, 1);
    EXPECT_NE(found[0].message.find("\"main\\gone\" is not found"), std::string::npos);

    std::vector<std::string> lines(700, std::string(100, 'x'));
    const auto large = findProblems(lines);
    ASSERT_EQ(large.size(), 1u);
    // 641 lines still fit, at 3 + 641 * 102 = 65385 bytes. The next one brings 65487, and its
    // index is 641. The excess is reported once, not again for each further line.
    EXPECT_EQ(large[0].line, 641); // 3 + 642 lines of 102 bytes pass 65445
    EXPECT_NE(large[0].message.find("65445"), std::string::npos);
}

// One line of 200000 characters repeats "#", "&", "Q", a blank and a NUL, so problems are far more
// numerous than the limit. The list must stop at exactly 50.
TEST(TextProblems, AnyTextIsCheckedWithinBounds) {
    std::string noise;
    for (int i = 0; i < 200000; ++i)
        noise += static_cast<char>("#&Q \0"[i % 5]);
    const auto found = findProblems({noise}, {}, 50);
    EXPECT_EQ(found.size(), 50u);
}

// The exit code tells the cases apart: 0 for no problem, 1 when a file has one, and 2 for options
// that do not go together, such as --check with -o.
TEST(CheckCli, PrintsFileLineColumnAndExitsOneOnAProblem) {
    TempDir dir;
    writeBytes(dir.file("good.txt"), "&C#3Title#3\r\ntext\r\n");
    writeBytes(dir.file("bad.txt"), "fine\r\nsome #Uopen\r\n");
    const auto good = cli({"--check", dir.file("good.txt")});
    EXPECT_EQ(good.code, 0) << good.out;
    EXPECT_EQ(good.out, "");
    const auto bad = cli({"--check", dir.file("good.txt"), dir.file("bad.txt")});
    EXPECT_EQ(bad.code, 1);
    // Printed places count from 1: the "#" has index 5 on the line with index 1, hence 2:6. The
    // file without problems adds nothing to the output.
    EXPECT_EQ(bad.out, dir.file("bad.txt") +
                           ":2:6: \"#U\" is opened here and not closed by the end of the text\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("bad.92t"))) << "--check writes nothing";
    EXPECT_EQ(cli({"--check", "-o", "x", dir.file("good.txt")}).code, 2);

    // Export writes all the same and warns.
    const auto exported = cli({dir.file("bad.txt")});
    // The same problem that makes --check exit with 1 is only a warning here. It goes to standard
    // error and leaves the exit code at 0.
    EXPECT_EQ(exported.code, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("bad.92t")));
    EXPECT_NE(exported.err.find("drova-export: warning: " + dir.file("bad.txt") + ":2:6: "),
              std::string::npos)
        << exported.err;

    writeBytes(dir.file("u.txt"), "caf\xC3\xA9 \xE2\x82\xAC");
    const auto utf8 = cli({"--check", "--utf8", dir.file("u.txt")});
    EXPECT_EQ(utf8.code, 1);
    // Columns count characters, not bytes: the two-byte "é" is column 4 and the blank column 5, so
    // the euro sign is at 6.
    EXPECT_NE(utf8.out.find(":1:6: the character U+20AC"), std::string::npos) << utf8.out;
}

// Many problems: the list stops at its limit but says how many more there
// are, and the text being over the size, which keeps it from the calculator,
// comes first wherever it starts.
TEST(CheckCli, SaysHowManyMoreAndPutsTheSizeFirst) {
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += "#x and fifty more characters of a line to make it long\r\n";
    std::vector<std::string> lines;
    for (int i = 0; i < 1500; ++i)
        lines.push_back("#x and fifty more characters of a line to make it long");
    std::size_t total = 0;
    // The limit cuts the list but not the count: 1500 unknown tags and one problem of size make
    // 1501.
    const auto found = findProblems(lines, {}, 1000, &total);
    ASSERT_EQ(found.size(), 1000u);
    EXPECT_EQ(total, 1501u);
    EXPECT_NE(found.front().message.find("over the size"), std::string::npos);
    EXPECT_EQ(found[1].line, 0) << "the others in order";

    TempDir dir;
    writeBytes(dir.file("many.txt"), text);
    const auto r = cli({"--check", dir.file("many.txt")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("over the size"), std::string::npos);
    EXPECT_LT(r.out.find("over the size"), r.out.find("is no tag")) << "the size first";
    // The program lists 1000 problems as well, so 1501 - 1000 = 501 are left to be counted in the
    // closing line.
    EXPECT_NE(r.out.find(dir.file("many.txt") + ": and 501 more problems\n"), std::string::npos)
        << r.out.substr(r.out.size() - 200);
}

} // namespace

#include "core/tags/SpellWords.h"

namespace {

// The words spelling looks at: tags, picture paths and numbers skipped.
TEST(SpellWords, TakesWordsAndSkipsTagsPicturesAndNumbers) {
    // The letter of a tag is not part of the word after it: "#Uunderlined" gives "underlined". A
    // picture's path runs to the blank, so the misspelt "logoo" is not looked at. A word with a
    // digit in it is dropped whole, as "x2" and "3rd" show. An apostrophe inside a word stays,
    // while quotes around it go. Letters are 8-bit codes here: 0xE9 belongs to a word, and 0xD7,
    // the multiplication sign, does not.
    const struct {
        std::string line;
        std::vector<std::string> words;
    } cases[] = {
        {"Hello world", {"Hello", "world"}},
        {"#Uunderlined#U and #Itwo#I", {"underlined", "and", "two"}},
        {"&C&.Title", {"Title"}},
        {"see &Pmain\\logoo here", {"see", "here"}},
        {"x2 3rd 2024 it's", {"it's"}},
        {"caf\xE9 na\xEFve \xD7", {"caf\xE9", "na\xEFve"}},
        {"'quoted' end", {"quoted", "end"}},
    };
    // The words come back as a start and a length within the line, so each is cut out of the same
    // line that was passed in.
    for (const auto& c : cases) {
        std::vector<std::string> found;
        for (const auto& w : drova::wordsToCheck(c.line))
            found.push_back(c.line.substr(w.start, w.length));
        EXPECT_EQ(found, c.words) << c.line;
    }
}

} // namespace
