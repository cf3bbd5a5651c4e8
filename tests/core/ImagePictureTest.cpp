// Images made the calculator's pictures: fitted, their shape kept,
// transparency as paper, one bit a pixel by dithering or a threshold; and
// the picture variable file that holds one.
#include "core/screen/ImagePicture.h"
#include "PngImage.h"

#include "core/screen/CalcPicture.h"
#include "core/varfile/PictureVariableImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using drova::pictureOfImage;
using drova::PictureOptions;
using drova::ScreenBitmap;

// A grey-and-alpha PNG of the size, each pixel from `pixel(x, y)`.
template <class Pixel> std::string png(int width, int height, Pixel pixel) {
    return drova::test::greyPng(width, height, pixel);
}

std::string plain(int width, int height, unsigned char grey) {
    return png(width, height,
               [grey](int, int) { return std::pair<unsigned char, unsigned char>(grey, 255); });
}

int darkCount(const ScreenBitmap& b) {
    int n = 0;
    for (const auto p : b.pixels())
        n += p;
    return n;
}

TEST(ImagePicture, FittedInsideItsBoxWithItsShapeKept) {
    const struct {
        int width, height;
        int boxWidth, boxHeight;
        bool enlarge;
        int pictureWidth, pictureHeight;
    } cases[] = {
        {480, 256, 240, 128, false, 240, 128},   // halved into the TI-92's screen
        {100, 50, 240, 128, false, 100, 50},     // small: as it is
        {100, 400, 240, 128, false, 32, 128},    // tall: its height fits
        {100, 50, 200, 0, true, 200, 100},       // a width asked: enlarged to it
        {2000, 1500, 160, 100, false, 133, 100}, // a photo on the TI-89
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        PictureOptions options;
        options.width = c.boxWidth;
        options.height = c.boxHeight;
        options.enlarge = c.enlarge;
        const auto read = pictureOfImage(plain(c.width, c.height, 255), options);
        ASSERT_TRUE(read.picture) << read.error;
        EXPECT_EQ(read.picture->width(), c.pictureWidth);
        EXPECT_EQ(read.picture->height(), c.pictureHeight);
    }
}

TEST(ImagePicture, GreysBecomeBitsByThresholdOrDither) {
    const auto fraction = [](const std::string& image, const PictureOptions& options) {
        const auto read = pictureOfImage(image, options);
        EXPECT_TRUE(read.picture) << read.error;
        return read.picture ? double(darkCount(*read.picture)) /
                                  (read.picture->width() * read.picture->height())
                            : -1;
    };
    PictureOptions threshold;
    threshold.threshold = 128;
    EXPECT_EQ(fraction(plain(64, 64, 127), threshold), 1.0);
    EXPECT_EQ(fraction(plain(64, 64, 129), threshold), 0.0);
    const double dithered = fraction(plain(64, 64, 128), {});
    EXPECT_GT(dithered, 0.4);
    EXPECT_LT(dithered, 0.6) << "half grey dithers to about half the dots";
    EXPECT_NEAR(fraction(plain(64, 64, 64), {}), 0.75, 0.05);
    PictureOptions inverted;
    inverted.invert = true;
    EXPECT_EQ(fraction(plain(8, 8, 0), inverted), 0.0);
    // Transparency is paper, whatever colour lies under it.
    const std::string clear =
        png(16, 16, [](int, int) { return std::pair<unsigned char, unsigned char>(0, 0); });
    EXPECT_EQ(fraction(clear, {}), 0.0);
}

// A PNG whose header claims the size, with nothing after it.
std::string pngClaiming(unsigned width, unsigned height) {
    std::string s = "\x89PNG\r\n\x1a\n";
    s += std::string("\0\0\0\x0dIHDR", 8);
    for (const unsigned v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            s += static_cast<char>((v >> shift) & 0xFF);
    s += std::string("\x08\x00\x00\x00\x00", 5); // 8 bits, grey
    s += std::string(4, '\0');                   // the CRC, unchecked
    return s;
}

TEST(ImagePicture, BadImagesSayWhyAndGiveNothing) {
    const std::string good = plain(40, 30, 0);
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty", "", "it is empty"},
        {"no image", "This is some text, no image.", "no PNG, JPEG, GIF or BMP"},
        {"truncated", good.substr(0, good.size() / 2), "cannot be decoded"},
        {"30000x30000 claimed", pngClaiming(30000, 30000), "30000x30000 pixels"},
        {"0x0", pngClaiming(0, 0), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = pictureOfImage(c.bytes, {});
        EXPECT_FALSE(read.picture);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
        EXPECT_FALSE(read.error.empty());
    }
}

// The file holds the picture as the screen reads it back, for every model.
TEST(PictureVariable, TheFileReadsBackAsThePicture) {
    ScreenBitmap picture(13, 5);
    for (int x = 0; x < 13; ++x)
        picture.set(x, x % 5, true);
    for (const drova::CalcModel model : drova::allCalcModels()) {
        SCOPED_TRACE(drova::displayNameOf(model));
        const auto bytes = drova::pictureVariableImage("logo", picture, model);
        const auto read = drova::readCalcPicture(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(read.picture) << read.error;
        EXPECT_EQ(*read.picture, picture);
        EXPECT_EQ(bytes.size(), 86u + 2 + 4 + 2 * 5 + 1 + 2);
        EXPECT_EQ(bytes[0x48], drova::kPictureVariableType);
    }
}

} // namespace
