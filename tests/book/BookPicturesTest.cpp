// A book's images become the calculator's pictures: a &P tag where each
// stood, its caption below, each image once; the bad ones said and left out.
#include "CalcFileFixtures.h"
#include "CliRun.h"
#include "EpubMaker.h"
#include "FullFilesystem.h"
#include "PngImage.h"
#include "TempDir.h"

#include "core/book/BookImport.h"
#include "core/calculator/CalcNames.h"
#include "core/calculator/PartNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using drova::test::cli;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;
namespace fs = std::filesystem;

// A checkerboard: the first value of a pixel is 255 where x + y is even and 0 where it is odd, the
// second is 255 throughout. So grey(1, 1) is one pixel of 255, and two pictures of different sizes
// differ in their bytes.
std::string grey(int width, int height) {
    return drova::test::greyPng(width, height, [](int x, int y) {
        return std::pair<unsigned char, unsigned char>((x + y) % 2 ? 0 : 255, 255);
    });
}

// A PNG whose header claims 30000x30000 pixels: refused before decoding.
std::string claimingHuge() {
    // A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type.
    // The width is therefore at byte 16 and the height at byte 20, and the rest of this 1x1 image
    // stays as it was made.
    std::string png = grey(1, 1);
    // Big-endian, as PNG stores its numbers: 0x7530 is 30000. The length 4 must be passed to
    // replace() below, since the array starts with zero bytes and has no terminator.
    const char side[4] = {0, 0, 0x75, 0x30};
    png.replace(16, 4, side, 4);
    png.replace(20, 4, side, 4);
    return png;
}

// Whole lines only: a line with a tag or another word around the text does not count. Use
// mentions() to look inside lines.
std::size_t count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// The lines that show a picture: centred, or in a centred run already.
std::size_t picturesShown(const std::vector<std::string>& lines, const std::string& name) {
    // A line can equal only one of the two forms, so the sum counts no line twice. A tag with text
    // on the same line is not counted.
    return count(lines, "&C&Pmain\\" + name) + count(lines, "&Pmain\\" + name);
}

// A match anywhere inside an entry is enough, so a test can name the start of a message and leave
// its end open.
bool mentions(const std::vector<std::string>& said, const std::string& what) {
    return std::any_of(said.begin(), said.end(),
                       [&](const std::string& s) { return s.find(what) != std::string::npos; });
}

// A web page beside its images, good and bad.
class PageWithImages : public testing::Test {
protected:
    // The page names the wide photo twice, once with %20 and once with a plain space and a #x
    // fragment, so both spellings must lead to one file. The other sources each fail in their own
    // way: bad content, a huge claimed size, no such file, and an address on the web.
    void SetUp() override {
        // Needed first: writing a file into pics expects the folder to be there.
        fs::create_directory(dir.file("pics"));
        writeBytes(dir.file("pics/wide photo.png"), grey(300, 200));
        writeBytes(dir.file("pics/b.png"), grey(50, 40));
        // Only the first four bytes of the signature are right, so a check of those alone would
        // let this file through.
        writeBytes(dir.file("pics/bad.png"), "\x89PNG not really");
        writeBytes(dir.file("pics/huge.png"), claimingHuge());
        writeBytes(dir.file("page.html"),
                   "<html><head><title>Page</title></head><body><h1>One</h1>"
                   "<p>Before <img src=\"pics/wide%20photo.png\" alt=\"A wide photo\"/> after.</p>"
                   "<figure><img src=\"./pics/b.png\" alt=\"unused\"/>"
                   "<figcaption>The small one</figcaption></figure>"
                   "<p><img src=\"pics/wide photo.png#x\" alt=\"Again\"/></p>"
                   "<p><img src=\"pics/bad.png\" alt=\"Broken\"/></p>"
                   "<p><img src=\"pics/huge.png\" alt=\"Huge\"/></p>"
                   "<p><img src=\"pics/missing.png\" alt=\"Missing\"/></p>"
                   "<p><img src=\"http://example.org/web.png\" alt=\"On the web\"/></p>"
                   "</body></html>");
    }
    // GoogleTest builds a new fixture object for each test, so SetUp() fills a TempDir of that
    // test's own.
    TempDir dir;
};

TEST_F(PageWithImages, EachImageOnceWithItsCaptionTheBadOnesSaid) {
    const drova::ImportedBook book = drova::importBook(dir.file("page.html"));
    // Fatal on purpose: the lines below index both entries.
    ASSERT_EQ(book.pictures.size(), 2u);
    EXPECT_EQ(book.pictures[0].name, "pagep1");
    // The tighter side decides the scale: 240/300 is 0.8 and 128/200 is 0.64, so 300x200 becomes
    // 192x128.
    EXPECT_EQ(book.pictures[0].picture.width(), 192) << "300x200 fitted in 240x128";
    EXPECT_EQ(book.pictures[0].picture.height(), 128);
    // The picture keeps the image file's own bytes beside the fitted version; the command line
    // test below expects these same bytes on disk.
    EXPECT_EQ(book.pictures[0].bytes, readBytes(dir.file("pics/wide photo.png")));
    EXPECT_EQ(book.pictures[1].name, "pagep2");
    EXPECT_EQ(book.pictures[1].picture.width(), 50) << "never enlarged";
    const auto& lines = book.text.lines;
    EXPECT_EQ(picturesShown(lines, "pagep1"), 2u) << "used twice, one picture";
    // The position is kept, not just the count, because the caption has to be the very next line.
    const auto second = std::find(lines.begin(), lines.end(), "&C&Pmain\\pagep2");
    ASSERT_NE(second, lines.end());
    EXPECT_EQ(*(second + 1), "The small one") << "the figure's caption, centred under it";
    EXPECT_EQ(count(lines, "&LThe small one"), 0u) << "and not again after it";
    // The two uses share a picture but keep their own captions, "A wide photo" and "Again", each
    // once as a line of its own.
    EXPECT_EQ(count(lines, "A wide photo"), 1u);
    EXPECT_EQ(count(lines, "Again"), 1u);
    for (const char* leftOut : {"[Broken]", "[Huge]", "[Missing]", "[On the web]"})
        EXPECT_TRUE(mentions(lines, leftOut)) << leftOut << ": its alt text stays";
    // Each left out with its reason, and the text goes on.
    ASSERT_EQ(book.picturesLeftOut.size(), 3u);
    // Three, though four images are missing from the text: the one on the web is no file of the
    // book, so it is counted in the report below and not listed here.
    EXPECT_TRUE(mentions(book.picturesLeftOut, "pics/bad.png: it is no PNG"));
    EXPECT_TRUE(mentions(book.picturesLeftOut, "pics/huge.png: it is 30000x30000 pixels"));
    EXPECT_TRUE(mentions(book.picturesLeftOut, "pics/missing.png: "));
    EXPECT_NE(book.report.find("2 pictures: pagep1 (192x128), pagep2 (50x40)"), std::string::npos)
        << book.report;
    EXPECT_NE(book.report.find("1 picture left out (its image is no file of the book)"),
              std::string::npos)
        << book.report;
    EXPECT_TRUE(mentions(lines, "after.")) << "the paragraph goes on after its picture";
}

TEST_F(PageWithImages, PicturesAreFittedInTheScreenAsked) {
    drova::BookImportOptions options;
    // Now the height decides: 160/300 is about 0.53 and 100/200 is 0.5, which gives 150x100.
    options.pictureWidth = 160; // a TI-89's screen
    options.pictureHeight = 100;
    const auto book = drova::importBook(dir.file("page.html"), options);
    ASSERT_EQ(book.pictures.size(), 2u);
    EXPECT_EQ(book.pictures[0].picture.width(), 150);
    EXPECT_EQ(book.pictures[0].picture.height(), 100);
}

// In an e-book, an image's path starts at its page's folder; one that
// climbs out of the book or is not in it is left out.
TEST(BookPictures, AnEbooksImagesFromItsPagesFolders) {
    TempDir dir;
    // From OEBPS/text, "../images" is OEBPS/images. Two steps up reach the book's root, so the
    // third one in "../../../outside.png" climbs out. The second page lies in OEBPS itself and
    // names the same map without "..".
    auto members = drova::test::epubMembers(
        {{"text/c1.xhtml", "<h1>One</h1><p><img src=\"../images/map.png\" alt=\"Map\"/></p>"
                           "<p><img src=\"../../../outside.png\" alt=\"Out\"/></p>"
                           "<p><img src=\"../images/gone.png\" alt=\"Gone\"/></p>"},
         {"c2.xhtml", "<h1>Two</h1><p><img src=\"images/map.png\" alt=\"Map again\"/></p>"}},
        "<li><a href=\"text/c1.xhtml\">One</a></li><li><a href=\"c2.xhtml\">Two</a></li>");
    // The full path is written out here: epubMembers() puts OEBPS/ before chapter names only, and
    // writeZip() takes names as they are.
    members.push_back({"OEBPS/images/map.png", grey(480, 256)});
    drova::test::writeZip(dir.file("atlas.epub"), members);
    const auto book = drova::importBook(dir.file("atlas.epub"));
    ASSERT_EQ(book.pictures.size(), 1u);
    EXPECT_EQ(book.pictures[0].name, "atlasp1");
    EXPECT_EQ(book.pictures[0].source, "OEBPS/images/map.png");
    // 480x256 is exactly twice 240x128, so both sides are halved.
    EXPECT_EQ(book.pictures[0].picture.width(), 240);
    EXPECT_EQ(picturesShown(book.text.lines, "atlasp1"), 2u);
    EXPECT_TRUE(mentions(book.text.lines, "[Out]"));
    // The whole list is compared, so the path that climbs out must not appear in it; only its alt
    // text is kept, as checked above.
    EXPECT_EQ(book.picturesLeftOut,
              (std::vector<std::string>{"OEBPS/images/gone.png: it is not in the book"}));
}

TEST(BookPictures, MarkdownImagesToo) {
    TempDir dir;
    writeBytes(dir.file("dot.png"), grey(8, 8));
    // The quoted title belongs to the link and must not end up in the path or the caption, which
    // is the alt text alone.
    writeBytes(dir.file("notes.md"), "# Notes\n\nSee ![a dot](dot.png \"title\") here.\n");
    const auto book = drova::importBook(dir.file("notes.md"));
    ASSERT_EQ(book.pictures.size(), 1u);
    EXPECT_EQ(picturesShown(book.text.lines, "notesp1"), 1u);
    EXPECT_EQ(count(book.text.lines, "a dot"), 1u);
}

// Names from the book's name and a number, in 8 characters, none a part's.
TEST(BookPictures, NamesFitAndDifferFromTheParts) {
    drova::Book book;
    // Twelve images take the number to two digits, where the least room is left for the book's
    // name.
    for (int i = 0; i < 12; ++i)
        book.images.push_back({"p" + std::to_string(i), grey(4, 4), ""});
    const auto made = drova::picturesOfBook(book, "chapters", 240, 128);
    ASSERT_EQ(made.pictures.size(), 12u);
    // The same base name goes to both makers of names, which is where a clash would come from.
    const auto parts = drova::partNames("chapters", 40);
    for (const auto& p : made.pictures) {
        EXPECT_LE(p.name.size(), drova::kVariableNameSize) << p.name;
        EXPECT_TRUE(drova::checkCalcName(p.name).accepted()) << p.name;
        EXPECT_EQ(std::count(parts.begin(), parts.end(), p.name), 0) << p.name;
    }
    // "chapters" already fills 8 characters. Cut to "chapt", it leaves room for "p" and two
    // digits: "chaptp12" is exactly 8, and "chaptp1" uses the same cut.
    EXPECT_EQ(made.pictures.front().name, "chaptp1");
    EXPECT_EQ(made.pictures.back().name, "chaptp12");
}

TEST_F(PageWithImages, TheCommandLineWritesThemBesideTheTextOrCarriesThem) {
    // No -o is given, so the text lands beside the page as page.txt, which the next command reads.
    const auto run = cli({"--import", dir.file("page.html")});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("2 pictures"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("picture left out: pics/bad.png"), std::string::npos) << run.err;
    // Beside the text, as the book held them: the editor and export find them.
    EXPECT_EQ(readBytes(dir.file("pagep1.png")), readBytes(dir.file("pics/wide photo.png")));
    EXPECT_EQ(readBytes(dir.file("pagep2.png")), readBytes(dir.file("pics/b.png")));
    const auto group = cli({"--group", dir.file("page.89g"), "-m", "89", dir.file("page.txt")});
    ASSERT_EQ(group.code, 0) << group.err;
    // Compared as a whole list, so the order of the entries counts as well as their names and type
    // numbers.
    const std::vector<std::pair<std::string, int>> expected = {
        {"main", 0x1F}, {"page", 0x0B}, {"pagep1", 0x10}, {"pagep2", 0x10}};
    EXPECT_EQ(drova::test::groupEntries(readBytes(dir.file("page.89g"))), expected);
    // Straight from the book, nothing written beside it; the same group, and
    // the check and the screens find the pictures the book holds.
    fs::remove(dir.file("pagep1.png"));
    // From here a picture can come only from the book itself. page.txt stays, for the run that
    // shows the text without its pictures.
    fs::remove(dir.file("pagep2.png"));
    const auto check = cli({"--import", dir.file("page.html"), "--check"});
    EXPECT_EQ(check.out.find("is not found"), std::string::npos) << check.out;
    ASSERT_EQ(cli({"--import", dir.file("page.html"), "--screens", dir.file("held")}).code, 0);
    ASSERT_EQ(cli({"--screens", dir.file("beside"), dir.file("page.txt")}).code, 0);
    // Both folders show the same text, so a difference in the first screen must come from the
    // pictures.
    EXPECT_NE(readBytes(dir.file("held/page-001.png")), readBytes(dir.file("beside/page-001.png")))
        << "the text alone, its pictures gone, shows them missing";
    const auto direct =
        cli({"--import", dir.file("page.html"), "--group", dir.file("direct.89g"), "-m", "89"});
    ASSERT_EQ(direct.code, 0) << direct.err;
    // Byte for byte the group made from the text and the picture files, so the two routes cannot
    // drift apart.
    EXPECT_EQ(readBytes(dir.file("direct.89g")), readBytes(dir.file("page.89g")));
    EXPECT_FALSE(fs::exists(dir.file("pagep1.png")));
    const auto split = cli({"--import", dir.file("page.html"), "--split", "--group",
                            dir.file("split.89g"), "-m", "89"});
    ASSERT_EQ(split.code, 0) << split.err;
    // Still four entries with --split. Only their number is checked here, not their names.
    EXPECT_EQ(drova::test::groupEntries(readBytes(dir.file("split.89g"))).size(), 4u);
}

// The text and its pictures are one write: a picture there already, a
// full disk, and none of them is written.
TEST_F(PageWithImages, TheTextAndItsPicturesAllOrNone) {
    // Only the second picture is in the way, yet the text and the first picture must be missing
    // afterwards too, and the file already there must keep its content.
    writeBytes(dir.file("pagep2.png"), "mine");
    const auto kept = cli({"--import", dir.file("page.html")});
    EXPECT_EQ(kept.code, 1);
    EXPECT_NE(kept.err.find("pagep2.png"), std::string::npos) << kept.err;
    EXPECT_NE(kept.err.find("--force"), std::string::npos) << kept.err;
    EXPECT_FALSE(fs::exists(dir.file("page.txt")));
    EXPECT_FALSE(fs::exists(dir.file("pagep1.png")));
    EXPECT_EQ(readBytes(dir.file("pagep2.png")), "mine");

    drova::test::FullFilesystem full;
    full.fill();
    // Named, so that it lives to the end of the test; an unnamed result would be destroyed at the
    // semicolon. It is also destroyed before full, being declared later.
    const auto guard = full.whileFull();
    // The book is read from the ordinary folder and only the output goes to the full one, so the
    // failure comes from writing.
    const auto run = cli({"--import", dir.file("page.html"), "-o", full.file("page.txt")});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(full.reason()), std::string::npos) << run.err;
    // The filler is the one name allowed, so a leftover text, picture or temporary file fails the
    // test.
    for (const auto& name : drova::test::filesIn(full.folder()))
        EXPECT_EQ(name, drova::test::FullFilesystem::kFiller) << name << " left behind";
}

} // namespace
