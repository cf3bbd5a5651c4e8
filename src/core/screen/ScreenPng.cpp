#include "core/screen/ScreenPng.h"

#include "core/screen/ScreenColours.h"

#include <cstdint>
#include <vector>

// stb_image_write (Debian libstb-dev) encodes the PNG: one well-kept header
// that builds for Linux and Windows alike, with zlib's deflate of its own.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include "core/screen/StbHeaders.h"

namespace drova {

namespace {

void append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

std::uint8_t channel(std::uint32_t colour, int shift) {
    return static_cast<std::uint8_t>((colour >> shift) & 0xFF);
}

} // namespace

std::optional<std::string> screenPng(const ScreenBitmap& bitmap) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(bitmap.width()) * bitmap.height() * 3);
    for (const std::uint8_t dark : bitmap.pixels()) {
        const std::uint32_t colour = dark ? kScreenDark : kScreenLight;
        rgb.insert(rgb.end(), {channel(colour, 16), channel(colour, 8), channel(colour, 0)});
    }
    std::string png;
    if (!stbi_write_png_to_func(append, &png, bitmap.width(), bitmap.height(), 3, rgb.data(),
                                bitmap.width() * 3))
        return std::nullopt;
    return png;
}

} // namespace drova
