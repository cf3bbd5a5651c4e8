#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace drova::test {

// A PNG file read back for the tests (stb_image), without a window system.
class PngImage {
public:
    explicit PngImage(const std::string& path);

    bool isNull() const { return width_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    bool operator==(const PngImage&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// A grey PNG, with an alpha channel, of the size: each pixel's grey and
// alpha from `pixel(x, y)`; an image to make pictures of.
std::string greyPng(int width, int height,
                    const std::function<std::pair<unsigned char, unsigned char>(int, int)>& pixel);

} // namespace drova::test
