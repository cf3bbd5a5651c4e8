// Splitting a long text over several text variables: every part fits, the
// parts join back to the text, and each part looks on the calculator as its
// stretch of the whole text did.
#include "core/export/SplitText.h"

#include "core/document/MemorySurface.h"
#include "core/grammar/TagRules.h"
#include "core/screen/DisplayState.h"
#include "core/screen/ScreenLayout.h"
#include "core/tags/TextProblems.h"
#include "core/varfile/TextVariableImage.h"
#include "core/varfile/TextVariableReader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <random>

namespace drova {
namespace {

std::vector<std::string> trimmed(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines)
        out.emplace_back(trimForCalculator(line));
    return out;
}

std::vector<std::vector<std::string>> linesOf(const std::vector<TextPart>& parts) {
    std::vector<std::vector<std::string>> out;
    for (const auto& part : parts)
        out.push_back(part.lines.all());
    return out;
}

MemorySurface surfaceOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    return MemorySurface(text);
}

// What every split must keep: no part over the limit, each part written as
// the file the reader takes back line for line with its checksum, and the
// parts joined give back the text.
void expectSound(const std::vector<std::string>& lines, const std::vector<TextPart>& parts,
                 std::size_t limit) {
    for (std::size_t k = 0; k < parts.size(); ++k) {
        EXPECT_LE(parts[k].dataSize(), limit) << "part " << k;
        const auto image = textVariableImage("p", parts[k].lines);
        const auto read = readTextVariable(
            std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
        ASSERT_TRUE(read) << "part " << k << ": " << read.message;
        EXPECT_EQ(read.variable.lines, parts[k].lines.all()) << "part " << k;
        EXPECT_EQ(image.size(), parts[k].dataSize() + kTextFileOverhead) << "part " << k;
        EXPECT_EQ(endsAsSplitPart(parts[k].lines.all()), k + 1 < parts.size()) << "part " << k;
    }
    const auto joined = joinParts(linesOf(parts));
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(*joined, trimmed(lines));
}

std::vector<std::string> linesOfSize(std::size_t dataSize) {
    // Lines of 98 bytes cost 100; the data's fixed part costs 3.
    std::vector<std::string> lines;
    std::size_t n = 3;
    while (n + 100 <= dataSize) {
        lines.emplace_back(98, static_cast<char>('a' + lines.size() % 26));
        n += 100;
    }
    lines.emplace_back(dataSize - n - 2, 'z');
    return lines;
}

TEST(SplitText, SizesAroundTheLimit) {
    struct Case {
        std::size_t dataSize;
        std::size_t parts;
    } cases[] = {
        {kMaxTextDataSize, 1}, {kMaxTextDataSize + 1, 2}, {5 * kMaxTextDataSize, 6}, {10, 1}};
    for (const Case& c : cases) {
        const auto lines = linesOfSize(c.dataSize);
        ASSERT_EQ(textDataSize(surfaceOf(lines)), c.dataSize);
        const auto parts = splitText(lines);
        EXPECT_EQ(parts.size(), c.parts) << c.dataSize;
        expectSound(lines, parts, kMaxTextDataSize);
        for (const auto& part : parts) // the writer takes every part
            EXPECT_NO_THROW(textVariableImage("p", surfaceOf(part.lines.all())));
    }
}

TEST(SplitText, TextThatFitsIsOnePartAsItIs) {
    const std::vector<std::string> lines = {"  &C#Utitle#U ", "", "#1small"};
    const auto parts = splitText(lines);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].lines.all(), trimmed(lines));
    EXPECT_FALSE(endsAsSplitPart(parts[0].lines.all()));
}

TEST(SplitText, TagsInForceAreCarriedAndPairsClosed) {
    // Centred, 10-pixel margin, small font inside large, underline open across the cut.
    std::vector<std::string> lines = {"&C&,#3big #1small #Uunderlined"};
    for (int i = 0; i < 2000; ++i)
        lines.push_back("line " + std::to_string(i) + " of text that goes on a while");
    lines.push_back("#U#1#3&Rend");
    const auto parts = splitText(lines, {.limit = 20000, .screen = {}, .pictures = {}});
    ASSERT_GE(parts.size(), 3u);
    expectSound(lines, parts, 20000);
    for (std::size_t k = 1; k < parts.size(); ++k) {
        EXPECT_TRUE(parts[k].lines.all().front().starts_with("&C&,#3#1#U"))
            << parts[k].lines.all().front();
        // Each part leaves no pair open: the display ends as a fresh text's.
        DisplayState state;
        for (const auto& line : parts[k - 1].lines.all())
            followTags(state, line);
        EXPECT_TRUE(state.fontsBefore.empty() && !state.underline) << "part " << k - 1;
    }
}

// A book's text as its writer makes it: word wrap on throughout, a heading
// every few paragraphs. Each part passes the check (the wrap left on for the
// next part is no problem), and none ends with a heading, at any limit.
TEST(SplitText, EachPartOfABookPassesTheCheckAndEndsOnText) {
    std::vector<std::string> lines = {"&C#W#3The Book#3"};
    for (int i = 0; i < 600; ++i) {
        if (i % 7 == 0)
            lines.push_back("&C#3Chapter " + std::to_string(i / 7) + "#3");
        lines.push_back("&LParagraph " + std::to_string(i) +
                        ", #Uwith#U words that go on a while.");
    }
    lines.back() += "#W";
    for (const std::size_t limit : {2000u, 3001u, 4567u, 8000u}) {
        SCOPED_TRACE(limit);
        const auto parts = splitText(lines, {.limit = limit, .screen = {}, .pictures = {}});
        ASSERT_GT(parts.size(), 2u);
        expectSound(lines, parts, limit);
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const std::vector<std::string> part = parts[k].lines.all();
            for (const TextProblem& p : findProblems(part))
                ADD_FAILURE() << "part " << k << ", line " << p.line + 1 << ": " << p.message;
            if (k + 1 < parts.size()) {
                const std::string& last = part.back();
                EXPECT_FALSE(isHeadingLine(last.substr(0, last.rfind(partEndMark()))))
                    << "part " << k << " ends with " << last;
            }
        }
    }
}

TEST(SplitText, LineStartTagsOfThePartsFirstLineStayFirst) {
    std::vector<std::string> lines;
    for (int i = 0; i < 400; ++i)
        lines.push_back((i % 2 ? "&R" : "&C") + std::string("#U") + std::string(60, 'x') + "#U");
    lines[0] = "#E" + lines[0]; // exponent open all along
    const auto parts = splitText(lines, {.limit = 4000, .screen = {}, .pictures = {}});
    ASSERT_GT(parts.size(), 2u);
    expectSound(lines, parts, 4000);
    for (std::size_t k = 1; k < parts.size(); ++k) {
        const std::string first = parts[k].lines.all().front();
        // Its own alignment after the carried one, then the carried exponent.
        EXPECT_TRUE(first.starts_with("&C&R#E") || first.starts_with("&R&C#E") ||
                    first.starts_with("&R&R#E") || first.starts_with("&C&C#E"))
            << first;
    }
}

// Each part, shown alone as the calculator shows it, gives the same pages as
// its stretch of the whole text, when the parts start at page starts.
TEST(SplitText, PartsLookAsTheirStretchOfTheWhole) {
    std::vector<std::string> lines;
    for (int i = 0; i < 3000; ++i) {
        std::string line = "Paragraph " + std::to_string(i) + " with words";
        if (i % 7 == 0)
            line = "#U" + line;
        if (i % 11 == 0)
            line = "&C" + line;
        if (i % 13 == 0)
            line += " #1small";
        if (i % 17 == 0)
            line = "&L" + line;
        lines.push_back(line);
    }
    const ScreenSize screen{240, 128};
    const auto parts = splitText(lines, {.limit = 12000, .screen = screen, .pictures = {}});
    ASSERT_GT(parts.size(), 4u);
    expectSound(lines, parts, 12000);
    const auto whole = renderScreens(trimmed(lines), screen);
    std::vector<ScreenBitmap> fromParts;
    for (const auto& part : parts) {
        auto pages = renderScreens(part.lines.all(), screen);
        fromParts.insert(fromParts.end(), pages.begin(), pages.end());
    }
    ASSERT_EQ(fromParts.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i)
        EXPECT_TRUE(fromParts[i] == whole[i]) << "page " << i + 1;
}

TEST(SplitText, LineLongerThanAPartIsCutAtASpace) {
    struct Case {
        const char* name;
        std::string line;
    } cases[] = {
        {"words",
         [] {
             std::string s;
             for (int i = 0; i < 30000; ++i)
                 s += "word" + std::to_string(i % 97) + (i % 50 ? " " : "   ");
             return s;
         }()},
        {"no space", std::string(150000, 'q')},
        {"tags everywhere",
         [] {
             std::string s;
             for (int i = 0; i < 40000; ++i)
                 s += i % 3 ? "#Uab" : "#1cd ";
             return s;
         }()},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = {"before", c.line, "after"};
        const auto parts = splitText(lines);
        EXPECT_GE(parts.size(), 3u) << c.name;
        expectSound(lines, parts, kMaxTextDataSize);
    }
}

std::string repeated(std::string_view piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// A line cut inside reads in each part as in the whole line: the next part
// starts neither with a tag that counts only at a line's start (the whole
// line shows it as text) nor with a blank, and no picture's path is split.
// A line that allows no such cut is still cut, every byte kept.
TEST(SplitText, ACutInsideALineKeepsHowItReads) {
    struct Case {
        const char* name;
        std::string line;
        bool readsAsTheWhole;
    } cases[] = {
        {"a line-start tag after every space", repeated("word &C", 12000), true},
        {"runs of blanks", repeated("ab \t\t \t", 15000), true},
        {"picture paths with tags in them", repeated("&Ppicture#Upath more ", 8000), true},
        {"a picture path longer than a part", "&P" + std::string(100000, 'p') + " end", false},
        {"blanks longer than a part", "a" + std::string(100000, '\t') + "b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = {"before", c.line, "after"};
        const auto parts = splitText(lines);
        ASSERT_GE(parts.size(), 2u);
        expectSound(lines, parts, kMaxTextDataSize);
        if (!c.readsAsTheWhole)
            continue;
        for (std::size_t k = 1; k < parts.size(); ++k) {
            if (parts[k].firstColumn == 0)
                continue;
            const std::string_view rest =
                std::string_view(c.line).substr(static_cast<std::size_t>(parts[k].firstColumn));
            EXPECT_FALSE(isBlankForCalculator(rest[0])) << "part " << k;
            const TagRule* tag = tagRuleAt(rest, 0);
            EXPECT_FALSE(tag && tag->lineStart) << "part " << k << ": " << rest.substr(0, 10);
            // The end of the part before: after its last picture tag, a space.
            const std::string last = parts[k - 1].lines.all().back();
            const std::size_t picture = last.rfind("&P");
            if (picture != std::string::npos) {
                EXPECT_NE(last.find(' ', picture), std::string::npos)
                    << "part " << k - 1 << " ends inside a path: " << last.substr(picture);
            }
        }
    }
}

TEST(SplitText, RandomTextsKeepEveryByte) {
    std::mt19937 random(7);
    const std::vector<std::string> pieces = {"word",   " ",  "  ", "#U",   "#1", "#2",
                                             "#3",     "#W", "#I", "#E",   "#V", "#S",
                                             "&Ppic ", "&",  "#",  "\xB0", "\t"};
    const std::vector<std::string> starts = {"", "&C", "&R", "&L", "&,", "&.", "&-", "&="};
    for (int round = 0; round < 30; ++round) {
        std::vector<std::string> lines;
        const int count = 50 + static_cast<int>(random() % 400);
        for (int i = 0; i < count; ++i) {
            std::string line = starts[random() % starts.size()];
            const int length = static_cast<int>(random() % (i % 40 == 0 ? 2000 : 40));
            for (int k = 0; k < length; ++k)
                line += pieces[random() % pieces.size()];
            lines.push_back(line);
        }
        const std::size_t limit = 300 + random() % 3000;
        SCOPED_TRACE("round " + std::to_string(round));
        expectSound(lines, splitText(lines, {.limit = limit, .screen = {}, .pictures = {}}), limit);
    }
}

// Lines that end in word-wrap tags, as the end marks do: the split still ends
// every part where it can be read back, inside a line when it must.
TEST(SplitText, LinesEndingLikeTheMarksStillSplit) {
    const std::vector<std::string> lines = {"&\xC5#KT",
                                            "&L&.#2&P\x0F\xFF\xBF wos andrds andW#W#W",
                                            "#WSome" + std::string(60, '\xFF') + " dsand mor" +
                                                std::string(40, '\x9F') + "#W#W",
                                            "#W#W",
                                            "x#W#W#W",
                                            "last"};
    for (const std::size_t limit : {120u, 140u, 200u}) {
        SCOPED_TRACE(limit);
        expectSound(lines, splitText(lines, {.limit = limit, .screen = {}, .pictures = {}}), limit);
    }
}

TEST(SplitText, JoinRefusesWhatIsNotASplit) {
    EXPECT_FALSE(joinParts({{"one"}, {"two"}}).has_value());     // no end mark
    EXPECT_FALSE(joinParts({{"a#W#W#U"}, {"b"}}).has_value());   // closes what was not open
    EXPECT_FALSE(joinParts({{"#Ua#W#W#U"}, {"b"}}).has_value()); // carried tag missing
    EXPECT_EQ(*joinParts({{"#Ua#W#W#U"}, {"#Ub"}}), (std::vector<std::string>{"#Ua", "b"}));
}

// The first NUL of the text is the one told, however long the text (a long
// one is looked through on several cores).
TEST(SplitText, NulIsRefusedAtTheFirst) {
    std::vector<std::string> lines(60000, "a line of the book");
    lines[50000] = std::string("late\0", 5);
    lines[7] = std::string("ea\0rly", 6);
    for (const auto& text : {std::vector<std::string>{"ok", std::string("a\0b", 3)}, lines}) {
        try {
            splitText(text);
            ADD_FAILURE() << "a NUL was taken";
        } catch (const NulCharacterError& e) {
            const bool small = text.size() == 2;
            EXPECT_EQ(e.place().line, small ? 1 : 7);
            EXPECT_EQ(e.place().column, small ? 1 : 2);
        }
    }
}

} // namespace
// A book's chapters: a part starts at a chapter whenever it fits in a part;
// one longer than a part is cut at a line end, as any text.
TEST(SplitText, APartStartsAtAChapterThatFits) {
    const struct {
        const char* what;
        std::vector<std::size_t> chapterLines; // lines of 98 bytes in each chapter
        std::size_t longChapter;               // index of one too long for a part, or none
    } cases[] = {
        {"chapters of every size that fit", {5, 30, 12, 38, 3, 20, 25, 9}, SIZE_MAX},
        {"one chapter longer than a part", {10, 95, 10, 10}, 1},
    };
    const std::size_t limit = 4000; // forty lines of 100
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        std::vector<std::size_t> starts;
        for (std::size_t k = 0; k < c.chapterLines.size(); ++k) {
            starts.push_back(lines.size());
            for (std::size_t j = 0; j < c.chapterLines[k]; ++j)
                lines.emplace_back(98, static_cast<char>('a' + k));
        }
        SplitOptions options{.limit = limit, .screen = {}, .pictures = {}};
        options.chapterStarts = starts;
        const auto parts = splitText(lines, options);
        expectSound(lines, parts, limit);
        for (const TextPart& part : parts) {
            EXPECT_EQ(part.firstColumn, 0) << c.what;
            const auto line = static_cast<std::size_t>(part.firstLine);
            const bool atChapter = std::binary_search(starts.begin(), starts.end(), line);
            const bool insideTheLongOne = c.longChapter != SIZE_MAX &&
                                          line > starts[c.longChapter] &&
                                          line < starts[c.longChapter + 1];
            EXPECT_TRUE(atChapter || insideTheLongOne) << c.what << ": a part at line " << line;
        }
    }
}

} // namespace drova
