#include "core/screen/ImagePicture.h"

#include "core/messages/Translation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// stb_image (Debian libstb-dev) decodes the images: one well-kept header for
// Linux and Windows alike, the formats a person's pictures come in.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#include "core/screen/StbHeaders.h"

namespace drova {

namespace {

struct StbFree {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

ImagePictureRead failed(std::string why) {
    return {std::nullopt, std::move(why)};
}

// Grey levels (0 dark, 255 paper) of an image, transparency as paper.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<float> grey;
};

GreyImage greyOf(const unsigned char* greyAlpha, int width, int height) {
    GreyImage image{width, height, std::vector<float>(std::size_t(width) * std::size_t(height))};
    for (std::size_t i = 0; i < image.grey.size(); ++i) {
        const float g = greyAlpha[2 * i], a = greyAlpha[2 * i + 1] / 255.0f;
        image.grey[i] = g * a + 255.0f * (1.0f - a);
    }
    return image;
}

// The image at the new size, each pixel the average of what it covers.
GreyImage resized(const GreyImage& from, int width, int height) {
    GreyImage to{width, height, std::vector<float>(std::size_t(width) * std::size_t(height))};
    const double sx = double(from.width) / width, sy = double(from.height) / height;
    for (int y = 0; y < height; ++y) {
        const double y0 = y * sy, y1 = std::max(y0 + 1e-9, (y + 1) * sy);
        for (int x = 0; x < width; ++x) {
            const double x0 = x * sx, x1 = std::max(x0 + 1e-9, (x + 1) * sx);
            double sum = 0, area = 0;
            for (int iy = int(y0); iy < std::min(from.height, int(std::ceil(y1))); ++iy) {
                const double hy = std::min(y1, iy + 1.0) - std::max(y0, double(iy));
                for (int ix = int(x0); ix < std::min(from.width, int(std::ceil(x1))); ++ix) {
                    const double w = (std::min(x1, ix + 1.0) - std::max(x0, double(ix))) * hy;
                    sum += w * from.grey[std::size_t(iy) * std::size_t(from.width) + ix];
                    area += w;
                }
            }
            to.grey[std::size_t(y) * std::size_t(width) + x] = float(area > 0 ? sum / area : 255);
        }
    }
    return to;
}

// One bit a pixel: by a threshold, or Floyd and Steinberg's error diffusion.
ScreenBitmap bitsOf(GreyImage image, const PictureOptions& options) {
    ScreenBitmap bits(image.width, image.height);
    const float level = float(options.threshold.value_or(128));
    const auto at = [&](int x, int y) -> float& {
        return image.grey[std::size_t(y) * std::size_t(image.width) + x];
    };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float old = at(x, y);
            const bool dark = old < level;
            bits.set(x, y, dark != options.invert);
            if (options.threshold)
                continue;
            const float error = old - (dark ? 0.0f : 255.0f);
            if (x + 1 < image.width)
                at(x + 1, y) += error * 7 / 16;
            if (y + 1 < image.height) {
                if (x > 0)
                    at(x - 1, y + 1) += error * 3 / 16;
                at(x, y + 1) += error * 5 / 16;
                if (x + 1 < image.width)
                    at(x + 1, y + 1) += error * 1 / 16;
            }
        }
    return bits;
}

} // namespace

std::string imageExtensionOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return ".png";
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return ".jpg";
    if (bytes.starts_with("GIF8"))
        return ".gif";
    if (bytes.starts_with("BM"))
        return ".bmp";
    return {};
}

ImagePictureRead pictureOfImage(std::string_view bytes, const PictureOptions& options) {
    if (bytes.empty())
        return failed(translate("it is empty"));
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));
    int width = 0, height = 0, channels = 0;
    // The size the image declares, before anything is decoded.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        // stb refuses a PNG of over 2^30 bytes of pixels before it tells its
        // size: said as too large, not as damaged.
        if (bytes.size() < 24 || !bytes.starts_with("\x89PNG") || bytes.substr(12, 4) != "IHDR")
            return failed(translate("it is no PNG, JPEG, GIF or BMP image, or it is damaged"));
        const auto word = [&](std::size_t at) {
            return static_cast<long long>(data[at]) << 24 | data[at + 1] << 16 |
                   data[at + 2] << 8 | data[at + 3];
        };
        if (word(16) <= kLargestImageSide && word(20) <= kLargestImageSide &&
            word(16) * word(20) <= kLargestImagePixels)
            return failed(translate("it is no PNG, JPEG, GIF or BMP image, or it is damaged"));
        width = static_cast<int>(std::min<long long>(word(16), INT32_MAX));
        height = static_cast<int>(std::min<long long>(word(20), INT32_MAX));
    }
    if (width <= 0 || height <= 0)
        return failed(translate("it has no pixels"));
    if (width > kLargestImageSide || height > kLargestImageSide ||
        static_cast<long long>(width) * height > kLargestImagePixels)
        return failed(formatMessage(
            translate("it is %1x%2 pixels, more than this program reads (%3 on a side, %4 "
                      "million pixels)"),
            {std::to_string(width), std::to_string(height), std::to_string(kLargestImageSide),
             std::to_string(kLargestImagePixels / 1'000'000)}));
    const std::unique_ptr<unsigned char, StbFree> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 2));
    if (!pixels)
        return failed(formatMessage(translate("it cannot be decoded: %1"),
                                    {stbi_failure_reason() ? stbi_failure_reason() : ""}));
    // Fitted inside the box, its shape kept; never enlarged unless a size
    // was asked for.
    double scale = 1e9;
    if (options.width > 0)
        scale = std::min(scale, double(options.width) / width);
    if (options.height > 0)
        scale = std::min(scale, double(options.height) / height);
    if (!options.enlarge)
        scale = std::min(scale, 1.0);
    const int w = std::max(1, int(std::lround(width * scale)));
    const int h = std::max(1, int(std::lround(height * scale)));
    if (std::size_t(h) * std::size_t((w + 7) / 8) > kLargestPictureData)
        return failed(formatMessage(
            translate("the picture would be %1x%2 pixels, more than one picture variable holds"),
            {std::to_string(w), std::to_string(h)}));
    return {bitsOf(resized(greyOf(pixels.get(), width, height), w, h), options), {}};
}

} // namespace drova
