// drova-export and the calculator's characters: UTF-8 inputs and outputs,
// and the warning when an input looks like UTF-8.
#include "Bytes.h"
#include "CliRun.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

using drova::test::cli;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;

// The text data of an export: from offset 88, before the end mark and checksum.
std::string dataOf(const std::string& file) {
    // Needs a file of at least 92 bytes: 88 before the data and 4 after it. A file of 97 bytes
    // gives 5 bytes of data, the first two of them the 00 0E that callers skip.
    return file.substr(88, file.size() - 88 - 4);
}

TEST(CalcTextCli, Utf8InputsAsTheTableSays) {
    const struct {
        const char* what;
        std::string input;
        int code;
        std::string data;  // text data bytes after 00 0E, when written
        std::string words; // in stderr
    } cases[] = {
        {"naive pi", "na\u00efve \u03c0", 0, " na\xEFve \x8C", ""},
        {"maths", "\u03c0\u2264\u222b", 0, " \x8C\x9C\xBD", ""},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "caf\u00e9",
         0, " caf\xE9", ""},
        {"x-bar", "x\u0305", 0, " \x9A", ""},
        {"no code", "ok\r\nthe \u20ac", 1, "",
         "U+20AC (\u20ac) on line 2, column 5 has no calculator code"},
        {"not UTF-8", "caf\xE9", 1, "", "is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that an in.92t from an earlier one cannot upset the check
        // that a failed run writes no file.
        TempDir dir;
        writeBytes(dir.file("in.txt"), c.input);
        const auto r = cli({"--utf8", dir.file("in.txt")});
        EXPECT_EQ(r.code, c.code) << r.err;
        if (c.code == 0)
            EXPECT_EQ(dataOf(readBytes(dir.file("in.92t"))).substr(2), c.data);
        else
            EXPECT_FALSE(std::filesystem::exists(dir.file("in.92t")));
        EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    }
}

// The same word in three encodings: C3 A9 is a valid UTF-8 sequence and brings the warning, a lone
// E9 is not valid UTF-8, and plain ASCII reads the same either way. The warning changes nothing in
// the export: the code stays 0 and C3 A9 goes into the file as two characters.
TEST(CalcTextCli, WarnsWhenAnInputLooksLikeUtf8) {
    TempDir dir;
    writeBytes(dir.file("utf8.txt"), "caf\u00e9");
    writeBytes(dir.file("latin.txt"), "caf\xE9");
    writeBytes(dir.file("ascii.txt"), "cafe");
    const auto r = cli({dir.file("utf8.txt"), dir.file("latin.txt"), dir.file("ascii.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("utf8.txt: warning: this looks like UTF-8 text"), std::string::npos);
    EXPECT_NE(r.err.find("--utf8"), std::string::npos);
    // File names stand in the messages, so a name that is absent means nothing was said about that
    // file.
    EXPECT_EQ(r.err.find("latin.txt"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("ascii.txt"), std::string::npos) << r.err;
    EXPECT_NE(readBytes(dir.file("utf8.92t")).find("caf\xC3\xA9"), std::string::npos)
        << "the bytes as they are";
}

// One export is read back twice. With --utf8 the bytes 8C, A8 and 9A become pi, the root sign and
// x with U+0305; without it the original bytes return unchanged. The CR LF survives both ways.
TEST(CalcTextCli, ToTextWritesUtf8OnRequest) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "\x8C\xA8x \x9A\r\nt\xE9");
    ASSERT_EQ(cli({dir.file("in.txt")}).code, 0);
    ASSERT_EQ(cli({"--to-text", "--utf8", "-o", dir.file("u.txt"), dir.file("in.92t")}).code, 0);
    EXPECT_EQ(readBytes(dir.file("u.txt")), "\u03c0\u221ax x\u0305\r\nt\u00e9");
    ASSERT_EQ(cli({"--to-text", "-o", dir.file("b.txt"), dir.file("in.92t")}).code, 0);
    EXPECT_EQ(readBytes(dir.file("b.txt")), "\x8C\xA8x \x9A\r\nt\xE9");
}

TEST(CalcTextCli, NamesGoThroughTheTable) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "Hi");
    ASSERT_EQ(cli({"-n", "caf\u00e9", dir.file("in.txt")}).code, 0);
    // The accented letter takes two bytes on the command line but one, E9, in the name field at
    // offset 64.
    EXPECT_EQ(drova::test::toHex(readBytes(dir.file("in.92t")).substr(64, 4)), "63 61 66 E9");
    // The limit of 8 counts characters after conversion, so seven letters and an accented one
    // still fit. --force is needed because in.92t exists from the export above.
    ASSERT_EQ(cli({"--force", "-n", "abcdefg\u00e9", dir.file("in.txt")}).code, 0)
        << "8 characters, 9 bytes of UTF-8";
    // A character without a calculator code makes the name itself unusable, so the run ends with
    // code 2 instead of a warning.
    const auto euro = cli({"--force", "-n", "\u20acuro", dir.file("in.txt")});
    EXPECT_EQ(euro.code, 2);
    EXPECT_NE(euro.err.find("\"\u20ac\" (U+20AC), which is not a calculator character"),
              std::string::npos)
        << euro.err;
}

} // namespace
