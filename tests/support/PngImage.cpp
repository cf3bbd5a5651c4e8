/*
 * Decodes a PNG with stb_image, whose implementation is compiled here, and packs it row by row
 * into one number per pixel.
 */
#include "PngImage.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace drova::test {

PngImage::PngImage(const std::string& path) {
    int channels = 0;
    // The final 3 asks for RGB whatever the file holds, which the steps of 3 below rely on.
    stbi_uc* data = stbi_load(path.c_str(), &width_, &height_, &channels, 3);
    if (!data) {
        width_ = height_ = 0;
        return;
    }
    pixels_.resize(std::size_t(width_) * height_);
    // Bytes 12 34 56 (hex) become 0x123456.
    for (std::size_t i = 0; i < pixels_.size(); ++i)
        pixels_[i] = std::uint32_t(data[3 * i]) << 16 | std::uint32_t(data[3 * i + 1]) << 8 |
                     data[3 * i + 2];
    stbi_image_free(data);
}

} // namespace drova::test
