/*
 * Converts both ways between PNG data and pixels in memory, with stb doing the format work: a file
 * becomes packed RGB values, and grey and alpha pairs become PNG bytes in a string.
 */
#include "PngImage.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include "core/screen/StbHeaders.h"

namespace drova::test {

PngImage::PngImage(const std::string& path) {
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width_, &height_, &channels, 3);
    if (!data) {
        // isNull() tests for zero width, so a failed load must leave it at zero.
        width_ = height_ = 0;
        return;
    }
    pixels_.resize(std::size_t(width_) * height_);
    // The load asked for 3 channels, so there are three bytes a pixel whatever the file holds:
    // 0x12, 0x34, 0x56 pack to 0x123456.
    for (std::size_t i = 0; i < pixels_.size(); ++i)
        pixels_[i] = std::uint32_t(data[3 * i]) << 16 | std::uint32_t(data[3 * i + 1]) << 8 |
                     data[3 * i + 2];
    stbi_image_free(data);
}

std::string greyPng(int width, int height,
                    const std::function<std::pair<unsigned char, unsigned char>(int, int)>& pixel) {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [grey, alpha] = pixel(x, y);
            pixels.push_back(grey);
            pixels.push_back(alpha);
        }
    std::string out;
    // Two channels a pixel put the rows width * 2 bytes apart.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &out, width, height, 2, pixels.data(), width * 2);
    return out;
}

} // namespace drova::test
