/*
 * Encodes a screen bitmap as the data of a picture variable, and optionally wraps that data in a
 * complete single-variable file. The data starts with its own size word, which is the form
 * singleVariableFile expects, so the wrapper adds just header and checksum.
 */
#include "core/varfile/PictureVariableImage.h"

#include "core/varfile/SingleVariableHeader.h"

#include <cstdint>

namespace drova {

namespace {

constexpr unsigned char kPictureTag = 0xDF;

void putBe16(std::vector<unsigned char>& out, std::size_t v) {
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
    out.push_back(static_cast<unsigned char>(v & 0xFF));
}

} // namespace

std::vector<unsigned char> pictureVariableData(const ScreenBitmap& picture) {
    const std::size_t span = (static_cast<std::size_t>(picture.width()) + 7) / 8;
    // Counts height, width, rows and tag but not the size word itself. A picture 10 wide and 3
    // high has 2 bytes a row, so n is 11 and the data 13 bytes long.
    const std::size_t n = 2 + 2 + span * static_cast<std::size_t>(picture.height()) + 1;
    std::vector<unsigned char> data;
    putBe16(data, n);
    putBe16(data, static_cast<std::size_t>(picture.height()));
    putBe16(data, static_cast<std::size_t>(picture.width()));
    for (int y = 0; y < picture.height(); ++y)
        for (std::size_t b = 0; b < span; ++b) {
            unsigned char byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                // With a width of 10, x runs up to 15 in the last byte; the padding bits stay 0
                // only if dark() answers false there.
                const int x = static_cast<int>(b * 8) + bit;
                if (picture.dark(x, y))
                    byte |= static_cast<unsigned char>(0x80 >> bit);
            }
            data.push_back(byte);
        }
    data.push_back(kPictureTag);
    return data;
}

std::vector<unsigned char> pictureVariableImage(std::string_view name, const ScreenBitmap& picture,
                                                CalcModel model, std::string_view folder) {
    const std::vector<unsigned char> data = pictureVariableData(picture);
    return singleVariableFile(
        model, folder, name, kPictureVariableType,
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

} // namespace drova
