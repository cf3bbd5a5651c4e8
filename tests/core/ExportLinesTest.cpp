// The streaming reader of the exporter sees the same lines, and the same
// limit, as the editor's document does.
#include "core/export/ExportLines.h"
#include "core/document/MemorySurface.h"
#include "core/varfile/TextVariableImage.h"

#include <gtest/gtest.h>

namespace {

using drova::ExportLines;

// Feeds the text as a file read in blocks would arrive, and stops as soon as add() refuses more.
// The last piece may be shorter, and an empty text goes straight to finish(). The piece size must
// not be 0, or the loop would not advance.
ExportLines readInPieces(const std::string& text, std::size_t piece) {
    ExportLines lines;
    for (std::size_t at = 0;
         at < text.size() && lines.add(std::string_view(text).substr(at, piece)); at += piece) {
    }
    lines.finish();
    return lines;
}

TEST(ExportLines, SeesTheLinesTheEditorSees) {
    const std::string texts[] = {"",
                                 "Hi",
                                 "Hi\r\n",
                                 "a\r\n\r\nb",
                                 "a\n\n",
                                 "a\r\r\n",
                                 "  x  \t\r\n",
                                 " \x01 y \x1f\r",
                                 "\x16\t\n \x0F",
                                 "\r\n\r\n ",
                                 "tab\tin\tside\n"};
    for (const std::string& text : texts) {
        // The expected lines come from the editor's own document and trimming, so the two are
        // compared directly and not through a list kept by hand.
        const drova::MemorySurface document(text);
        std::vector<std::string> expected;
        for (int i = 0; i < document.lineCount(); ++i)
            expected.emplace_back(drova::trimForCalculator(document.line(i)));
        // Pieces of 1 separate each CR from its LF, pieces of 3 shift the cuts, and 4096 takes any
        // of these texts whole.
        for (const std::size_t piece : {std::size_t(1), std::size_t(3), std::size_t(4096)}) {
            SCOPED_TRACE(testing::PrintToString(text) + " in pieces of " + std::to_string(piece));
            const ExportLines lines = readInPieces(text, piece);
            EXPECT_FALSE(lines.tooLarge());
            EXPECT_EQ(lines.lines(), expected);
            EXPECT_EQ(drova::MemorySurface(lines.text()).lineCount(), document.lineCount());
        }
    }
}

TEST(ExportLines, StopsAtTheFirstByteBeyondTheLimit) {
    // 654 lines of 98 + 2, then a last line: data = 3 + 65400 + 40 + 2 = 65445.
    std::string text;
    for (int i = 0; i < 654; ++i)
        text += std::string(98, 'a') + "\r\n";
    // 40 characters reach 65445 exactly and still fit; the 41st makes 65446.
    EXPECT_FALSE(readInPieces(text + std::string(40, 'z'), 512).tooLarge());
    EXPECT_TRUE(readInPieces(text + std::string(41, 'z'), 512).tooLarge());
    // Trailing blanks do not count until something visible follows them.
    EXPECT_FALSE(
        readInPieces(text + std::string(40, 'z') + std::string(100000, ' '), 512).tooLarge());
    // The "!" turns the 100000 blanks into the inside of the line, though they arrived many pieces
    // earlier, so their number has to be carried along.
    EXPECT_TRUE(
        readInPieces(text + std::string(40, 'z') + std::string(100000, ' ') + "!", 512).tooLarge());
}

} // namespace
