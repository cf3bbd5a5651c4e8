// The one routine every write goes through, on real files of every kind.
#include "FullFilesystem.h"
#include "TempDir.h"

#include "core/files/ReplaceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using drova::replaceFile;
using drova::test::filesIn;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;

// Follows symlinks, as stat does, and returns the type bits along with the permissions, so callers
// mask with 07777 or use the S_IS macros. If stat fails, the test is marked failed and the result
// is 0 from the zeroed struct.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

struct TargetCase {
    const char* what;
    // Makes the target in the folder and answers the name to write to.
    std::function<std::string(const TempDir&)> make;
    // Empty: written. Otherwise words the error must hold.
    std::string refusal;
    // Checks the folder afterwards.
    std::function<void(const TempDir&)> check;
};

// Ends in CR LF, so a write that translated line breaks would show in the byte comparison.
const std::string kNew = "new bytes\r\n";

// Each row runs in a folder of its own: make prepares the target, replaceFile writes kNew to it,
// and check looks at what is left, after a refusal as well as after a success.
std::vector<TargetCase> targetCases() {
    return {
        {"regular file",
         [](const TempDir& d) {
             writeBytes(d.file("t.txt"), "old");
             ::chmod(d.file("t.txt").c_str(), 0640);
             return d.file("t.txt");
         },
         "",
         [](const TempDir& d) {
             EXPECT_EQ(readBytes(d.file("t.txt")), kNew);
             // The mode set before the write must survive it, although the bytes are new.
             EXPECT_EQ(modeOf(d.file("t.txt")) & 07777, 0640u);
         }},
        {"symlink",
         [](const TempDir& d) {
             fs::create_directory(d.path() / "real");
             writeBytes(d.file("real/t.txt"), "old");
             // The link's path is relative, so it is resolved from the folder that holds the link,
             // not from the working directory of the test.
             fs::create_symlink("real/t.txt", d.path() / "link.txt");
             return d.file("link.txt");
         },
         "",
         [](const TempDir& d) {
             EXPECT_TRUE(fs::is_symlink(d.path() / "link.txt")) << "the link stays";
             EXPECT_EQ(readBytes(d.file("real/t.txt")), kNew);
             // Looks in the folder of the real file, so a temporary file left beside it, rather
             // than beside the link, also fails the test.
             EXPECT_EQ(filesIn(d.path() / "real"), std::vector<std::string>{"t.txt"});
         }},
        {"dangling symlink",
         [](const TempDir& d) {
             // Nothing is called later.txt yet: the write has to create it through the link and
             // leave the link in place.
             fs::create_symlink("later.txt", d.path() / "link.txt");
             return d.file("link.txt");
         },
         "",
         [](const TempDir& d) {
             EXPECT_TRUE(fs::is_symlink(d.path() / "link.txt"));
             EXPECT_EQ(readBytes(d.file("later.txt")), kNew);
         }},
        {"private file 0600",
         [](const TempDir& d) {
             writeBytes(d.file("t.txt"), "old");
             ::chmod(d.file("t.txt").c_str(), 0600);
             return d.file("t.txt");
         },
         "", [](const TempDir& d) { EXPECT_EQ(modeOf(d.file("t.txt")) & 07777, 0600u); }},
        {"executable 0755",
         [](const TempDir& d) {
             writeBytes(d.file("t.sh"), "old");
             ::chmod(d.file("t.sh").c_str(), 0755);
             return d.file("t.sh");
         },
         "", [](const TempDir& d) { EXPECT_EQ(modeOf(d.file("t.sh")) & 07777, 0755u); }},
        {"read-only file 0444",
         [](const TempDir& d) {
             // Renaming over a file needs write permission on the folder only, so the refusal has
             // to come from the mode of the file itself.
             writeBytes(d.file("t.txt"), "old");
             ::chmod(d.file("t.txt").c_str(), 0444);
             return d.file("t.txt");
         },
         "Permission denied",
         [](const TempDir& d) {
             EXPECT_EQ(readBytes(d.file("t.txt")), "old");
             EXPECT_EQ(modeOf(d.file("t.txt")) & 07777, 0444u);
         }},
        {"character device",
         [](const TempDir& d) {
             // A device of our own where root may make one; /dev/null otherwise,
             // which nobody else may replace anyway.
             if (geteuid() == 0 &&
                 ::mknod(d.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
                 return d.file("null");
             // Wrapped in std::string because both returns must have one type for the lambda's
             // result to be deduced.
             return std::string("/dev/null");
         },
         "it is a device",
         [](const TempDir& d) {
             // Whether the folder holds "null" tells which device make chose, so the check looks
             // at the same one.
             const std::string dev = fs::exists(d.path() / "null") ? d.file("null") : "/dev/null";
             EXPECT_TRUE(S_ISCHR(modeOf(dev)));
         }},
        {"FIFO",
         [](const TempDir& d) {
             ::mkfifo(d.file("fifo").c_str(), 0644);
             return d.file("fifo");
         },
         "it is a FIFO", [](const TempDir& d) { EXPECT_TRUE(S_ISFIFO(modeOf(d.file("fifo")))); }},
        {"folder",
         [](const TempDir& d) {
             fs::create_directory(d.path() / "sub");
             return d.file("sub");
         },
         "it is a folder", [](const TempDir& d) { EXPECT_TRUE(fs::is_empty(d.path() / "sub")); }},
        {"250-character name",
         [](const TempDir& d) { return d.file(std::string(246, 'n') + ".txt"); }, "",
         [](const TempDir& d) {
             // 246 letters and ".txt" make 250 bytes, while Linux file systems commonly allow 255:
             // a temporary name more than 5 bytes longer than the target's would not fit.
             EXPECT_EQ(readBytes(d.file(std::string(246, 'n') + ".txt")), kNew);
         }},
        {"missing folder", [](const TempDir& d) { return d.file("gone/t.txt"); },
         "No such file or directory", [](const TempDir&) {}},
    };
}

// An empty result from replaceFile means success; otherwise it holds the message, which must quote
// the full target path and contain the words of the row.
TEST(ReplaceFile, TreatsEveryKindOfTargetAsTheTableSays) {
    for (const TargetCase& c : targetCases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string target = c.make(dir);
        const auto before = filesIn(dir.path());
        const auto error = replaceFile(target, kNew);
        if (c.refusal.empty()) {
            // The message is streamed only when the check fails, which is when error holds a value
            // to read.
            EXPECT_FALSE(error) << *error;
        } else {
            ASSERT_TRUE(error);
            EXPECT_NE(error->find("\"" + target + "\""), std::string::npos) << *error;
            EXPECT_NE(error->find(c.refusal), std::string::npos) << *error;
        }
        c.check(dir);
        // A trailing "~" is what marks a leftover here, so a temporary file named in another way
        // would pass unnoticed.
        for (const auto& name : filesIn(dir.path()))
            EXPECT_NE(name.back(), '~') << "left behind: " << name;
    }
}

TEST(ReplaceFile, GivesANewFileTheModeAskedForUnderTheUmask) {
    TempDir dir;
    // The umask of the process still applies here; 0600 comes out whole as long as that mask
    // leaves the owner's bits alone.
    ASSERT_FALSE(replaceFile(dir.file("private"), "x", {0600}));
    EXPECT_EQ(modeOf(dir.file("private")) & 07777, 0600u);
    // The umask belongs to the whole process, so it is set to a known value: under 022 the default
    // mode must come out as 0644 on any machine.
    const mode_t mask = ::umask(022);
    ASSERT_FALSE(replaceFile(dir.file("plain"), ""));
    ::umask(mask);
    EXPECT_EQ(modeOf(dir.file("plain")) & 07777, 0644u);
    EXPECT_EQ(readBytes(dir.file("plain")), "");
}

TEST(ReplaceFile, KeepsTheOldBytesOnAFullFileSystem) {
    drova::test::FullFilesystem disk;
    const std::string target = disk.file("story.txt");
    // Written before the disk is filled. Its 12 bytes also fit under the 16-byte file size limit
    // that stands in where no tmpfs is mounted.
    writeBytes(target, "the old text");
    disk.fill();
    std::optional<std::string> error;
    {
        // The guard lives for this block only, so the checks below run after it is gone.
        const auto full = disk.whileFull();
        error = replaceFile(target, std::string(20000, 'x'));
    }
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(disk.reason()), std::string::npos) << *error;
    EXPECT_EQ(readBytes(target), "the old text");
    auto names = filesIn(disk.folder());
    // Folder listings come in no fixed order. The expected list is not sorted, so its names must
    // be written in sorted order.
    std::sort(names.begin(), names.end());
    // The filler file exists only on the mounted disk; the size limit needs none.
    auto expected =
        disk.mounted() ? std::vector<std::string>{drova::test::FullFilesystem::kFiller, "story.txt"}
                       : std::vector<std::string>{"story.txt"};
    EXPECT_EQ(names, expected);
}

} // namespace

// Several files as one: when the disk fills while the last is written, none of
// the new names appears and the old files keep their bytes.
TEST(ReplaceFiles, WritesAllOrNoneOnAFullFileSystem) {
    drova::test::FullFilesystem disk;
    writeBytes(disk.file("part2.92t"), "old part 2");
    // On the 256 KiB tmpfs the third file no longer fits; under the file size
    // limit (16 bytes) only the first does.
    const std::string small(10, 'a'), big(120 * 1024, 'b');
    std::optional<std::string> error;
    {
        // No guard on the tmpfs, where the sizes alone cause the failure: two files of 120 KiB fit
        // in 256 KiB, three need 360. Otherwise the limit stops part2 after the 10 bytes of part1
        // went through. Either way a new file has been written before the error.
        const auto full = disk.mounted() ? std::optional<drova::test::FullFilesystem::Full>()
                                         : std::optional(disk.whileFull());
        error = drova::replaceFiles({{disk.file("part1.92t"), disk.mounted() ? big : small},
                                     {disk.file("part2.92t"), big},
                                     {disk.file("part3.92t"), big}});
    }
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(disk.reason()), std::string::npos) << *error;
    EXPECT_EQ(readBytes(disk.file("part2.92t")), "old part 2");
    // The folder was not filled by fill(), so the old file must be the only name: neither part1
    // nor a temporary file may remain.
    EXPECT_EQ(filesIn(disk.folder()), std::vector<std::string>{"part2.92t"});

    // The same folder takes a smaller set afterwards, one name new and one replaced, so the failed
    // call left nothing in the way.
    ASSERT_FALSE(
        drova::replaceFiles({{disk.file("part1.92t"), "one"}, {disk.file("part2.92t"), "two"}}));
    EXPECT_EQ(readBytes(disk.file("part1.92t")), "one");
    EXPECT_EQ(readBytes(disk.file("part2.92t")), "two");
}

// A file given in pieces, more than one system call takes and some empty, is
// their bytes one after another; when the disk fills partway through a piece,
// the file fails whole and the old one stays.
TEST(ReplaceFiles, WritesAFileGivenInPiecesWholeOrNotAtAll) {
    TempDir dir;
    std::vector<std::string> kept;
    // Lengths run from 0 to 6, so one piece in seven is empty, and the letters cycle so that
    // swapped or lost pieces change the result. The 3000 pieces hold 8994 bytes and exceed the
    // 1024 buffers Linux takes in one gathered write.
    for (int i = 0; i < 3000; ++i)
        kept.push_back(
            std::string(static_cast<std::size_t>(i % 7), static_cast<char>('a' + i % 26)));
    // The views point into the strings of kept, so they are made only once it has stopped growing;
    // a reallocation would leave them dangling.
    const std::vector<std::string_view> pieces(kept.begin(), kept.end());
    std::string whole;
    for (const std::string& piece : kept)
        whole += piece;
    ASSERT_FALSE(drova::replaceFiles({{dir.file("many.92g"), pieces}}));
    EXPECT_EQ(readBytes(dir.file("many.92g")), whole);

    drova::test::FullFilesystem disk;
    writeBytes(disk.file("book.92g"), "old group");
    const std::string chunk(100 * 1024, 'c'); // three are more than the 256 KiB tmpfs holds
    std::optional<std::string> error;
    {
        const auto full = disk.mounted() ? std::optional<drova::test::FullFilesystem::Full>()
                                         : std::optional(disk.whileFull());
        // Under the 16-byte limit the write stops 12 bytes into the first chunk; on the tmpfs it
        // stops within the third, after 200 KiB. So some bytes have been taken before the failure
        // in both cases.
        error = drova::replaceFiles(
            {{disk.file("book.92g"), std::vector<std::string_view>{"head", chunk, chunk, chunk}}});
    }
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(disk.reason()), std::string::npos) << *error;
    EXPECT_EQ(readBytes(disk.file("book.92g")), "old group");
    EXPECT_EQ(filesIn(disk.folder()), std::vector<std::string>{"book.92g"});
}

// Several files as one, when one target cannot take the bytes (read-only, a
// device): nothing is written, the other old file included; a symlinked
// target is followed as for one file.
TEST(ReplaceFiles, OneTargetRefusedWritesNone) {
    TempDir dir;
    writeBytes(dir.file("part1.92t"), "old 1");
    writeBytes(dir.file("locked.92t"), "old 2");
    ::chmod(dir.file("locked.92t").c_str(), 0444);
    for (const std::string& bad : {dir.file("locked.92t"), std::string("/dev/null")}) {
        SCOPED_TRACE(bad);
        // The good target comes first in the list, so writing the files one by one in place would
        // already have changed part1 when the second is refused.
        EXPECT_TRUE(drova::replaceFiles({{dir.file("part1.92t"), "new 1"}, {bad, "new 2"}}));
        EXPECT_EQ(readBytes(dir.file("part1.92t")), "old 1");
        EXPECT_EQ(readBytes(dir.file("locked.92t")), "old 2");
        EXPECT_EQ(filesIn(dir.path()).size(), 2u) << "no temporary file left";
    }
    std::filesystem::create_directory(dir.file("real"));
    writeBytes(dir.file("real/part2.92t"), "old");
    std::filesystem::create_symlink("real/part2.92t", dir.file("link.92t"));
    // The earlier refusals must not keep part1 from being replaced now that both targets can be
    // written.
    ASSERT_FALSE(
        drova::replaceFiles({{dir.file("part1.92t"), "new 1"}, {dir.file("link.92t"), "new 2"}}));
    EXPECT_EQ(readBytes(dir.file("real/part2.92t")), "new 2");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.92t")));
    EXPECT_EQ(readBytes(dir.file("part1.92t")), "new 1");
}
