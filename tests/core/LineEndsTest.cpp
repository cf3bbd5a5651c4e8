// What the calculator gets at the ends of a line: only spaces and tabs go,
// every calculator symbol stays, and a NUL is refused with its place. The
// document's export, the command-line exporter and the screen preview agree.
#include "CliRun.h"
#include "TempDir.h"

#include "core/document/MemorySurface.h"
#include "core/export/ExportLines.h"
#include "core/screen/ScreenLayout.h"
#include "core/varfile/TextVariableImage.h"
#include "core/varfile/WriteTextVariable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using drova::test::cli;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;

// Calculator codes of symbols people put at line ends.
constexpr char kRightArrow = '\x16'; // →
// This code is also used below at a line's end, where a trim that dropped every low code instead
// of blanks alone would lose it.
constexpr char kCheck = '\x0F';      // ✓
constexpr char kTriangle = '\x1A';   // ▶

// `line` goes in without a line break, and `kept` is what has to be left of it. The table serves
// both the direct checks and the comparison of the two exporters, so a case added here reaches
// both tests.
struct TrimCase {
    const char* what;
    std::string line;
    std::string kept;
};

// An arrow that comes first is wrapped as std::string(1, kRightArrow): a bare char plus a literal
// would be pointer arithmetic, not text. Blanks go only from the outside, so "\t ▶ x ▶\t" loses
// one tab and one space in front and one tab behind, and keeps the spaces round the x.
const TrimCase kTrimCases[] = {
    {"arrow after a word", std::string("Answer ") + kRightArrow,
     std::string("Answer ") + kRightArrow},
    {"arrow before a word", std::string(1, kRightArrow) + " next step",
     std::string(1, kRightArrow) + " next step"},
    {"check mark after blanks", std::string("Tick ") + kCheck + " \t ",
     std::string("Tick ") + kCheck},
    {"symbols only", std::string{kRightArrow, kCheck, kTriangle},
     std::string{kRightArrow, kCheck, kTriangle}},
    {"symbols inside blanks", std::string("\t ") + kTriangle + " x " + kTriangle + "\t",
     std::string(1, kTriangle) + " x " + kTriangle},
    {"other low codes stay", "\x01\x08\x0B\x0C\x0E\x1F", "\x01\x08\x0B\x0C\x0E\x1F"},
    {"spaces and tabs only", " \t \t", ""},
    {"inner blanks kept", "a \t b", "a \t b"},
};

TEST(LineEnds, OnlySpacesAndTabsAreTrimmed) {
    for (const TrimCase& c : kTrimCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drova::trimForCalculator(c.line), c.kept);

        drova::ExportLines streamed;
        // The line carries no break of its own, so finish() is what closes it. A line of blanks
        // alone still has to count as one line, an empty one.
        streamed.add(c.line);
        streamed.finish();
        ASSERT_EQ(streamed.lines().size(), 1u);
        EXPECT_EQ(streamed.lines()[0], c.kept);

        // The file holds the kept bytes between the first line mark and the end mark.
        const auto image = drova::textVariableImage("t", drova::MemorySurface(c.line));
        // The first 88 bytes and the last 2 are left out, so only the text's own data is compared.
        // For "a \t b" that is 3 + 5 + 2 = 10 bytes.
        const std::string data(image.begin() + 88, image.end() - 2);
        // The lengths 3 and 2 have to be given: both literals begin with a NUL, and without a
        // length each would make an empty string.
        EXPECT_EQ(data, std::string("\0\x0E ", 3) + c.kept + std::string("\0\xE0", 2));
    }
}

TEST(LineEnds, TheSizeCheckCountsTheKeptSymbols) {
    // The first line keeps both its bytes, the second loses its blank and keeps one. The break at
    // the end opens no third line.
    const drova::MemorySurface document(std::string("a") + kRightArrow + "\n" + kCheck + " \n");
    // Three bytes come before the text and two go with each line: 3 + 4 + 3 = 10.
    EXPECT_EQ(drova::textDataSize(document), 3u + (2 + 2) + (1 + 2));
    // The size worked out beforehand plus the fixed overhead must be exactly the file's size, or a
    // limit checked on the one would not hold for the other.
    EXPECT_EQ(drova::textDataSize(document) + drova::kTextFileOverhead,
              drova::textVariableImage("t", document).size());
}

TEST(LineEnds, TheCommandLineWritesWhatTheDocumentExportWrites) {
    TempDir dir;
    std::string text;
    for (const TrimCase& c : kTrimCases)
        text += c.line + "\r\n";
    writeBytes(dir.file("in.txt"), text);
    // The name is given because the files are compared whole, header and all: both must hold
    // "sym". With no output path, the result lands beside the input as in.92t.
    const auto r = cli({"-n", "sym", dir.file("in.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto ours =
        drova::writeTextVariable(dir.file("doc.92t"), "sym", drova::MemorySurface(text));
    ASSERT_TRUE(ours) << ours.message;
    EXPECT_EQ(readBytes(dir.file("in.92t")), readBytes(dir.file("doc.92t")));
}

TEST(LineEnds, ThePreviewDrawsTheSymbolsTheCalculatorGets) {
    // A line of symbols only, centred: it is drawn and so darkens the screen.
    drova::ExportLines lines;
    lines.add(std::string("&C") + kRightArrow + kCheck);
    lines.finish();
    const auto pages = drova::renderScreens(lines.lines(), {240, 128}, {});
    ASSERT_EQ(pages.size(), 1u);
    // Dark dots are counted over the whole screen, and more than 4 are asked for, so the test
    // shows that something was drawn without fixing the glyphs' shapes.
    int dark = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 240; ++x)
            dark += pages[0].dark(x, y);
    EXPECT_GT(dark, 4);
}

// `line` and `column` count from 0, as firstNul() and ExportLines give them; the messages count
// from 1.
struct NulCase {
    const char* what;
    std::string text;
    int line;
    int column;
};

const NulCase kNulCases[] = {
    {"inside a line", std::string("ab\ncd\0ef", 8), 1, 2},
    {"at a line start after blanks", std::string("x\r\n\r\n  \0", 8), 2, 2},
    {"first byte", std::string("\0", 1), 0, 0},
};

TEST(LineEnds, ANulIsRefusedWithItsPlace) {
    for (const NulCase& c : kNulCases) {
        SCOPED_TRACE(c.what);
        const drova::MemorySurface document(c.text);
        const auto place = drova::firstNul(document);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->line, c.line);
        EXPECT_EQ(place->column, c.column);

        drova::ExportLines streamed;
        // Fed a byte at a time, so \r and \n arrive in separate calls and the place has to be
        // carried from one call to the next. add() gives false at the NUL, which ends the feeding.
        for (const char b : c.text)
            if (!streamed.add(std::string_view(&b, 1)))
                break;
        ASSERT_TRUE(streamed.nul());
        EXPECT_EQ(streamed.nul()->line, c.line);
        EXPECT_EQ(streamed.nul()->column, c.column);

        TempDir dir;
        const auto result = drova::writeTextVariable(dir.file("out.92t"), "t", document);
        EXPECT_EQ(result.status, drova::WriteResult::Status::NulCharacter);
        const std::string where =
            "Line " + std::to_string(c.line + 1) + ", column " + std::to_string(c.column + 1);
        EXPECT_NE(result.message.find(where), std::string::npos) << result.message;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.92t")));

        writeBytes(dir.file("in.txt"), c.text);
        const auto r = cli({dir.file("in.txt")});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(where), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("in.92t")));
    }
}

TEST(LineEnds, ADocumentFullOfSymbolsAndNulsIsHandledWithinTheLimits) {
    std::string symbols;
    // The codes run from 1 to 31 over and over, without 10 and 13, so each round of 31 steps adds
    // 29 bytes. The loop watches the size, not `i`, and so ends at exactly 60000.
    for (int i = 0; symbols.size() < 60000; ++i)
        if (const char c = static_cast<char>(1 + i % 31); c != '\n' && c != '\r')
            symbols += c;
    drova::ExportLines lines;
    lines.add(symbols);
    lines.finish();
    EXPECT_FALSE(lines.tooLarge()); // no line break among them: one line of 60000
    EXPECT_FALSE(drova::renderScreens(lines.lines(), {240, 128}, {}).empty());

    const std::string nuls(100000, '\0');
    drova::ExportLines refused;
    // With nothing but NULs, the place told is that of the first.
    EXPECT_FALSE(refused.add(nuls));
    ASSERT_TRUE(refused.nul());
    EXPECT_EQ(refused.nul()->column, 0);
}

} // namespace
