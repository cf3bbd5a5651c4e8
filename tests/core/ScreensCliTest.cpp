// drova-export --screens: one PNG per calculator screen of a text.
#include "CliRun.h"
#include "TempDir.h"

#include "PngImage.h"

#include <functional>

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include "FullFilesystem.h"
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using drova::test::cli;
using drova::test::filesIn;
using drova::test::PngImage;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;

// Uses "\r\n" line ends, the last line included.
std::string lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Line " + std::to_string(i) + "\r\n";
    return text;
}

// Compares with the image's own first pixel, so no colour has to be known: a page of one colour
// throughout counts as blank.
bool blank(const PngImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

// The rightmost dark column in rows [top, bottom), or -1.
int rightmostInk(const PngImage& image, int top, int bottom) {
    // The background is taken from the bottom right pixel, so this works only for pages with no
    // ink in that corner.
    int right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(image.width() - 1, image.height() - 1))
                right = std::max(right, x);
    return right;
}

TEST(ScreensCli, ShowsSymbolsAtLineEndsAndTheSmallFontsWidths) {
    TempDir dir;
    // A line of two symbols (medium font, rows 0-7), ten "i" and ten "m" in
    // the small font (rows 8-13 and 14-19).
    writeBytes(dir.file("story.txt"), "\x16\x0F\r\n#1iiiiiiiiii#1\r\n#1mmmmmmmmmm#1\r\n");
    const auto r = cli({"--screens", dir.file("shots"), dir.file("story.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    const PngImage page(dir.file("shots/page-001.png"));
    ASSERT_FALSE(page.isNull());
    // The second symbol's cell starts at column 6, so ink there or further right shows that the
    // last character before the line end was not dropped.
    EXPECT_GE(rightmostInk(page, 0, 8), 6) << "both symbols drawn";
    const int iRow = rightmostInk(page, 8, 14);
    const int mRow = rightmostInk(page, 14, 20);
    EXPECT_GT(iRow, 0);
    // A small glyph's ink ends two columns before the next character. Ten "m" of width 6 end at 60
    // - 2 = 58, while ten "i" of at most 3 end at 28 or earlier, and twice 28 is still less than
    // 58.
    EXPECT_GT(mRow, 2 * iRow) << "ten m are far wider than ten i";
}

TEST(ScreensCli, OnePictureAScreenOfTheModelsSize) {
    const struct {
        std::vector<std::string> model;
        std::string text;
        int pages;
        std::pair<int, int> size;
    } cases[] = {
        {{}, lines(40), 3, {240, 128}},
        {{"--model", "v200"}, lines(40), 3, {240, 128}},
        {{"--model", "89"}, lines(40), 4, {160, 100}},
        {{}, "", 1, {240, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        // A new folder for each case, since pages left by an earlier run would be refused without
        // --force.
        TempDir dir;
        writeBytes(dir.file("story.txt"), c.text);
        std::vector<std::string> args = {"--screens", dir.file("shots")};
        args.insert(args.end(), c.model.begin(), c.model.end());
        args.push_back(dir.file("story.txt"));
        const auto r = cli(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const auto files = filesIn(dir.path() / "shots");
        // The exact number of files, so a surplus page fails as well as a missing one.
        ASSERT_EQ(files.size(), static_cast<std::size_t>(c.pages));
        for (int page = 1; page <= c.pages; ++page) {
            char name[32];
            // Page files count from 1 and are padded to three digits.
            std::snprintf(name, sizeof name, "page-%03d.png", page);
            const PngImage image(dir.file("shots/" + std::string(name)));
            ASSERT_FALSE(image.isNull()) << name;
            EXPECT_EQ(std::make_pair(image.width(), image.height()), c.size);
            // Only the empty text may give a blank page; with 40 lines even the last page has some
            // rows of text.
            EXPECT_EQ(blank(image), c.text.empty()) << name;
        }
        EXPECT_NE(
            r.out.find(std::to_string(c.pages) + (c.pages == 1 ? " screen of " : " screens of ")),
            std::string::npos)
            << r.out;
    }
}

TEST(ScreensCli, Utf8InputIsReadAsUtf8) {
    TempDir dir;
    writeBytes(dir.file("pi.txt"), "\xCF\x80"); // one character, pi
    // The same two bytes are read once as UTF-8, giving one character, and once as two characters
    // of one byte each. Separate folders keep the second run from meeting the first one's pages.
    ASSERT_EQ(cli({"--utf8", "--screens", dir.file("a"), dir.file("pi.txt")}).code, 0);
    ASSERT_EQ(cli({"--screens", dir.file("b"), dir.file("pi.txt")}).code, 0);
    const PngImage utf8(dir.file("a/page-001.png"));
    const PngImage bytes(dir.file("b/page-001.png"));
    EXPECT_NE(utf8, bytes) << "one glyph against two";
}

TEST(ScreensCli, ExitCodes) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "text");
    writeBytes(dir.file("other.txt"), "text");
    writeBytes(dir.file("afile"), "in the way");
    // The cases share one folder and depend on their order: the ones that fail must leave no page
    // in "s", so that the first good run gives 0, its repeat is refused, and the repeat with
    // --force gives 0 again.
    const struct {
        std::vector<std::string> args;
        // 2 stands for a wrong command line, 1 for a run that could not do its work, and 0 for
        // success.
        int code;
        std::string words;
    } cases[] = {
        {{"--screens"}, 2, "needs a value"},
        {{"--screens", dir.file("s"), dir.file("in.txt"), dir.file("other.txt")}, 2, "one input"},
        {{"--screens", dir.file("s"), "-n", "x", dir.file("in.txt")}, 2, "--screens takes no"},
        {{"--screens", dir.file("s"), "--to-text", dir.file("in.txt")}, 2, "--screens takes no"},
        {{"--screens", dir.file("s"), dir.file("missing.txt")}, 1, drova::test::notFoundMessage()},
        {{"--screens", dir.file("afile"), dir.file("in.txt")}, 1, "afile"},
        {{"--screens", dir.file("s"), dir.file("in.txt")}, 0, ""},
        {{"--screens", dir.file("s"), dir.file("in.txt")}, 1, "exists already"},
        {{"--screens", dir.file("s"), "--force", dir.file("in.txt")}, 0, ""},
    };
    for (const auto& c : cases) {
        const auto r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.words << "\n" << r.err;
        // An empty `words` is found in any text, so cases that succeed check only the exit code.
        EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    }
}

// The pictures go through the program's one way of replacing a file: what
// it refuses or cannot write keeps its old bytes, and nothing is left behind.
// Modes, limits, devices and mounts of POSIX systems.
#ifndef _WIN32
TEST(ScreensCli, PageFilesAreReplacedSafelyOrLeftAsTheyWere) {
    const struct {
        const char* what;
        std::function<void(const TempDir&)> prepare; // makes shots/page-001.png
        const char* words;                           // in stderr; empty when written
        std::function<void(const TempDir&)> check;
    } cases[] = {
        {"symlink",
         [](const TempDir& d) {
             // The link's target is relative to the folder "shots", where the link stands. The run
             // must write through the link: the link remains, and the file it names becomes the
             // PNG.
             fs::create_directory(d.path() / "kept");
             writeBytes(d.file("kept/p.png"), "old");
             fs::create_symlink("../kept/p.png", d.path() / "shots/page-001.png");
         },
         "",
         [](const TempDir& d) {
             EXPECT_TRUE(fs::is_symlink(d.path() / "shots/page-001.png")) << "the link stays";
             EXPECT_FALSE(PngImage(d.file("kept/p.png")).isNull());
         }},
        {"read-only file",
         [](const TempDir& d) {
             // The folder itself stays writable, so renaming a new file over this one would
             // succeed; the test demands that the file's own mode is respected.
             writeBytes(d.file("shots/page-001.png"), "old");
             ::chmod(d.file("shots/page-001.png").c_str(), 0444);
         },
         "Permission denied",
         [](const TempDir& d) { EXPECT_EQ(readBytes(d.file("shots/page-001.png")), "old"); }},
        {"FIFO", [](const TempDir& d) { ::mkfifo(d.file("shots/page-001.png").c_str(), 0644); },
         "it is a FIFO",
         [](const TempDir& d) {
             // Looks at the directory entry with lstat() instead of opening it, since opening a
             // FIFO for reading waits until something writes to it.
             struct stat st {};
             ASSERT_EQ(::lstat(d.file("shots/page-001.png").c_str(), &st), 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
         }},
        {"character device",
         [](const TempDir& d) {
             const std::string page = d.file("shots/page-001.png");
             // Only root can create a device node, and even then the system may refuse it. In
             // those cases a link to /dev/null takes its place.
             if (geteuid() != 0 || ::mknod(page.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                 fs::create_symlink("/dev/null", page); // the device behind a link
         },
         "it is a device",
         [](const TempDir& d) {
             // Follows a link, unlike lstat(), so the check holds for the node and for the link to
             // /dev/null alike.
             struct stat st {};
             ASSERT_EQ(::stat(d.file("shots/page-001.png").c_str(), &st), 0);
             EXPECT_TRUE(S_ISCHR(st.st_mode));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeBytes(dir.file("in.txt"), "A text");
        fs::create_directory(dir.path() / "shots");
        c.prepare(dir);
        const auto r = cli({"--screens", dir.file("shots"), "--force", dir.file("in.txt")});
        // An empty `words` marks the case in which the page is written; the others must fail with
        // 1.
        EXPECT_EQ(r.code, *c.words ? 1 : 0) << r.err;
        EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
        c.check(dir);
        // The one entry is the page put there by `prepare`, so a temporary file left by a failed
        // or finished write would raise the count.
        EXPECT_EQ(filesIn(dir.path() / "shots").size(), 1u) << "no temporary file left";
    }
}

TEST(ScreensCli, KeepsTheOldPagesOnAFullFileSystem) {
    drova::test::FullFilesystem disk;
    // The input lies outside the full file system, so that only writing the pages can fail. The
    // old page has to be written before the disk is filled.
    TempDir inputs;
    writeBytes(inputs.file("in.txt"), lines(40));
    writeBytes(disk.file("page-001.png"), "old page");
    disk.fill();
    const auto full = disk.whileFull();
    const auto r = cli({"--screens", disk.folder(), "--force", inputs.file("in.txt")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(disk.reason()), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(disk.file("page-001.png")), "old page");
    // The 40 lines make three pages, so a run that left page 2 or 3 behind would raise this count.
    EXPECT_EQ(filesIn(disk.folder()).size(), disk.mounted() ? 2u : 1u);
}

#endif

} // namespace
