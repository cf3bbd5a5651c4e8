#pragma once

#include <cstdint>
#include <vector>

namespace drova {

// A 1-bit picture, one byte a pixel for simple access: 1 is dark. Writes
// outside it are dropped, so drawing code clips for free.
class ScreenBitmap {
public:
    ScreenBitmap() = default;
    ScreenBitmap(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool dark(int x, int y) const { return inside(x, y) && pixels_[index(x, y)] != 0; }
    void set(int x, int y, bool dark) {
        if (inside(x, y))
            pixels_[index(x, y)] = dark ? 1 : 0;
    }
    void fill(int x, int y, int width, int height, bool dark) {
        for (int row = y; row < y + height; ++row)
            for (int col = x; col < x + width; ++col)
                set(col, row, dark);
    }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool operator==(const ScreenBitmap&) const = default;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace drova
