/*
 * Pairs each held image's bytes with the path it should be saved under, writing nothing itself.
 */
#include "core/screen/PicturePlace.h"

#include "core/charset/CalcCharset.h"
#include "core/files/Paths.h"
#include "core/screen/ImagePicture.h"

namespace drova {

std::vector<FileBytes> heldImageFiles(const std::filesystem::path& folder,
                                      const std::vector<HeldImage>& images) {
    std::vector<FileBytes> files;
    // Bytes with no known signature add no extension, leaving the bare name.
    for (const HeldImage& image : images)
        files.emplace_back(
            folder / pathOf(encodeUtf8(decodeCalc(image.name)) + imageExtensionOf(image.bytes)),
            image.bytes);
    return files;
}

} // namespace drova
