// Group files: several text variables in one file, laid out as link software
// writes them.
#include "Bytes.h"
#include "TempDir.h"

#include "core/calc/GroupFile.h"
#include "core/document/MemorySurface.h"

#include <gtest/gtest.h>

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

} // namespace
