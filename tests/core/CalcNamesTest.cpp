// The calculator's name rules, as the export dialog shows them and as
// drova-export warns about them.
#include "CliRun.h"
#include "TempDir.h"

#include "core/calculator/CalcNames.h"
#include "core/charset/CalcCharset.h"

#include <gtest/gtest.h>

namespace {

using drova::checkCalcName;
using drova::test::cli;
using drova::test::TempDir;
using drova::test::writeBytes;

// One name with the results expected from both sides: checkCalcName gets `bytes`, while the
// command line gets `name` and converts it itself. `accepted` and `cliCode` are separate because a
// refused name such as "1st" still exports with code 0.
struct NameCase {
    const char* what;
    std::string name;  // as typed, in UTF-8
    std::string bytes; // in calculator bytes
    std::string line;  // the dialog's line under the field
    bool accepted;     // the calculator takes it
    int cliCode;       // drova-export -n NAME
};

const NameCase kCases[] = {
    {"valid", "story", "story", "The calculator stores this as \"story\"", true, 0},
    {"capitals", "Story", "Story", "The calculator stores this as \"story\"", true, 0},
    {"accented capital", "\u00c9t\u00e9", "\xC9t\xE9",
     "The calculator stores this as \"\u00e9t\u00e9\"", true, 0},
    {"leading digit", "1st", "1st", "A name starts with a letter, not \"1\"", false, 0},
    {"pi", "\u03c0r", "\x8Cr", "A name starts with a letter, not \"\u03c0\"", false, 0},
    {"pi inside", "a\u03c0", "a\x8C", "\"\u03c0\" cannot stand in a name", false, 0},
    {"a space", "a b", "a b", "a space cannot stand in a name", false, 0}, // named, not " "
    {"Greek letter", "\u03b1x", "\x80x", "The calculator stores this as \"\u03b1x\"", true, 0},
    {"system name", "xmin", "xmin", "\"xmin\" is a system variable", false, 0},
    {"system name in capitals", "SysData", "SysData", "\"sysdata\" is a system variable", false, 0},
    {"reserved y1", "y1", "y1", "\"y1\" is reserved by the calculator", false, 0},
    {"reserved r12", "r12", "r12", "\"r12\" is reserved by the calculator", false, 0},
    {"not reserved y100", "y100", "y100", "The calculator stores this as \"y100\"", true, 0},
    {"unit", "_m", "_m", "\"_m\" is kept for units: names of units start with \"_\"", false, 0},
    {"empty", "", "", "A name needs 1 to 8 characters", false, 0},
    {"9 characters", "abcdefghi", "abcdefghi", "\"abcdefghi\" is longer than 8 characters", false,
     2},
};

TEST(CalcNames, FollowTheCalculatorsRules) {
    for (const NameCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto check = checkCalcName(c.bytes);
        EXPECT_EQ(check.message, c.line);
        EXPECT_EQ(check.accepted(), c.accepted);
    }
}

// A name the calculator would only lower is written, with a warning; one it
// refuses is refused, as the editor's name dialog refuses it, and nothing is
// written.
TEST(CalcNames, DrovaExportWarnsOrRefusesAsTheCalculatorWould) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "Hi");
    for (const NameCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.file("in.92t"));
        const auto r = cli({"--force", "-n", c.name, dir.file("in.txt")});
        if (c.cliCode == 2) {
            EXPECT_EQ(r.code, 2);
            EXPECT_NE(r.err.find("longer than 8 characters"), std::string::npos) << r.err;
            continue;
        }
        if (!c.accepted) {
            EXPECT_EQ(r.code, 2) << r.err;
            EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
            EXPECT_FALSE(std::filesystem::exists(dir.file("in.92t")));
            continue;
        }
        EXPECT_EQ(r.code, c.cliCode) << r.err;
        const std::string file = drova::test::readBytes(dir.file("in.92t"));
        EXPECT_EQ(file.substr(64, 8), c.bytes + std::string(8 - c.bytes.size(), '\0'));
        const bool warned = r.err.find("drova-export: warning: " + c.line) != std::string::npos;
        EXPECT_EQ(warned, c.bytes != drova::calcLowercase(c.bytes) || !c.accepted) << r.err;
    }
}

// The name proposed for a file keeps only the characters the calculator has:
// never the bytes of UTF-8 read as calculator characters.
TEST(CalcNames, AFileNameGivesOnlyCharactersTheCalculatorHas) {
    const struct {
        const char* stem;
        const char* name; // calculator bytes
        const char* leftOut;
    } cases[] = {
        {"My Notes", "mynotes", ""},
        {"caf\u00E9 cr\u00E8me",
         "caf\xE9"
         "cr\xE8m",
         ""},
        {"\u65E5\u672C\u8A9E", "", "\u65E5\u672C\u8A9E"},
        {"a\u202Etxt", "atxt", "\u202E"},
        {"\u00C9t\u00E9", "\xE9t\xE9", ""}, // the calculator's own letters, lowered
        {"2024", "", ""},
        {"caf\xE9", "caf\xE9", ""}, // not UTF-8: the calculator's own bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        const drova::NameFromFile n = drova::proposedNameOfFile(c.stem);
        EXPECT_EQ(n.name, c.name);
        EXPECT_EQ(drova::encodeUtf8(n.leftOut), c.leftOut);
    }
    TempDir dir;
    writeBytes(dir.file("\u65E5\u672C\u8A9E.txt"), "Hi");
    const auto r = cli({dir.file("\u65E5\u672C\u8A9E.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("(text)"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("warning: " + dir.file("\u65E5\u672C\u8A9E.txt") +
                         ": the calculator has no \u65E5\u672C\u8A9E for a variable's name; "
                         "the variable is named \"text\""),
              std::string::npos)
        << r.err;
}

} // namespace
