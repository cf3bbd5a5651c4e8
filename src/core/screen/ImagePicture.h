#pragma once

#include "core/screen/ScreenBitmap.h"

#include <cstddef>
#include <optional>
#include <string>
#include <memory>
#include <string_view>

namespace drova {

// How an image becomes the calculator's one-bit picture.
struct PictureOptions {
    // The box it is fitted in, its shape kept (0: no bound that way); it is
    // enlarged to the box only when asked.
    int width = 240;
    int height = 128;
    bool enlarge = false;
    // A threshold (0-255, the grey above which a pixel is paper) for line
    // art; none: error-diffusion dithering, for photos.
    std::optional<int> threshold;
    bool invert = false;
};

// The largest image read: its declared size is checked before it is decoded.
inline constexpr int kLargestImageSide = 20000;
inline constexpr long long kLargestImagePixels = 50'000'000;
// A picture variable's bitmap bytes at the most (its data holds a 16-bit size).
inline constexpr std::size_t kLargestPictureData = 65000;

struct ImagePictureRead {
    std::optional<ScreenBitmap> picture;
    std::string error; // why there is none, in the user's words
};

// An image decoded: grey levels, with alpha when it has any (channels 1 or
// 2), to make pictures of again and again without decoding it each time.
struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 1;
    std::shared_ptr<const unsigned char> pixels; // width * height * channels bytes
};
struct DecodedImageRead {
    std::optional<DecodedImage> image;
    std::string error; // why there is none, in the user's words
};
// Checks the size the image declares before it decodes it.
DecodedImageRead decodeImage(std::string_view bytes);
ImagePictureRead pictureOfImage(const DecodedImage& image, const PictureOptions& options);

// A PNG, JPEG, GIF (its first frame) or BMP image's bytes as a picture:
// transparency is paper, the image fitted inside the box (never enlarged
// past it, never stretched), then made one bit a pixel.
ImagePictureRead pictureOfImage(std::string_view bytes, const PictureOptions& options);

// The extension an image's bytes call for by their signature (".png",
// ".jpg", ".gif", ".bmp"), or empty.
std::string imageExtensionOf(std::string_view bytes);

} // namespace drova
