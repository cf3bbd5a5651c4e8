// Group files: several text variables in one file, laid out as link software
// writes them.
#include "Bytes.h"
#include "TempDir.h"

#include "core/calc/CalcNames.h"
#include "core/calc/GroupFile.h"
#include "core/calc/PartNames.h"
#include "core/document/MemorySurface.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using drova::GroupText;
using drova::MemorySurface;
using drova::test::hex;
using drova::test::toHex;

// A group libtifiles wrote: main\story "Hi", books\ch1 "Yo", main\notes "ok".
// From the entry count to the data, the table of folders and variables.
const char* const kReferenceTable =
    "05 00 92 00 00 00 6D 61 69 6E 00 00 00 00 1F 00 02 00 92 00 00 00 73 74 6F 72 79 00 00 00 "
    "0B 00 00 00 A1 00 00 00 6E 6F 74 65 73 00 00 00 0B 00 00 00 B0 00 00 00 62 6F 6F 6B 73 00 "
    "00 00 1F 00 01 00 B0 00 00 00 63 68 31 00 00 00 00 00 0B 00 00 00 BF 00 00 00 A5 5A";

TEST(GroupFile, HasTheTableLinkSoftwareWrites) {
    const MemorySurface story("Hi"), chapter("Yo"), notes("ok");
    const std::vector<GroupText> texts = {
        {"main", "story", &story}, {"books", "ch1", &chapter}, {"main", "notes", &notes}};
    const auto image = drova::groupFileImage(texts, drova::CalcModel::TI92);
    const std::string file(image.begin(), image.end());
    EXPECT_EQ(file.substr(0, 10), std::string("**TI92**\x01\x00", 10));
    EXPECT_EQ(file.substr(10, 8), std::string(8, '\0')) << "no default folder";
    EXPECT_EQ(toHex(file.substr(0x3A, 0x92 - 0x3A)), toHex(hex(kReferenceTable)));
    ASSERT_EQ(file.size(), 0xBFu);
    // Each block: four zeros, the size word, the text data, its own checksum.
    EXPECT_EQ(toHex(file.substr(0x92, 15)), "00 00 00 00 00 07 00 0E 20 48 69 00 E0 C6 01");
}

TEST(GroupFile, RefusesWhatOneTextCannotHoldAndWritesNothing) {
    const MemorySurface fine("ok"), nul(std::string("a\0b", 3));
    drova::test::TempDir dir;
    const auto r = drova::writeGroupFile(
        dir.file("g.92g"), {{"main", "a", &fine}, {"main", "b", &nul}}, drova::CalcModel::TI92);
    EXPECT_EQ(r.status, drova::WriteResult::Status::NulCharacter);
    EXPECT_FALSE(std::filesystem::exists(dir.file("g.92g")));
}

TEST(PartNames, ShortenTheBaseSoThatTheNumberFits) {
    const struct {
        std::string base;
        int count;
        std::vector<std::string> first;
        std::string last;
    } cases[] = {
        {"story", 12, {"story1", "story2"}, "story12"},
        {"chapters", 10, {"chapter1", "chapter2"}, "chapte10"},
        {"Story", 2, {"story1", "story2"}, "story2"},           // the calculator's lower case
        {"my story!", 2, {"mystory1", "mystory2"}, "mystory2"}, // only name characters
        {"2023 notes", 2, {"notes1", "notes2"}, "notes2"},      // from the first letter
        {"y", 3, {"yp1", "yp2"}, "yp3"},                        // y1 is the calculator's
        {"123", 2, {"part1", "part2"}, "part2"},                // no letter at all
        {"abcdefgh", 100, {"abcdefg1", "abcdefg2"}, "abcde100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        const auto names = drova::partNames(c.base, c.count);
        ASSERT_EQ(names.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(names[0], c.first[0]);
        EXPECT_EQ(names[1], c.first[1]);
        EXPECT_EQ(names.back(), c.last);
        const std::set<std::string> distinct(names.begin(), names.end());
        EXPECT_EQ(distinct.size(), names.size());
        for (const auto& name : names)
            EXPECT_EQ(drova::checkCalcName(name).verdict, drova::NameCheck::Verdict::Ok) << name;
    }
}

} // namespace
