/*
 * Writes text variables to real files in temporary folders and compares the bytes with the
 * expected layout, then checks that refused or failed writes leave the disk as it was. Most layout
 * tests go through exportBytes and look at slices: the header up to offset 86, then the length,
 * data and checksum. The failure tests rely on POSIX permissions and process limits and are left
 * out on Windows. The last test stands apart and compares byteSum with a plain loop.
 */
#include "Bytes.h"
#include "TempDir.h"

#include "core/document/MemorySurface.h"
#include "core/varfile/CalcLines.h"
#include "core/varfile/TextVariableImage.h"
#include "core/varfile/WriteTextVariable.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using drova::MemorySurface;
using drova::writeTextVariable;
using drova::test::hex;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::toHex;

// Uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value. The
// bytes are read before the TempDir goes out of scope.
std::string exportBytes(const std::string& text, const std::string& name = "story") {
    TempDir dir;
    const auto target = dir.file("out.92t");
    const auto result = writeTextVariable(target, name, MemorySurface(text));
    EXPECT_TRUE(result) << result.message;
    return readBytes(target);
}

TEST(WriteTextVariable, LaysOutTheFixedHeader) {
    const std::string file = exportBytes("Hi");
    // The lengths 18 and 6 are given because the literals contain zero bytes; without them the
    // string would end at the first one. The parts add up to 18 + 40 + 6 = 64 bytes.
    const std::string header = std::string("**TI92**\x01\x00main\0\0\0\0", 18) +
                               "Radirizori Varov Uderiv Text For Drova  " +
                               std::string("\x01\x00\x52\x00\x00\x00", 6);
    EXPECT_EQ(file.substr(0, 64), header);
    // The name padded to 8 bytes, the type 0B at 72, and at 76 the file size, low byte first: 0x61
    // is 97, which is 86 + 2 for the length + 7 of data + 2 for the checksum.
    EXPECT_EQ(toHex(file.substr(64, 22)),
              "73 74 6F 72 79 00 00 00 0B 00 00 00 61 00 00 00 A5 5A 00 00 00 00");
}

// From offset 86 on: N big-endian, the text data and the checksum.
TEST(WriteTextVariable, WritesTextDataAndChecksumByteForByte) {
    // The checksum adds the two length bytes and the data and is stored low byte first. For "Hi":
    // 07 + 0E + 20 + 48 + 69 + E0 = 0x1C6, written C6 01. Bytes count as unsigned, so 80 and FF
    // add 128 and 255. Only blanks are trimmed: codes such as 16 or 1A at the ends of a line are
    // symbols and stay.
    const struct {
        const char* what;
        std::string text;
        std::string tail;
    } cases[] = {
        {"one line", "Hi", "00 07 00 0E 20 48 69 00 E0 C6 01"},
        {"empty middle line", "a\n\nb", "00 0B 00 0E 20 61 0D 20 0D 20 62 00 E0 36 02"},
        {"empty text", "", "00 03 00 00 E0 E3 00"},
        {"final line break ignored", "Hi\r\n", "00 07 00 0E 20 48 69 00 E0 C6 01"},
        {"blanks trimmed, blank line empty", "  Hi \t\r\n \t \n\tb ",
         "00 0C 00 0E 20 48 69 0D 20 0D 20 62 00 E0 87 02"},
        {"symbols at the ends kept", "\x16 a\x0F\n\t\x1A",
         "00 0C 00 0E 20 16 20 61 0F 0D 20 1A 00 E0 07 02"},
        {"high bytes unchanged", "\x80\xFF", "00 07 00 0E 20 80 FF 00 E0 94 02"},
    };
    for (const auto& c : cases) {
        const std::string file = exportBytes(c.text);
        const std::string tail = hex(c.tail);
        EXPECT_EQ(file.size(), 86 + tail.size()) << c.what;
        EXPECT_EQ(toHex(file.substr(86)), toHex(tail)) << c.what;
    }
}

// The name field is 8 bytes with the type 0B right behind it, so a name of eight letters fills it
// with no closing zero. Letter case is kept.
TEST(WriteTextVariable, PadsOrFillsTheVariableName) {
    const struct {
        std::string name;
        std::string bytes;
    } cases[] = {
        {"abcdefgh", "61 62 63 64 65 66 67 68 0B"},
        {"AbC", "41 62 43 00 00 00 00 00 0B"},
        {"", "00 00 00 00 00 00 00 00 0B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toHex(exportBytes("x", c.name).substr(64, 9)), c.bytes) << c.name;
}

TEST(WriteTextVariable, ExportsALongLineWhole) {
    const std::string line(5000, 'q');
    const std::string file = exportBytes("a\n" + line + "\nb");
    // 90 bytes reach up to the first line: 86, the length and two data bytes. Each line then takes
    // its text plus a mark and a CR. The last line has no CR, so the end mark and checksum, 4
    // bytes, count as 3.
    ASSERT_EQ(file.size(), 90u + 3 + (1 + 2) + (5000 + 2) + (1 + 2));
    // The mark before the line and the CR and next mark after it show that the line was not split.
    EXPECT_NE(file.find(" " + line + "\r "), std::string::npos);
}

// 654 lines of 98 characters and one of 40 give exactly the largest data size.
std::string textWithData(std::size_t extra) {
    std::string text;
    // A line of 98 characters takes 100 data bytes, since its CR LF becomes a single CR and a mark
    // is added. So 654 * 100 + 41 for the last line + 4 for the start and end gives 65445.
    for (int i = 0; i < 654; ++i)
        text += std::string(98, 'a' + i % 26) + "\r\n";
    return text + std::string(40 + extra, 'z');
}

TEST(WriteTextVariable, TakesTheLargestTextAndRefusesOneByteMore) {
    TempDir dir;
    const auto target = dir.file("max.92t");
    ASSERT_TRUE(writeTextVariable(target, "max", MemorySurface(textWithData(0))));
    const std::string file = readBytes(target);
    // 86 + 2 + 65445 + 2 = 65535. The size at 76 then reads FF FF, and the length at 86, high byte
    // first, reads FF A5, which is 65445.
    ASSERT_EQ(file.size(), 65535u);
    EXPECT_EQ(toHex(file.substr(76, 2)), "FF FF");
    EXPECT_EQ(toHex(file.substr(86, 2)), "FF A5");

    const auto tooLarge = dir.file("over.92t");
    const auto result = writeTextVariable(tooLarge, "over", MemorySurface(textWithData(1)));
    EXPECT_EQ(result.status, drova::WriteResult::Status::TextTooLarge);
    // The message must give both the size asked for and the limit.
    EXPECT_NE(result.message.find("65446"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("65445"), std::string::npos) << result.message;
    EXPECT_FALSE(std::filesystem::exists(tooLarge));
}

TEST(WriteTextVariable, ReplacesAnExistingFile) {
    TempDir dir;
    const auto target = dir.file("story.92t");
    // The old file is longer than the new one's 97 bytes, so any old bytes left at the end would
    // show in the size.
    drova::test::writeBytes(target, std::string(500, 'o'));
    ASSERT_TRUE(writeTextVariable(target, "story", MemorySurface("Hi")));
    EXPECT_EQ(readBytes(target).size(), 97u);
    EXPECT_EQ(drova::test::filesIn(dir.path()).size(), 1u) << "no temporary file left";
}

// Modes, limits, devices and mounts of POSIX systems.
#ifndef _WIN32
TEST(WriteTextVariableFailure, ReportsAFolderThatCannotBeWritten) {
    TempDir dir;
    const std::string missingFolder = dir.file("no-such-folder/story.92t");
    // Root may write anywhere that permissions guard, but not into /proc.
    const std::string readOnly = geteuid() == 0 ? "/proc/drova-test.92t" : [&] {
        std::filesystem::create_directory(dir.path() / "ro");
        std::filesystem::permissions(dir.path() / "ro", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
        return dir.file("ro/story.92t");
    }();
    for (const auto& target : {missingFolder, readOnly}) {
        const auto result = writeTextVariable(target, "story", MemorySurface("Hi"));
        EXPECT_EQ(result.status, drova::WriteResult::Status::WriteFailed) << target;
        EXPECT_NE(result.message.find(target), std::string::npos) << result.message;
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

// A real failed write: the process may not grow files beyond a few bytes, as on
// a full disk. The old target must survive and no partial file may remain.
TEST(WriteTextVariableFailure, KeepsTheOldFileWhenTheWriteFails) {
    TempDir dir;
    const auto target = dir.file("story.92t");
    const std::string old = "the old export";
    drova::test::writeBytes(target, old);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. When it is ignored, a write past the limit returns an
    // error instead, which is the path under test.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down; with the hard limit untouched, the process may raise it again
    // afterwards.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto result = writeTextVariable(target, "story", MemorySurface(std::string(3000, 'x')));
    // Restored before any check, because the limit holds for the whole process, later tests and
    // their output included. The signal handling comes back second, so that SIGXFSZ stays ignored
    // while the limit is low.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result.status, drova::WriteResult::Status::WriteFailed);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(drova::test::filesIn(dir.path()), std::vector<std::string>{"story.92t"});
}

#endif

} // namespace

// The checksum's byte sum takes many bytes at a time: every length, offset and
// high byte must add up as one at a time does.
TEST(Checksum, SumsEveryByteWhateverItsLengthAndPlace) {
    std::string bytes(1 << 20, '\xFF');
    // 37 is odd, so i * 37 % 128 takes each value from 0 to 127 once in every 128 bytes, and
    // neighbours differ: i = 4 gives 148 % 128 = 20, the byte 0x94. The longest slice below ends
    // at byte 85, well within these 300.
    for (std::size_t i = 0; i < 300; ++i)
        bytes[i] = static_cast<char>(0x80 + i * 37 % 128);
    const auto plainSum = [](std::string_view b) {
        std::uint64_t sum = 0;
        for (const unsigned char c : b)
            sum += c;
        return sum;
    };
    for (std::size_t offset = 0; offset < 17; ++offset)
        for (std::size_t length = 0; length < 70; ++length) {
            // A slice of the view, not a copied string, so that the offset really shifts where the
            // bytes lie in memory.
            const std::string_view b = std::string_view(bytes).substr(offset, length);
            ASSERT_EQ(drova::byteSum(b), plainSum(b)) << offset << "+" << length;
        }
    EXPECT_EQ(drova::byteSum(bytes), plainSum(bytes));
}
