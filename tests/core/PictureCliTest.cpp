// drova-export picture and to-image: an image to the calculator's picture
// and back, the bad ones said and nothing written.
#include "CalcFileFixtures.h"
#include "CliRun.h"
#ifndef _WIN32
#include "FullFilesystem.h"
#endif
#include "PngImage.h"
#include "TempDir.h"

#include "core/screen/CalcPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

using drova::test::cli;
using drova::test::groupEntries;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;
namespace fs = std::filesystem;

// A black disc on white, as a PNG of the size.
std::string disc(int width, int height) {
    // The radius is a third of the height, whatever the width: 133 for 800 x 400, centred on (400,
    // 200). The corners therefore stay white in the sizes used here. Each pixel is a grey and an
    // alpha, and the alpha of 255 makes the white real white and not transparency.
    return drova::test::greyPng(width, height, [&](int x, int y) {
        const int dx = x - width / 2, dy = y - height / 2;
        const bool inside = dx * dx + dy * dy < (height / 3) * (height / 3);
        return std::pair<unsigned char, unsigned char>(inside ? 0 : 255, 255);
    });
}

// A failed read is noted with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The caller then gets an empty bitmap in place of the picture and goes on.
drova::ScreenBitmap pictureIn(const std::string& file) {
    const auto read = drova::readCalcPicture(readBytes(file));
    EXPECT_TRUE(read.picture) << read.error;
    return read.picture.value_or(drova::ScreenBitmap());
}

TEST(PictureCli, AnImageBecomesEachModelsPictureAndComesBack) {
    TempDir dir;
    writeBytes(dir.file("Sun Logo.png"), disc(800, 400));
    // The image is twice as wide as high. The TI-92's 240 x 128 gives 240 x 120, as the width is
    // reached first, and the TI-89's screen gives 160 x 80. A width of 100 gives a height of 50,
    // and a height of 64 a width of 128. The model also picks the extension, while the image's
    // name is kept.
    const struct {
        std::vector<std::string> options;
        const char* file;
        int width, height;
    } cases[] = {
        {{}, "Sun Logo.92i", 240, 120},
        {{"-m", "89"}, "Sun Logo.89i", 160, 80},
        {{"-m", "v200", "--width", "100", "--threshold"}, "Sun Logo.v2i", 100, 50},
        {{"-m", "92p", "--height", "64", "--threshold", "200", "--invert"},
         "Sun Logo.9xi",
         128,
         64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The options go before the image, so in the third case --threshold stands right before
        // the path and must not take it for its number. In the fourth it is followed by 200 and
        // has to take that.
        std::vector<std::string> args = {"picture"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(dir.file("Sun Logo.png"));
        const auto run = cli(args);
        ASSERT_EQ(run.code, 0) << run.err;
        const drova::ScreenBitmap picture = pictureIn(dir.file(c.file));
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        // The name stored in the file is the image's in lower case without its space: seven
        // letters and a NUL, which the length 8 keeps in the expected string.
        EXPECT_EQ(readBytes(dir.file(c.file)).substr(0x40, 8), std::string("sunlogo\0", 8))
            << "named as a text would be";
        // The middle is the disc (dark, or light inverted), a corner paper.
        const bool inverted = !c.options.empty() && c.options.back() == "--invert";
        EXPECT_EQ(picture.dark(c.width / 2, c.height / 2), !inverted);
        EXPECT_EQ(picture.dark(0, 0), inverted);
    }
    // And back as a PNG of the same pixels.
    ASSERT_EQ(cli({"to-image", "-o", dir.file("back.png"), dir.file("Sun Logo.89i")}).code, 0);
    // The three letters come after the first byte of a PNG's signature.
    EXPECT_EQ(readBytes(dir.file("back.png")).substr(1, 3), "PNG");
    // The picture is 160 x 80, which fits the TI-89's screen unscaled, and its dots are pure black
    // or white, so a threshold gives every bit back. Here --threshold comes last, with nothing
    // after it.
    EXPECT_EQ(cli({"picture", "-m", "89", "-o", dir.file("again.89i"), dir.file("back.png"),
                   "--threshold"})
                  .code,
              0);
    // The bitmaps are compared and not the files, because the name stored in each follows its
    // image: "sunlogo" in one, that of back.png in the other.
    EXPECT_EQ(pictureIn(dir.file("again.89i")), pictureIn(dir.file("Sun Logo.89i")));
}

TEST(PictureCli, BadImagesAndBadUsageSayWhyAndWriteNothing) {
    TempDir dir;
    writeBytes(dir.file("empty.png"), "");
    writeBytes(dir.file("text.png"), "no image here");
    const std::string good = disc(60, 40);
    writeBytes(dir.file("cut.png"), good.substr(0, good.size() / 2));
    fs::create_directory(dir.file("folder.png"));
#ifndef _WIN32
    // Opening a FIFO that nobody writes to normally blocks, so a command that simply opened it
    // would hang the test. It has to be refused with its name instead.
    ASSERT_EQ(mkfifo(dir.file("fifo.png").c_str(), 0600), 0);
#else
    writeBytes(dir.file("fifo.png"), ""); // no FIFO there: an empty file in its place
#endif
    // Code 1 is for an input that cannot be used, 2 for a wrong command line. The wrong command
    // lines name cut.png, which would give 1 if it were read, so the 2 shows that the options are
    // judged first.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"picture", dir.file("empty.png")}, 1, "empty.png: it is empty"},
        {{"picture", dir.file("text.png")}, 1, "no PNG, JPEG, GIF or BMP"},
        {{"picture", dir.file("cut.png")}, 1, "cannot be decoded"},
        {{"picture", dir.file("folder.png")}, 1, "folder.png"},
        {{"picture", dir.file("fifo.png")}, 1, "fifo.png"},
        {{"picture", "--width", "10", "--height", "10", dir.file("cut.png")}, 2, "not both"},
        {{"--width", "10", dir.file("cut.png")}, 2, "go with picture"},
        {{"picture", "--threshold", "300", dir.file("cut.png")}, 2, "from 0 to 255"},
        {{"picture", "--split", dir.file("cut.png")}, 2, "picture makes picture files"},
        {{"to-image", dir.file("text.png")}, 1, "not a calculator file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const auto run = cli(c.args);
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // The five are the inputs made above: three files, the folder and the FIFO. A sixth would be
    // something a failed command left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 5)
        << "nothing written";
}

// A text and the pictures its tags name travel together: an image named
// after the picture is made the model's picture, once, in the tag's folder,
// and the screens show it as the calculator will.
TEST(PictureCli, ATextsPicturesGoInItsGroup) {
    TempDir dir;
    // "logo" and "main\logo" are one picture, since main is the folder the text itself goes in.
    // "art\Map" has to find MAP.PNG whatever the case of the letters. "missing" has no image and
    // must not make the command fail.
    writeBytes(dir.file("story.txt"), "&Plogo Once upon a time\r\n&Pmain\\logo again\r\n"
                                      "&Part\\Map here\r\n&Pmissing not there");
    writeBytes(dir.file("logo.png"), disc(300, 200));
    writeBytes(dir.file("MAP.PNG"), disc(80, 80));
    const auto run = cli({"--group", dir.file("all.89g"), "-m", "89", dir.file("story.txt")});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto entries = groupEntries(readBytes(dir.file("all.89g")));
    // The order counts too: each folder has an entry of its own before what it holds, so story and
    // logo belong to main, and map to art. The second tag for logo adds no entry.
    const std::vector<std::pair<std::string, int>> expected = {
        {"main", 0x1F}, {"story", 0x0B}, {"logo", 0x10}, {"art", 0x1F}, {"map", 0x10}};
    EXPECT_EQ(entries, expected);
    EXPECT_NE(run.out.find("main\\logo -> "), std::string::npos) << run.out;
    // Split into a group, the same pictures.
    ASSERT_EQ(
        cli({"--split", "--group", dir.file("parts.89g"), "-m", "89", dir.file("story.txt")}).code,
        0);
    EXPECT_EQ(groupEntries(readBytes(dir.file("parts.89g"))).size(), 5u);
    // The screen shows the image as the picture, not as a missing one.
    ASSERT_EQ(cli({"--screens", dir.file("with"), "-m", "89", dir.file("story.txt")}).code, 0);
    // The same command runs again with only this image gone, into another folder so that the first
    // pages stay to be compared. Any difference on page 1 comes from the logo.
    fs::remove(dir.file("logo.png"));
    ASSERT_EQ(cli({"--screens", dir.file("without"), "-m", "89", dir.file("story.txt")}).code, 0);
    EXPECT_NE(readBytes(dir.file("with/page-001.png")),
              readBytes(dir.file("without/page-001.png")));
}

#ifndef _WIN32
// A picture and a PNG are written as every file is: on a full disk, over a
// read-only file or a device, nothing changes; through a symlink, its
// target is replaced and the link stays.
TEST(PictureCli, PicturesAreWrittenAsEveryFileIs) {
    // The inputs are in a folder of their own, made while there is room, so that on the full disk
    // only the output can fail.
    TempDir inputs;
    writeBytes(inputs.file("sun.png"), disc(120, 80));
    ASSERT_EQ(cli({"picture", "-o", inputs.file("sun.92i"), inputs.file("sun.png")}).code, 0);
    {
        drova::test::FullFilesystem disk;
        // The old files have to be written before fill(), while they still fit.
        writeBytes(disk.file("sun.92i"), "old picture");
        writeBytes(disk.file("sun.png"), "old png");
        disk.fill();
        // The result is held in a variable so that it lasts through both commands; a temporary
        // would be gone at the end of this statement.
        const auto full = disk.whileFull();
        // With -f an existing file is no reason to refuse, so the failure can only be the disk's,
        // and its reason must be in the message. The old contents checked afterwards show that no
        // file was cut short first.
        for (const auto& args :
             {std::vector<std::string>{"picture", "-f", "-o", disk.file("sun.92i"),
                                       inputs.file("sun.png")},
              std::vector<std::string>{"to-image", "-f", "-o", disk.file("sun.png"),
                                       inputs.file("sun.92i")}}) {
            const auto r = cli(args);
            EXPECT_EQ(r.code, 1);
            EXPECT_NE(r.err.find(disk.reason()), std::string::npos) << r.err;
        }
        EXPECT_EQ(readBytes(disk.file("sun.92i")), "old picture");
        EXPECT_EQ(readBytes(disk.file("sun.png")), "old png");
    }
    TempDir dir;
    writeBytes(dir.file("locked.92i"), "old");
    ::chmod(dir.file("locked.92i").c_str(), 0444);
    writeBytes(dir.file("target.92i"), "old target");
    // The target is a bare name, which is resolved from the link's own folder.
    fs::create_symlink("target.92i", dir.path() / "link.92i");
    // Root could really replace /dev/null, so as root the test makes a null device of its own in
    // the temporary folder. Without root, or when mknod fails, the system's is used.
    const std::string device =
        geteuid() == 0 && ::mknod(dir.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0
            ? dir.file("null")
            : std::string("/dev/null");
    // Despite -f both have to be refused. For root the mode 0444 alone stops nothing, yet the test
    // expects 1 from root as well.
    for (const std::string& target : {dir.file("locked.92i"), device}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(cli({"picture", "-f", "-o", target, inputs.file("sun.png")}).code, 1);
    }
    EXPECT_EQ(readBytes(dir.file("locked.92i")), "old");
    struct stat st {};
    // A device replaced by a plain file would still be there under its name, so its type is
    // checked too.
    ASSERT_EQ(::stat(device.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    ASSERT_EQ(cli({"picture", "-f", "-o", dir.file("link.92i"), inputs.file("sun.png")}).code, 0);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.92i"));
    // The bytes match those of the picture made first from the same image: the output's path
    // leaves no trace in the file.
    EXPECT_EQ(readBytes(dir.file("target.92i")), readBytes(inputs.file("sun.92i")));
}
#endif

} // namespace
