// What the command-line exporter must never do: write over its own input,
// let one output of a run replace another, read forever, or lose a line.
#include "CliRun.h"
#include "FullFilesystem.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using drova::test::cli;
using drova::test::CliRun;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;

// A run that must end on its own: a hang fails the test instead of blocking it.
CliRun boundedCli(const std::vector<std::string>& args) {
    // The arguments are captured by value, so the thread has its own copy for as long as it runs.
    auto run = std::async(std::launch::async, [args] { return cli(args); });
    if (run.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "drova-export did not end";
        // Returning would not help: the future of std::async waits in its destructor for the stuck
        // run. _Exit ends the process without running destructors.
        std::_Exit(1); // the run is stuck in a read; nothing else can end it
    }
    return run.get();
}

// One row of the table. setUp fills a fresh folder and returns the arguments for it, and check
// looks at the same folder after the run. Both are functions because the folder's path is not
// known until the test loop makes it.
struct HazardCase {
    const char* what;
    std::function<std::vector<std::string>(const TempDir&)> setUp; // the arguments
    int code;
    std::string words; // in stderr
    std::function<void(const TempDir&)> check;
};

const std::string kText = "Hi\r\nthere\r\n";

// The check for the rows whose input is a.txt: the bytes must be those that setUp wrote.
void keepsText(const TempDir& d) {
    EXPECT_EQ(readBytes(d.file("a.txt")), kText);
}

std::vector<HazardCase> hazardCases() {
    return {
        {"output named as the input, forced",
         [](const TempDir& d) {
             writeBytes(d.file("a.txt"), kText);
             return std::vector<std::string>{"--force", "-o", d.file("a.txt"), d.file("a.txt")};
         },
         1, "is one of the input files", keepsText},
        {"a calculator file exported onto itself by its default name",
         [](const TempDir& d) {
             // Without -o the output takes the input's name with .92t, which here is the input
             // itself.
             writeBytes(d.file("story.92t"), "calculator bytes");
             return std::vector<std::string>{"--force", d.file("story.92t")};
         },
         1, "is one of the input files",
         [](const TempDir& d) { EXPECT_EQ(readBytes(d.file("story.92t")), "calculator bytes"); }},
        {"output through a hard link to the input",
         [](const TempDir& d) {
             writeBytes(d.file("a.txt"), kText);
             // A hard link is a second name for the same file, so comparing paths would not show
             // that output and input are one.
             fs::create_hard_link(d.file("a.txt"), d.file("other.bin"));
             return std::vector<std::string>{"--force", "-o", d.file("other.bin"), d.file("a.txt")};
         },
         1, "is one of the input files", keepsText},
        {"output through a symlink to the input",
         [](const TempDir& d) {
             writeBytes(d.file("a.txt"), kText);
             // A relative target is resolved from the link's own folder, so this leads to the
             // a.txt beside it.
             fs::create_symlink("a.txt", d.path() / "link.92t");
             return std::vector<std::string>{"--force", "-o", d.file("link.92t"), d.file("a.txt")};
         },
         1, "is one of the input files", keepsText},
        {"--to-text onto its own input",
         [](const TempDir& d) {
             writeBytes(d.file("a.txt"), kText);
             // --to-text needs a real calculator file. An ordinary export makes a.92t, and its
             // bytes then replace a.txt, so the input has the name of a text but the content of an
             // export.
             cli({d.file("a.txt")});
             writeBytes(d.file("a.txt"), readBytes(d.file("a.92t")));
             return std::vector<std::string>{"--to-text", "--force", "-o", d.file("a.txt"),
                                             d.file("a.txt")};
         },
         1, "is one of the input files",
         [](const TempDir& d) {
             // The untouched a.92t still holds the bytes that a.txt must have kept.
             EXPECT_EQ(readBytes(d.file("a.txt")), readBytes(d.file("a.92t")));
         }},
        {"two inputs with one output, forced",
         [](const TempDir& d) {
             // Both inputs lead to a.92t by default. --force allows an older file to be replaced,
             // but not one that this same run has just written.
             writeBytes(d.file("a.txt"), "first");
             writeBytes(d.file("a.md"), "second");
             return std::vector<std::string>{"--force", d.file("a.txt"), d.file("a.md")};
         },
         1, "was written by this run already",
         [](const TempDir& d) {
             EXPECT_NE(readBytes(d.file("a.92t")).find("first"), std::string::npos)
                 << "the first export stays";
         }},
        {"a FIFO as input",
         [](const TempDir& d) {
             ::mkfifo(d.file("pipe.txt").c_str(), 0644);
             // Nothing writes to the FIFO, so opening it for reading in the usual way would block.
             // It has to be refused by its type first.
             return std::vector<std::string>{"-o", d.file("out.92t"), d.file("pipe.txt")};
         },
         1, "not a regular file",
         [](const TempDir& d) { EXPECT_FALSE(fs::exists(d.path() / "out.92t")); }},
        {"/dev/zero as input",
         [](const TempDir& d) {
             // This device gives bytes without end, so reading up to the end of the file would not
             // finish.
             return std::vector<std::string>{"-o", d.file("out.92t"), "/dev/zero"};
         },
         1, "not a regular file",
         [](const TempDir& d) { EXPECT_FALSE(fs::exists(d.path() / "out.92t")); }},
        {"a sparse 2 GiB file",
         [](const TempDir& d) {
             writeBytes(d.file("big.txt"), "text at the start\r\n");
             // Growing the file leaves a hole, so it takes next to no disk space while its size is
             // 2 * 2^30 = 2147483648 bytes, the number in the message.
             fs::resize_file(d.file("big.txt"), 2ull << 30);
             return std::vector<std::string>{d.file("big.txt")};
         },
         1, "2147483648 bytes, more than the 64 MiB",
         [](const TempDir& d) { EXPECT_FALSE(fs::exists(d.path() / "big.92t")); }},
        {"a text that stops fitting early in a large file",
         [](const TempDir& d) {
             std::string lines;
             // The text grows to just over 8 MiB, under the 64 MiB limit of the row above, so it
             // is refused for what fits in a variable. At 71 bytes a line, 65445 bytes are passed
             // within the first thousand lines.
             while (lines.size() < (8u << 20))
                 lines += std::string(70, 'w') + "\n";
             writeBytes(d.file("long.txt"), lines);
             return std::vector<std::string>{d.file("long.txt")};
         },
         1, "exceeds 65445 bytes",
         [](const TempDir& d) { EXPECT_FALSE(fs::exists(d.path() / "long.92t")); }},
        {"a folder as input",
         [](const TempDir& d) {
             // The folder has the name of a text file, so the name alone does not give it away.
             fs::create_directory(d.path() / "dir.txt");
             return std::vector<std::string>{d.file("dir.txt")};
         },
         1, "it is a folder", [](const TempDir&) {}},
    };
}

TEST(ExportCliHazards, RefusesWhatTheTableSaysAndChangesNothing) {
    for (const HazardCase& c : hazardCases()) {
        SCOPED_TRACE(c.what);
        // The rows reuse names such as a.txt, so each starts with an empty folder.
        TempDir dir;
        const auto args = c.setUp(dir);
        // The FIFO and /dev/zero rows could hang if the refusal broke, hence the run with a time
        // limit.
        const CliRun r = boundedCli(args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
        c.check(dir);
    }
}

TEST(ExportCliHazards, ShowsNamesFromAFileWithoutTheirControlCodes) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "Hi");
    ASSERT_EQ(cli({"-n", "a", dir.file("in.txt")}).code, 0);
    // A crafted name: escape, an OSC sequence and a tab. The name is not
    // in the checksum, so the file stays valid.
    std::string file = readBytes(dir.file("in.92t"));
    // The name field is 8 bytes long at offset 64. Seven bytes and a closing zero fill it exactly,
    // so nothing behind it moves. The length 7 is given to take the whole literal.
    file.replace(64, 8, std::string("a\x1b]0;\x09x", 7) + '\0');
    writeBytes(dir.file("in.92t"), file);
    const CliRun r = cli({"--to-text", "-o", dir.file("back.txt"), dir.file("in.92t")});
    EXPECT_EQ(r.code, 0) << r.err;
    // ESC is the calculator's up arrow; the tab is escaped.
    EXPECT_NE(r.out.find("main\\a\u2B06]0;\\x09x"), std::string::npos) << r.out;
    // The raw bytes are searched for as well, since the check above would pass with a second,
    // unescaped copy of the name in the output.
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.out.find('\t'), std::string::npos);
}

// text -> export -> --to-text -> export gives the same file, whatever the text
// ends with, and an empty text writes an empty file.
TEST(ExportCliHazards, ToTextKeepsEveryLineForTheWayBack) {
    // The texts differ in how they end: blank lines, no line break, a lone line break, nothing at
    // all, and a line of blanks.
    for (const std::string text : {"a\r\n\r\n", "a\r\n\r\n\r\n", "a\r\nb", "\r\n", "", "  \r\n"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        TempDir dir;
        writeBytes(dir.file("t.txt"), text);
        ASSERT_EQ(cli({"-o", dir.file("first.92t"), dir.file("t.txt")}).code, 0);
        ASSERT_EQ(cli({"--to-text", "-o", dir.file("back.txt"), dir.file("first.92t")}).code, 0);
        // The variable's name is stored in the file and would otherwise come from back.txt. With
        // -n t it is the one that t.txt gave the first export, so the files can be compared byte
        // for byte.
        ASSERT_EQ(cli({"-n", "t", "-o", dir.file("second.92t"), dir.file("back.txt")}).code, 0);
        EXPECT_EQ(readBytes(dir.file("first.92t")), readBytes(dir.file("second.92t")));
    }
}

TEST(ExportCliHazards, KeepsTheOldOutputOnAFullFileSystem) {
    drova::test::FullFilesystem disk;
    TempDir inputs;
    writeBytes(inputs.file("a.txt"), std::string(30000, 'x'));
    // This export goes to the other folder while there is room. It is the input of the --to-text
    // run below.
    ASSERT_EQ(cli({"-o", inputs.file("a.92t"), inputs.file("a.txt")}).code, 0);
    // Both old outputs must be in place before fill() takes the remaining space.
    writeBytes(disk.file("a.92t"), "old export");
    writeBytes(disk.file("a.txt"), "old text");
    disk.fill();
    // The result is kept in a variable so that it lives through the runs below.
    const auto full = disk.whileFull();
    // Both directions are tried, text to calculator file and back, each with --force over an old
    // file.
    for (const auto& args :
         {std::vector<std::string>{"--force", "-o", disk.file("a.92t"), inputs.file("a.txt")},
          std::vector<std::string>{"--to-text", "--force", "-o", disk.file("a.txt"),
                                   inputs.file("a.92t")}}) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(disk.reason()), std::string::npos) << r.err;
    }
    EXPECT_EQ(readBytes(disk.file("a.92t")), "old export");
    EXPECT_EQ(readBytes(disk.file("a.txt")), "old text");
    // The two old outputs are expected, and one more file when the disk is a mounted one. A
    // temporary file left by a failed run would raise the count.
    EXPECT_EQ(drova::test::filesIn(disk.folder()).size(), disk.mounted() ? 3u : 2u);
}

// A group's texts written to a full disk: none of them, the old files intact.
TEST(ExportCliHazards, AGroupsTextsOnAFullFileSystemAreAllOrNone) {
    drova::test::FullFilesystem disk;
    TempDir inputs;
    for (const char* name : {"one", "two", "three"})
        writeBytes(inputs.file(std::string(name) + ".txt"), std::string(2000, name[0]));
    // The group itself is written to the disk before it is filled, so that just the unpacking
    // meets the lack of space.
    ASSERT_EQ(cli({"--group", disk.file("all.92g"), inputs.file("one.txt"), inputs.file("two.txt"),
                   inputs.file("three.txt")})
                  .code,
              0);
    // Two of the three targets exist and the third does not, so the test sees both that old files
    // stay and that no new one appears.
    writeBytes(disk.file("one.txt"), "old one");
    writeBytes(disk.file("two.txt"), "old two");
    disk.fill();
    const auto full = disk.whileFull();
    // Without -o the texts go beside the group, under the names of its members.
    const CliRun r = cli({"--to-text", "--force", disk.file("all.92g")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(disk.reason()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was written"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(disk.file("one.txt")), "old one");
    EXPECT_EQ(readBytes(disk.file("two.txt")), "old two");
    EXPECT_FALSE(std::filesystem::exists(disk.file("three.txt")));
}

} // namespace
