// drova-export --screens: one PNG per calculator screen of a text.
#include "CliRun.h"
#include "TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using drova::test::cli;
using drova::test::filesIn;
using drova::test::TempDir;
using drova::test::writeBytes;

std::string lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Line " + std::to_string(i) + "\r\n";
    return text;
}

bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

TEST(ScreensCli, OnePictureAScreenOfTheModelsSize) {
    const struct {
        std::vector<std::string> model;
        std::string text;
        int pages;
        QSize size;
    } cases[] = {
        {{}, lines(40), 3, {240, 128}},
        {{"--model", "v200"}, lines(40), 3, {240, 128}},
        {{"--model", "89"}, lines(40), 4, {160, 100}},
        {{}, "", 1, {240, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        TempDir dir;
        writeBytes(dir.file("story.txt"), c.text);
        std::vector<std::string> args = {"--screens", dir.file("shots")};
        args.insert(args.end(), c.model.begin(), c.model.end());
        args.push_back(dir.file("story.txt"));
        const auto r = cli(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const auto files = filesIn(dir.path() / "shots");
        ASSERT_EQ(files.size(), static_cast<std::size_t>(c.pages));
        for (int page = 1; page <= c.pages; ++page) {
            char name[32];
            std::snprintf(name, sizeof name, "page-%03d.png", page);
            const QImage image(QString::fromStdString(dir.file("shots/" + std::string(name))));
            ASSERT_FALSE(image.isNull()) << name;
            EXPECT_EQ(image.size(), c.size);
            EXPECT_EQ(blank(image), c.text.empty()) << name;
        }
        EXPECT_NE(r.out.find(std::to_string(c.pages) + " screen(s)"), std::string::npos) << r.out;
    }
}

TEST(ScreensCli, Utf8InputIsReadAsUtf8) {
    TempDir dir;
    writeBytes(dir.file("pi.txt"), "\xCF\x80"); // one character, pi
    ASSERT_EQ(cli({"--utf8", "--screens", dir.file("a"), dir.file("pi.txt")}).code, 0);
    ASSERT_EQ(cli({"--screens", dir.file("b"), dir.file("pi.txt")}).code, 0);
    const QImage utf8(QString::fromStdString(dir.file("a/page-001.png")));
    const QImage bytes(QString::fromStdString(dir.file("b/page-001.png")));
    EXPECT_NE(utf8, bytes) << "one glyph against two";
}

TEST(ScreensCli, ExitCodes) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "text");
    writeBytes(dir.file("other.txt"), "text");
    writeBytes(dir.file("afile"), "in the way");
    const struct {
        std::vector<std::string> args;
        int code;
        const char* words;
    } cases[] = {
        {{"--screens"}, 2, "needs a value"},
        {{"--screens", dir.file("s"), dir.file("in.txt"), dir.file("other.txt")}, 2, "one input"},
        {{"--screens", dir.file("s"), "-n", "x", dir.file("in.txt")}, 2, "--screens takes no"},
        {{"--screens", dir.file("s"), "--to-text", dir.file("in.txt")}, 2, "--screens takes no"},
        {{"--screens", dir.file("s"), dir.file("missing.txt")}, 1, "No such file"},
        {{"--screens", dir.file("afile"), dir.file("in.txt")}, 1, "afile"},
        {{"--screens", dir.file("s"), dir.file("in.txt")}, 0, ""},
        {{"--screens", dir.file("s"), dir.file("in.txt")}, 1, "exists already"},
        {{"--screens", dir.file("s"), "--force", dir.file("in.txt")}, 0, ""},
    };
    for (const auto& c : cases) {
        const auto r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.words << "\n" << r.err;
        EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    }
}

} // namespace
