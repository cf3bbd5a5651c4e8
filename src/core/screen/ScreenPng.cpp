/*
 * Turns the 1-bit screen bitmap into RGB bytes in the preview's two colours and has
 * stb_image_write make a PNG of them in memory. screenPng maps pixel for pixel, while
 * screenPngWithin first picks a size that fits the square and then either repeats pixels or
 * averages them. Both end in encode, which collects the output in a string and answers nothing
 * when the encoder fails.
 */
#include "core/screen/ScreenPng.h"

#include "core/screen/ScreenColours.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// stb_image_write (Debian libstb-dev) encodes the PNG: one well-kept header
// that builds for Linux and Windows alike, with zlib's deflate of its own.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include "core/screen/StbHeaders.h"

namespace drova {

namespace {

// The encoder's write callback: `context` is the string given to encode. It appends, so output
// that comes in several pieces is joined in order.
void append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// Shift 16 gives red, 8 green and 0 blue; 0xC6CFB6 shifted by 8 gives 0xCF.
std::uint8_t channel(std::uint32_t colour, int shift) {
    return static_cast<std::uint8_t>((colour >> shift) & 0xFF);
}

// `rgb` must hold width * height * 3 bytes, rows from the top without padding, as the stride of
// width * 3 says.
std::optional<std::string> encode(const std::vector<std::uint8_t>& rgb, int width, int height) {
    std::string png;
    if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3))
        return std::nullopt;
    return png;
}

// A share of 0 gives the light colour and 1 the dark one. For red, light is 198 and dark 28, so a
// share of 0.5 gives 113; the added 0.5 rounds instead of cutting off.
std::uint8_t mix(int shift, double darkShare) {
    const double dark = channel(kScreenDark, shift), light = channel(kScreenLight, shift);
    return static_cast<std::uint8_t>(light + (dark - light) * darkShare + 0.5);
}

} // namespace

std::optional<std::string> screenPngWithin(const ScreenBitmap& bitmap, int side) {
    const int w = bitmap.width(), h = bitmap.height();
    if (w <= 0 || h <= 0 || side <= 0)
        return std::nullopt;
    if (side >= w && side >= h) { // a whole number larger, each pixel sharp
        // The tighter side decides: 240 by 128 in a square of 600 allows 2 and 4, so k is 2 and
        // the picture 480 by 256.
        const int k = std::min(side / w, side / h);
        std::vector<std::uint8_t> rgb;
        rgb.reserve(std::size_t(w) * k * h * k * 3);
        for (int y = 0; y < h * k; ++y)
            for (int x = 0; x < w * k; ++x) {
                const std::uint32_t c = bitmap.dark(x / k, y / k) ? kScreenDark : kScreenLight;
                rgb.insert(rgb.end(), {channel(c, 16), channel(c, 8), channel(c, 0)});
            }
        return encode(rgb, w * k, h * k);
    }
    // Smaller: each pixel the share of dark among the screen's pixels it covers.
    const double scale = std::min(double(side) / w, double(side) / h);
    // At least one pixel each way: 300 by 2 in a square of 100 would otherwise have height 0.
    const int tw = std::max(1, int(w * scale)), th = std::max(1, int(h * scale));
    std::vector<std::uint8_t> rgb;
    rgb.reserve(std::size_t(tw) * th * 3);
    for (int ty = 0; ty < th; ++ty) {
        // Each span ends where the next begins, so no screen row is skipped. It covers at least
        // one row, as x does one column, which keeps the division for the share away from zero.
        const int y0 = ty * h / th, y1 = std::max(y0 + 1, (ty + 1) * h / th);
        for (int tx = 0; tx < tw; ++tx) {
            const int x0 = tx * w / tw, x1 = std::max(x0 + 1, (tx + 1) * w / tw);
            int dark = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    dark += bitmap.dark(x, y) ? 1 : 0;
            const double share = double(dark) / ((y1 - y0) * (x1 - x0));
            rgb.insert(rgb.end(), {mix(16, share), mix(8, share), mix(0, share)});
        }
    }
    return encode(rgb, tw, th);
}

std::optional<std::string> screenPng(const ScreenBitmap& bitmap) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(bitmap.width()) * bitmap.height() * 3);
    // The bitmap stores its pixels row by row from the top, the order the encoder expects.
    for (const std::uint8_t dark : bitmap.pixels()) {
        const std::uint32_t colour = dark ? kScreenDark : kScreenLight;
        rgb.insert(rgb.end(), {channel(colour, 16), channel(colour, 8), channel(colour, 0)});
    }
    return encode(rgb, bitmap.width(), bitmap.height());
}

} // namespace drova
