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
    void operator()(const unsigned char* pixels) const {
        stbi_image_free(const_cast<unsigned char*>(pixels));
    }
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

// What each pixel of a side `to` long covers of a side `from` long: its
// first source pixel and how much of each it covers, the weights summing to 1.
struct Cover {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Cover> coversOf(int from, int to) {
    std::vector<Cover> covers(static_cast<std::size_t>(to));
    const double scale = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double a = i * scale, b = std::max(a + 1e-9, (i + 1) * scale);
        Cover& c = covers[std::size_t(i)];
        c.first = int(a);
        const int last = std::min(from, int(std::ceil(b)));
        for (int s = c.first; s < last; ++s)
            c.weights.push_back(float((std::min(b, s + 1.0) - std::max(a, double(s))) / (b - a)));
    }
    return covers;
}

// The image (grey, or grey and alpha with transparency as paper) at the new
// size, each pixel the average of what it covers: a row at a time across,
// then down, so that each source pixel is read once.
GreyImage resized(const unsigned char* pixels, int channels, int fromWidth, int fromHeight,
                  int width, int height) {
    const std::vector<Cover> across = coversOf(fromWidth, width);
    const std::vector<Cover> down = coversOf(fromHeight, height);
    std::vector<float> rows(std::size_t(fromHeight) * std::size_t(width)); // narrowed rows
    std::vector<float> grey(static_cast<std::size_t>(fromWidth));
    for (int y = 0; y < fromHeight; ++y) {
        const unsigned char* p =
            pixels + std::size_t(channels) * std::size_t(y) * std::size_t(fromWidth);
        if (channels == 1)
            for (int x = 0; x < fromWidth; ++x)
                grey[std::size_t(x)] = p[x];
        else
            for (int x = 0; x < fromWidth; ++x) {
                const float a = p[2 * x + 1] * (1.0f / 255.0f);
                grey[std::size_t(x)] = p[2 * x] * a + 255.0f * (1.0f - a);
            }
        float* row = &rows[std::size_t(y) * std::size_t(width)];
        for (int x = 0; x < width; ++x) {
            const Cover& c = across[std::size_t(x)];
            float sum = 0;
            for (std::size_t k = 0; k < c.weights.size(); ++k)
                sum += c.weights[k] * grey[std::size_t(c.first) + k];
            row[x] = sum;
        }
    }
    GreyImage to{width, height, std::vector<float>(std::size_t(width) * std::size_t(height))};
    for (int y = 0; y < height; ++y) {
        const Cover& c = down[std::size_t(y)];
        float* out = &to.grey[std::size_t(y) * std::size_t(width)];
        for (std::size_t k = 0; k < c.weights.size(); ++k) {
            const float* row = &rows[(std::size_t(c.first) + k) * std::size_t(width)];
            for (int x = 0; x < width; ++x)
                out[x] += c.weights[k] * row[x];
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

DecodedImageRead decodeImage(std::string_view bytes) {
    const auto failed = [](std::string why) { return DecodedImageRead{std::nullopt, std::move(why)}; };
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
            return static_cast<long long>(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 |
                   data[at + 3];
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
    // An opaque image is read as grey alone: half the bytes, no blending.
    const int wanted = channels == 2 || channels == 4 ? 2 : 1;
    const std::shared_ptr<const unsigned char> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, wanted), StbFree());
    if (!pixels)
        return failed(formatMessage(translate("it cannot be decoded: %1"),
                                    {stbi_failure_reason() ? stbi_failure_reason() : ""}));
    return {DecodedImage{width, height, wanted, pixels}, {}};
}

ImagePictureRead pictureOfImage(const DecodedImage& image, const PictureOptions& options) {
    const int width = image.width, height = image.height;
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
    return {bitsOf(resized(image.pixels.get(), image.channels, width, height, w, h), options), {}};
}

ImagePictureRead pictureOfImage(std::string_view bytes, const PictureOptions& options) {
    const DecodedImageRead decoded = decodeImage(bytes);
    if (!decoded.image)
        return failed(decoded.error);
    return pictureOfImage(*decoded.image, options);
}

} // namespace drova
