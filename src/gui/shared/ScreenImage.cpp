/*
 * Copies a calculator screen into an indexed image, where each pixel's byte picks one of two
 * colours.
 */
#include "gui/shared/ScreenImage.h"

#include "core/screen/ScreenColours.h"

namespace drova {

QImage screenImage(const ScreenBitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_Indexed8);
    // Byte 0 picks the light colour and 1 the dark one; 0xFF000000 makes both opaque.
    image.setColorTable({0xFF000000 | kScreenLight, 0xFF000000 | kScreenDark});
    for (int y = 0; y < bitmap.height(); ++y) {
        // QImage pads its rows to a multiple of four bytes while the bitmap's rows follow each
        // other directly, so a single copy of the whole would slant the picture.
        uchar* line = image.scanLine(y);
        const std::uint8_t* pixels = bitmap.pixels().data() + y * bitmap.width();
        std::copy(pixels, pixels + bitmap.width(), line);
    }
    return image;
}

} // namespace drova
