/*
 * Checks one set of rules against any editor surface, as a type-parameterized GoogleTest suite.
 * Each test builds its surface from raw bytes through the factory and then uses only the
 * EditorSurface interface; selections go through the factory too, since it can place anchor and
 * caret separately. An implementation runs the suite by instantiating it with its factory type.
 */
#pragma once

// The meaning every editor surface must share: line counting, positions and
// line breaks. Instantiated for each implementation with a factory type that has
//   static std::unique_ptr<drova::EditorSurface> make(std::string_view bytes);
//   static void select(drova::EditorSurface&, int anchor, int caret);

#include "core/document/EditorSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The test bodies reach these helpers as this->make and this->select, because the base class
// depends on the template parameter.
template <typename Factory> class SurfaceContract : public ::testing::Test {
protected:
    std::unique_ptr<drova::EditorSurface> make(std::string_view bytes) {
        return Factory::make(bytes);
    }
    void select(drova::EditorSurface& s, int anchor, int caret) {
        Factory::select(s, anchor, caret);
    }
};

TYPED_TEST_SUITE_P(SurfaceContract);

TYPED_TEST_P(SurfaceContract, CountsLinesAsTheEditorDoes) {
    // A break ends a line and does not open another: "a\n" is one line, "a\n\nb" three. CR LF, LF
    // and a lone CR each count as one break, and an empty text has no lines.
    const struct {
        std::string bytes;
        int lines;
    } cases[] = {
        {"", 0},     {"a", 1},      {"a\n", 1},          {"a\r\n", 1},     {"a\r", 1}, {"\n", 1},
        {"\n\n", 2}, {"a\n\nb", 3}, {"a\r\nb\nc\rd", 4}, {"a\r\n\r\n", 2}, {"  ", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(this->make(c.bytes)->lineCount(), c.lines) << "text: " << c.bytes;
}

TYPED_TEST_P(SurfaceContract, ReadsLinesWithoutTheirBreaks) {
    const auto s = this->make("ab\r\ncd\r\re\n");
    const std::vector<std::string> expected{"ab", "cd", "", "e", ""};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i)
        EXPECT_EQ(s->line(i), expected[i]) << "line " << i;
    EXPECT_EQ(s->line(7), "");
    EXPECT_EQ(s->wholeText(), "ab\ncd\n\ne\n");
}

TYPED_TEST_P(SurfaceContract, KeepsEveryByteAndLongLinesWhole) {
    // All 128 bytes from 0x80 to 0xFF must survive as they are, so a surface may not treat the
    // text as UTF-8.
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high.push_back(static_cast<char>(b));
    const std::string longLine(5000, 'x');
    const auto s = this->make(high + "\n" + longLine + "y");
    EXPECT_EQ(s->line(0), high);
    EXPECT_EQ(s->line(1), longLine + "y");
    s->replaceLine(1, longLine + "yz");
    EXPECT_EQ(s->line(1), longLine + "yz");
}

TYPED_TEST_P(SurfaceContract, CountsALineBreakAsOneCharacter) {
    const auto s = this->make("ab\r\ncd\ref");
    EXPECT_EQ(s->lineStart(0), 0);
    EXPECT_EQ(s->lineStart(1), 3);
    EXPECT_EQ(s->lineStart(2), 6);
    EXPECT_EQ(s->lineOfChar(2), 0);
    EXPECT_EQ(s->lineOfChar(3), 1);
    EXPECT_EQ(s->lineOfChar(8), 2);
}

TYPED_TEST_P(SurfaceContract, ReplacesOneLineAndLeavesTheOthers) {
    const auto s = this->make("ab\ncd\nef");
    s->replaceLine(1, "XYZ");
    EXPECT_EQ(s->wholeText(), "ab\nXYZ\nef");
    s->replaceLine(2, "");
    EXPECT_EQ(s->wholeText(), "ab\nXYZ\n");
    s->replaceLine(2, "end"); // the empty last line can be written into
    EXPECT_EQ(s->wholeText(), "ab\nXYZ\nend");
    EXPECT_EQ(s->lineCount(), 3);
}

TYPED_TEST_P(SurfaceContract, ReportsSelectionsWhicheverWayTheyWereMade) {
    const auto s = this->make("ab\ncd\nef");
    this->select(*s, 1, 7);
    EXPECT_EQ(s->selectionStart(), 1);
    EXPECT_EQ(s->selectionLength(), 6);
    EXPECT_EQ(s->caretPosition(), 7);
    EXPECT_EQ(s->lineStart(-1), 6) << "caret line";
    EXPECT_EQ(s->lineOfChar(-1), 0) << "line of the selection start";

    // Made backwards, the selection keeps its start and length; only the caret is now at the other
    // end.
    this->select(*s, 7, 1);
    EXPECT_EQ(s->selectionStart(), 1);
    EXPECT_EQ(s->selectionLength(), 6);
    EXPECT_EQ(s->caretPosition(), 1);
    EXPECT_EQ(s->lineStart(-1), 0);
}

TYPED_TEST_P(SurfaceContract, MovesCaretAndSelectsByLength) {
    const auto s = this->make("hello\nworld");
    s->setCaret(4);
    EXPECT_EQ(s->selectionStart(), 4);
    EXPECT_EQ(s->selectionLength(), 0);
    s->setSelectionLength(3);
    EXPECT_EQ(s->selectionStart(), 4);
    EXPECT_EQ(s->selectionLength(), 3);
    s->setCaret(0);
    // A length of -1 selects to the end of the text: 5 + 1 + 5 = 11 characters from position 0.
    s->setSelectionLength(-1);
    EXPECT_EQ(s->selectionLength(), 11);
    s->setCaret(99);
    EXPECT_EQ(s->selectionStart(), 11) << "a caret beyond the end stops at the end";
}

// A new test must be named here as well, or GoogleTest reports it as unregistered.
REGISTER_TYPED_TEST_SUITE_P(SurfaceContract, CountsLinesAsTheEditorDoes,
                            ReadsLinesWithoutTheirBreaks, KeepsEveryByteAndLongLinesWhole,
                            CountsALineBreakAsOneCharacter, ReplacesOneLineAndLeavesTheOthers,
                            ReportsSelectionsWhicheverWayTheyWereMade,
                            MovesCaretAndSelectsByLength);
