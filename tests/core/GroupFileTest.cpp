// Group files: several text variables in one file, laid out as link software
// writes them.
#include "Bytes.h"
#include "TempDir.h"

#include "core/calculator/CalcNames.h"
#include "core/calculator/PartNames.h"
#include "core/document/MemorySurface.h"
#include "core/varfile/GroupFile.h"
#include "core/varfile/TextVariableReader.h"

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
    // books stands between the two texts of main on purpose: the table has to gather the variables
    // by folder, so notes moves ahead of ch1.
    const std::vector<GroupText> texts = {
        {"main", "story", &story}, {"books", "ch1", &chapter}, {"main", "notes", &notes}};
    const auto image = drova::groupFileImage(texts, drova::CalcModel::TI92);
    const std::string file(image.begin(), image.end());
    EXPECT_EQ(file.substr(0, 10), std::string("**TI92**\x01\x00", 10));
    EXPECT_EQ(file.substr(10, 8), std::string(8, '\0')) << "no default folder";
    // The compared range starts at the entry count and ends where the data begin. The comment and
    // date area before 0x3A is left out, as it need not match that of other software.
    EXPECT_EQ(toHex(file.substr(0x3A, 0x92 - 0x3A)), toHex(hex(kReferenceTable)));
    // Three blocks of 15 bytes follow the table: 0x92 + 45 = 0xBF. It is an ASSERT because the
    // next check cuts a block out of the file.
    ASSERT_EQ(file.size(), 0xBFu);
    // Each block: four zeros, the size word, the text data, its own checksum.
    EXPECT_EQ(toHex(file.substr(0x92, 15)), "00 00 00 00 00 07 00 0E 20 48 69 00 E0 C6 01");
}

TEST(GroupFile, RefusesWhatOneTextCannotHoldAndWritesNothing) {
    // The length 3 keeps the NUL and the b in the string; without it the text would be just "a"
    // and nothing would be refused.
    const MemorySurface fine("ok"), nul(std::string("a\0b", 3));
    drova::test::TempDir dir;
    // The text that can be exported comes first, so a writer that checked texts only while writing
    // them would leave a file behind.
    const auto r = drova::writeGroupFile(
        dir.file("g.92g"), {{"main", "a", &fine}, {"main", "b", &nul}}, drova::CalcModel::TI92);
    EXPECT_EQ(r.status, drova::WriteResult::Status::NulCharacter);
    EXPECT_FALSE(std::filesystem::exists(dir.file("g.92g")));
}

// Past the 16-bit count of entries, or past what a reader takes back (64
// MiB), a group is refused before anything is written, with the reason: the
// count field would wrap, and our own reader refuse the file.
TEST(GroupFile, RefusesMoreEntriesThanTheCountHoldsOrMoreBytesThanAreReadBack) {
    drova::test::TempDir dir;
    const MemorySurface tiny("x");
    std::vector<GroupText> many(drova::kMaxGroupEntries, GroupText{"main", "t", &tiny});
    auto r = drova::writeGroupFile(dir.file("many.92g"), many, drova::CalcModel::TI92);
    EXPECT_EQ(r.status, drova::WriteResult::Status::TextTooLarge);
    EXPECT_NE(r.message.find("at most 65535 entries"), std::string::npos) << r.message;
    EXPECT_FALSE(std::filesystem::exists(dir.file("many.92g")));
    many.pop_back(); // with its folder, exactly as many as the count holds
    r = drova::writeGroupFile(dir.file("many.92g"), many, drova::CalcModel::TI92);
    EXPECT_TRUE(r) << r.message;

    std::string line(60000, 'x');
    const MemorySurface large(line);
    const std::vector<GroupText> heavy(150, GroupText{"main", "t", &large}); // about 9 MB
    r = drova::writeGroupFile(dir.file("heavy.92g"), heavy, drova::CalcModel::TI92);
    EXPECT_EQ(r.status, drova::WriteResult::Status::TextTooLarge);
    EXPECT_NE(r.message.find("8 MiB link software reads"), std::string::npos) << r.message;
    EXPECT_FALSE(std::filesystem::exists(dir.file("heavy.92g")));
}

// The whole file libtifiles wrote, with its comment as it left it.
const char* const kReferenceFile =
    "2A 2A 54 49 39 32 2A 2A 01 00 00 00 00 00 00 00 00 00 67 72 6F 75 70 20 77 72 69 74 74 65 6E "
    "20 "
    "62 79 20 6C 69 62 74 69 66 69 6C 65 73 00 20 30 38 3A 34 35 3A 30 39 20 32 30 05 00 92 00 00 "
    "00 "
    "6D 61 69 6E 00 00 00 00 1F 00 02 00 92 00 00 00 73 74 6F 72 79 00 00 00 0B 00 00 00 A1 00 00 "
    "00 "
    "6E 6F 74 65 73 00 00 00 0B 00 00 00 B0 00 00 00 62 6F 6F 6B 73 00 00 00 1F 00 01 00 B0 00 00 "
    "00 "
    "63 68 31 00 00 00 00 00 0B 00 00 00 BF 00 00 00 A5 5A 00 00 00 00 00 07 00 01 20 48 69 00 E0 "
    "B9 "
    "01 00 00 00 00 00 07 00 01 20 6F 6B 00 E0 E2 01 00 00 00 00 00 07 00 01 20 59 6F 00 E0 D0 01";

// Puts each variable into one string such as main\story=Hi, in the order the reader returned them,
// so that a whole result is compared at once. Just the first line is shown, and nothing after the
// sign if there are no lines.
std::vector<std::string> namesOf(const drova::ReadTextsResult& r) {
    std::vector<std::string> names;
    for (const auto& v : r.variables)
        names.push_back(v.folder + "\\" + v.name + "=" + (v.lines.empty() ? "" : v.lines[0]));
    return names;
}

TEST(GroupFileReader, ReadsWhatLinkSoftwareWrites) {
    // The data here carry 01 where our own export writes 0E, and the checksum is lower by the same
    // 13: B9 01 instead of C6 01. The reader must accept both.
    const auto r = drova::readTextVariables(hex(kReferenceFile), ".92g");
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(namesOf(r),
              (std::vector<std::string>{"main\\story=Hi", "main\\notes=ok", "books\\ch1=Yo"}));
}

TEST(GroupFileReader, ReadsBackOurGroupsForEveryModel) {
    // The samples cover markup, an empty text, and bytes outside plain ASCII, which must come back
    // unchanged.
    const MemorySurface one("first line\r\n#Usecond#U\r\n"), two(""), three("\xB0\x7F\x01");
    const std::vector<GroupText> texts = {
        {"main", "a", &one}, {"notes", "b", &two}, {"main", "c", &three}};
    for (const auto model : drova::allCalcModels()) {
        const auto image = drova::groupFileImage(texts, model);
        const auto r = drova::readTextVariables(std::string(image.begin(), image.end()),
                                                drova::groupExtensionOf(model));
        ASSERT_TRUE(r) << r.message;
        ASSERT_EQ(r.variables.size(), 3u);
        EXPECT_EQ(r.variables[0].model, model);
        // The texts went in as a, b, c but come back grouped by folder, with both of main before
        // notes.
        EXPECT_EQ(namesOf(r), (std::vector<std::string>{"main\\a=first line",
                                                        "main\\c=\xB0\x7F\x01", "notes\\b="}));
        // The formatting marks are returned as plain characters, and the final line break adds no
        // empty line.
        EXPECT_EQ(r.variables[0].lines, (std::vector<std::string>{"first line", "#Usecond#U"}));
    }
}

// Hostile and damaged groups: each is refused with its reason, and no cut of
// a good file is taken for one.
TEST(GroupFileReader, RefusesDamagedGroups) {
    const std::string good = hex(kReferenceFile);
    // Overwrites bytes in a copy of the good file without changing its length, so a row damages
    // one field and leaves the rest in place. Bytes containing a NUL need a string with an
    // explicit length, or they would be cut short.
    const auto with = [&](std::size_t at, const std::string& bytes) {
        std::string bad = good;
        bad.replace(at, bytes.size(), bytes);
        return bad;
    };
    // An entry takes 16 bytes from 0x3C on, with the offset at 0, the type at 12 and a folder's
    // count at 14. The folder main is followed by four entries, so a claim of 7 runs out of the
    // table, while 3 reaches into the folder books. A size field of C0 promises 192 bytes where
    // the file has 191. The changed end mark is reported as a bad checksum, because that byte is
    // part of the sum.
    const struct {
        const char* what;
        std::string bytes;
        drova::ReadError error;
    } cases[] = {
        {"no entries", with(0x3A, std::string("\0\0", 2)), drova::ReadError::BadTable},
        {"more entries than the file holds", with(0x3A, std::string("\x40\x00", 2)),
         drova::ReadError::Truncated},
        {"folder claims more variables than follow", with(0x3C + 14, std::string("\x07\x00", 2)),
         drova::ReadError::BadTable},
        {"folder claims more than its own", with(0x3C + 14, std::string("\x03\x00", 2)),
         drova::ReadError::BadTable},
        {"offset past the end", with(0x4C, std::string("\x00\x10\x00\x00", 4)),
         drova::ReadError::BadTable},
        {"overlapping entries", with(0x5C, std::string("\x92\x00\x00\x00", 4)),
         drova::ReadError::BadTable},
        {"a program among the texts", with(0x4C + 12, std::string("\x12", 1)),
         drova::ReadError::NotText},
        {"size field", with(0x8C, std::string("\xC0", 1)), drova::ReadError::Truncated},
        {"mark after the table", with(0x90, std::string("\x5A", 1)), drova::ReadError::BadTable},
        {"checksum", with(0xA0, std::string("\x00", 1)), drova::ReadError::BadChecksum},
        {"data size past the end", with(0xB5, std::string("\x70", 1)), drova::ReadError::Truncated},
        {"end mark", with(0x9D, std::string("\x01", 1)), drova::ReadError::BadChecksum},
        {"bytes after the last", good + "xx", drova::ReadError::LengthMismatch},
        {"not a calculator file", with(0, "**TI83**"), drova::ReadError::NotCalculatorFile},
    };
    for (const auto& c : cases) {
        const auto r = drova::readTextVariables(c.bytes, ".92g");
        EXPECT_EQ(r.error, c.error) << c.what << ": " << r.message;
        EXPECT_FALSE(r.message.empty()) << c.what;
        // A refused group gives no variables at all, not even those read before the damage.
        EXPECT_TRUE(r.variables.empty()) << c.what;
    }
    // Tries all lengths from 0 to one byte less than the whole file, so a cut in the header, the
    // table, a block or the last checksum has to be noticed.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(drova::readTextVariables(good.substr(0, n), ".92g")) << n << " bytes";
}

// One stem for the whole set, short enough for the largest number.
TEST(PartNames, ShortenTheBaseSoThatTheNumberFits) {
    const struct {
        std::string base;
        int count;
        std::vector<std::string> first;
        std::string last;
    } cases[] = {
        {"story", 12, {"story1", "story2"}, "story12"},
        {"chapters", 10, {"chapte1", "chapte2"}, "chapte10"},
        {"oneline", 77, {"onelin1", "onelin2"}, "onelin77"},
        {"oneline", 9, {"oneline1", "oneline2"}, "oneline9"},
        {"ch2", 3, {"ch2_1", "ch2_2"}, "ch2_3"},      // the base's digit apart from the numbers
        {"Story", 2, {"story1", "story2"}, "story2"}, // the calculator's lower case
        {"my story!", 2, {"mystory1", "mystory2"}, "mystory2"}, // only name characters
        {"2023 notes", 2, {"notes1", "notes2"}, "notes2"},      // from the first letter
        {"y", 3, {"yp1", "yp2"}, "yp3"},                        // y1 is the calculator's
        {"123", 2, {"part1", "part2"}, "part2"},                // no letter at all
        {"abcdefgh", 100, {"abcde1", "abcde2"}, "abcde100"},
        // A stem cut to end in a digit: apart from the numbers as the base's.
        {"long200k", 4, {"long20_1", "long20_2"}, "long20_4"},
        {"ab1cdefg", 10, {"ab1cde1", "ab1cde2"}, "ab1cde10"},
        {"abcde9yz", 10, {"abcde_1", "abcde_2"}, "abcde_10"},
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
        // ... and they read back as one set, in order.
        const auto order = drova::orderOfParts(names);
        EXPECT_EQ(order.problem, "");
        ASSERT_EQ(order.order.size(), names.size());
        for (std::size_t k = 0; k < names.size(); ++k)
            EXPECT_EQ(order.order[k], k);
    }
}

// The parts of one split text are one stem with the numbers 1 to n, each once,
// in any order given; anything else is refused with the reason.
TEST(PartNames, TheOrderOfPartsComesFromTheirNamesOrNotAtAll) {
    const struct {
        std::vector<std::string> names;
        std::vector<std::size_t> order;
        const char* problem;
    } cases[] = {
        {{"bk1", "bk2", "bk3"}, {0, 1, 2}, ""},
        {{"bk3", "bk1", "bk2"}, {1, 2, 0}, ""}, // as a shell lists them
        {{"bk1", "bk3", "bk4"}, {}, "part 4 of \"bk\" is there, but only 3 parts"},
        {{"bk1", "bk2", "bk2"}, {}, "part 2 of \"bk\" is given twice"},
        {{"bk2", "bk3"}, {}, "part 3 of \"bk\" is there"},
        {{"bk1", "other2"}, {}, "\"other2\" is not a part of \"bk\""},
        {{"bk1", "bk"}, {}, "\"bk\" is not named as a part"},
        {{"bk01", "bk2"}, {}, "\"bk01\" is not named as a part"},
        {{"oneline1", "onelin10"}, {}, "\"onelin10\" is not a part of \"oneline\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.front() + "...");
        const auto got = drova::orderOfParts(c.names);
        EXPECT_EQ(got.order, c.order);
        EXPECT_NE(got.problem.find(c.problem), std::string::npos) << got.problem;
        EXPECT_EQ(got.problem.empty(), std::string(c.problem).empty());
    }
}

// Keep Both on the calculator: the first free name that fits, never one taken.
TEST(PartNames, AnotherNameIsFreeAndFits) {
    const struct {
        const char* name;
        std::vector<std::string> taken;
        const char* other;
    } cases[] = {
        {"notes", {"notes"}, "notes2"},
        {"notes", {"notes", "NOTES2", "notes3"}, "notes4"}, // the calculator's lower case
        {"longname", {"longname"}, "longnam2"},
        {"longname",
         {"longnam2", "longnam3", "longnam4", "longnam5", "longnam6", "longnam7", "longnam8",
          "longnam9"},
         "longna10"},
        {"y", {"y"}, "y_2"}, // y2 is the calculator's own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drova::otherName(c.name, c.taken), c.other);
    }
    std::vector<std::string> all;
    for (int n = 2; n <= 99; ++n)
        all.push_back("ab" + std::to_string(n));
    EXPECT_EQ(drova::otherName("ab", all), "");
}

} // namespace
