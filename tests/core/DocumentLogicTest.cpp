/*
 * Checks the logic behind an editor's caret display, search, replace, go-to-line and file names,
 * without a window. The editing functions run on a MemorySurface, and the tests read the result
 * back from its selection, text and change count. A search keeps its place in a FindProgress that
 * the caller passes in again, so the calls within those tests build on each other and their order
 * matters. Most other checks are tables with one row per case.
 */
#include "core/document/CaretPosition.h"
#include "core/document/CaretRecord.h"
#include "core/document/DocumentNames.h"
#include "core/document/FindStep.h"
#include "core/document/LineColumn.h"
#include "core/document/MemorySurface.h"

#include <gtest/gtest.h>

namespace {

using namespace drova;

TEST(CaretPosition, RecordsTheColumnOfTheRightEnd) {
    // Lines: "line one", "line two", "line three", "line four", "line five".
    MemorySurface doc("line one\nline two\nline three\nline four\nline five");
    // One record serves all the cases, so each update has to replace what the case before it left.
    CaretRecord state;
    const struct {
        int anchor, caret;
        const char* shown;
    } cases[] = {
        {0, 0, "1 : 1"},   {21, 21, "3 : 4"}, {23, 44, "5 : 6"}, // down from line 3 into line 5
        {44, 23, "3 : 6"}, {20, 25, "3 : 3"}, {25, 20, "3 : 3"}, // within one line: its start
    };
    for (const auto& c : cases) {
        doc.select(c.anchor, c.caret);
        updateCursorPos(doc, state);
        EXPECT_EQ(caretPositionText(state), c.shown) << c.anchor << ".." << c.caret;
    }
}

TEST(FindText, MatchesCaseAndWholeWordsInTheRange) {
    const struct {
        const char* text;
        const char* what;
        // The range runs from the first offset up to, but not including, the second, which may lie
        // past the text: 9 and 15 stand against a length of 8.
        int from, to;
        // The first flag asks for whole words, the second for matching case. In "about AB" the
        // search for AB gives 0 without flags, and 6 with either the case or, as in "about ab",
        // the whole word required.
        FindOptions options;
        // The offset of the hit, or -1 for none. An empty search text counts as none.
        int found;
    } cases[] = {
        {"ab ab ab", "ab", 0, 8, {}, 0},
        {"ab ab ab", "ab", 1, 9, {}, 3},
        {"ab ab ab", "ab", 7, 15, {}, -1},
        {"ab ab ab", "ab", 0, 4, {}, 0},
        {"xx ab", "ab", 0, 4, {}, -1}, // the hit must end inside the range
        {"about AB", "AB", 0, 8, {false, false}, 0},
        {"about AB", "AB", 0, 8, {false, true}, 6},
        {"about ab", "ab", 0, 8, {true, false}, 6},
        {"ab_c ab", "ab", 0, 7, {true, false}, 5},
        {"\xC9T\xC9 \xE9t\xE9", "\xE9t\xE9", 0, 7, {false, false}, 0}, // Latin-1 letters fold
        {"\xE9t\xE9", "t", 0, 3, {true, false}, -1},                   // and are word characters
        {"abc", "", 0, 3, {}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findText(c.text, c.what, c.from, c.to, c.options), c.found)
            << c.text << " / " << c.what;
}

TEST(findNextStep, MovesFindStartPastEachHitAndGoesRoundTheEnd) {
    MemorySurface doc("ab ab ab");
    FindProgress state;
    // The next search starts one past the start of the hit, not past its end: hits at 0, 3 and 6
    // leave the start at 1, 4 and 7.
    for (int expected : {0, 3, 6}) {
        ASSERT_EQ(findNextStep(doc, state, "ab", {}), FindOutcome::Found);
        EXPECT_EQ(doc.selectionStart(), expected);
        EXPECT_EQ(doc.selectionLength(), 2);
        EXPECT_EQ(state.start, expected + 1);
    }
    // From 7 there is no whole "ab" left, so the search goes on from the top and says so with its
    // own outcome.
    EXPECT_EQ(findNextStep(doc, state, "ab", {}), FindOutcome::Wrapped);
    EXPECT_EQ(doc.selectionStart(), 0);
    EXPECT_EQ(findNextStep(doc, state, "zz", {}), FindOutcome::NotFound);
    // A failed search puts the start back to the top.
    EXPECT_EQ(state.start, 0);

    // Searching from below the only hit finds it, round the end.
    MemorySurface one("one hit here, then more text");
    FindProgress below{20};
    EXPECT_EQ(findNextStep(one, below, "hit", {}), FindOutcome::Wrapped);
    EXPECT_EQ(one.selectionStart(), 4);
}

TEST(Replace, OneAtATimeThenAllInOneChange) {
    MemorySurface doc("cat Cat cat concat");
    FindProgress state;
    // Whole words, any case: "Cat" is a hit, the end of "concat" is not.
    const FindOptions word{true, false};
    // Not on a hit: the first is selected, nothing replaced.
    ReplaceOutcome r = replaceStep(doc, state, "cat", "dog", word, false);
    EXPECT_FALSE(r.replaced);
    EXPECT_EQ(doc.selectionStart(), 0);
    // The first call left "cat" selected, so this one replaces it and then selects the next hit.
    r = replaceStep(doc, state, "cat", "dog", word, false);
    EXPECT_TRUE(r.replaced);
    EXPECT_EQ(doc.wholeText(), "dog Cat cat concat");
    EXPECT_EQ(doc.selectionStart(), 4) << "the next hit, Cat without match case";
    // A replacement holding the word is never searched inside.
    MemorySurface grow("a a");
    FindProgress g;
    replaceStep(grow, g, "a", "aa", {}, false);
    // The second call turns the first a into "aa" and goes on behind it. Going on from offset 1
    // would select the new a instead of the old one at 3.
    replaceStep(grow, g, "a", "aa", {}, false);
    EXPECT_EQ(grow.wholeText(), "aa a");
    EXPECT_EQ(grow.selectionStart(), 3);

    MemorySurface all("cat Cat cat concat");
    const int changes = all.changeCount();
    EXPECT_EQ(replaceAll(all, "cat", "dog", word), 3);
    EXPECT_EQ(all.wholeText(), "dog dog dog concat");
    // Depth 0 means that each update begun on the surface was also ended.
    EXPECT_EQ(all.updateDepth(), 0);
    EXPECT_EQ(all.changeCount() - changes, 3);
    EXPECT_EQ(replaceAll(all, "cat", "x", {false, true}), 1) << "inside concat, matching case";
    EXPECT_EQ(all.wholeText(), "dog dog dog conx");
    EXPECT_EQ(replaceAll(all, "zz", "x", {}), 0);
    // Hits do not overlap: those at 0 and 2 are replaced, and the one at 1 is passed over.
    MemorySurface overlap("aaaa");
    EXPECT_EQ(replaceAll(overlap, "aa", "b", {}), 2);
    EXPECT_EQ(overlap.wholeText(), "bb");
}

TEST(LineColumn, AsPeopleWriteItAndClampedToTheText) {
    // A missing column means 1, and blanks around the numbers are allowed. Zero, a sign, a colon
    // with nothing behind it and a number too large for int are refused rather than corrected.
    const struct {
        const char* text;
        std::optional<std::pair<int, int>> place;
    } cases[] = {
        {"12", std::pair{12, 1}},      {"12:5", std::pair{12, 5}}, {" 12 : 5 ", std::pair{12, 5}},
        {"0", std::nullopt},           {"-3", std::nullopt},       {"12:", std::nullopt},
        {"abc", std::nullopt},         {"", std::nullopt},         {"1:2:3", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = parseLineColumn(c.text);
        ASSERT_EQ(parsed.has_value(), c.place.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->line, c.place->first) << c.text;
            EXPECT_EQ(parsed->column, c.place->second) << c.text;
        }
    }
    MemorySurface doc("one\ntwo\nthree");
    goToLineColumn(doc, {2, 2});
    EXPECT_EQ(doc.caretPosition(), 5);
    goToLineColumn(doc, {2, 40});
    EXPECT_EQ(doc.caretPosition(), 7) << "the line's end";
    goToLineColumn(doc, {99, 1});
    EXPECT_EQ(doc.caretPosition(), 8) << "the last line";
}

TEST(DocumentNames, SplitsPathsAndAppendsExtensions) {
    EXPECT_EQ(fileNamePart("/a/b.c/notes"), "notes");
    EXPECT_EQ(folderPart("/a/b.c/notes"), "/a/b.c/");
    EXPECT_EQ(fileNamePart("C:\\Calc\\story.92t"), "story.92t");
    // The dot in the folder's name does not count as an extension.
    EXPECT_EQ(withDefaultExtension("/a/b.c/notes", ".txt"), "/a/b.c/notes.txt");
    EXPECT_EQ(withDefaultExtension("/a/notes.bin", ".92t"), "/a/notes.bin");
    EXPECT_EQ(withoutExtension("my.story.txt"), "my.story");
    EXPECT_EQ(withoutExtension("[Untitled]"), "[Untitled]");
}

TEST(DocumentNames, TranslatesDialogFilters) {
    // The input pairs a description with its patterns, split by "|". Patterns are added in
    // parentheses unless the description has them already, semicolons between patterns become
    // spaces, and the pairs are joined with ";;".
    EXPECT_EQ(toDialogFilter("Text Files (*.txt)|*.txt"), "Text Files (*.txt)");
    EXPECT_EQ(toDialogFilter("huftext.exe|huftext.exe"), "huftext.exe (huftext.exe)");
    EXPECT_EQ(toDialogFilter("A|*.a;*.b|B (*.b)|*.b"), "A (*.a *.b);;B (*.b)");
}

} // namespace
