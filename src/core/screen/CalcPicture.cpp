/*
 * Finds the picture a tag names and turns it into a bitmap. PicturesBeside::find reduces the tag's
 * path to a lower-case UTF-8 name and asks load for it once, keeping the answer in found_. load
 * tries the images held with the text, then the files picturesNamed lists, reading them with
 * readCalcPicture or fitting them to the screen with pictureOf. Since fitted images depend on the
 * screen size and names on the place, setScreen and reset empty found_, which ends the life of
 * pointers find has returned.
 */
#include "core/screen/CalcPicture.h"
#include "core/screen/ImagePicture.h"

#include "core/calculator/CalcModel.h"
#include "core/files/Paths.h"

#include "core/charset/CalcCharset.h"
#include "core/files/InputFile.h"
#include "core/messages/Translation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace drova {

namespace {

constexpr std::size_t kHeaderSize = 0x56; // up to the variable data
// A picture is at most a screen; its file is far below this.
constexpr std::size_t kMaxPictureFile = 1 << 20;
// An image beside a text is read up to this size; a larger one is left for the
// problem list to name as missing.
constexpr std::size_t kMaxImageFile = 64u << 20;

unsigned at(std::string_view b, std::size_t i) {
    return static_cast<unsigned char>(b[i]);
}
unsigned bigEndian16(std::string_view b, std::size_t i) {
    return at(b, i) << 8 | at(b, i + 1);
}
// The header's offset has its low byte first, while the picture's height and width have their high
// byte first. The top byte is widened before its shift.
std::size_t littleEndian32(std::string_view b, std::size_t i) {
    return at(b, i) | at(b, i + 1) << 8 | at(b, i + 2) << 16 | std::size_t{at(b, i + 3)} << 24;
}

CalcPictureRead failed(std::string why) {
    return {std::nullopt, std::move(why)};
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes from 0x80 up can be. In the C locale such bytes stay as they are, so UTF-8 names survive.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

CalcPictureRead readCalcPicture(std::string_view bytes) {
    // This size test also covers the reads at 0x3C and 0x48 below.
    if (bytes.size() < kHeaderSize ||
        (bytes.substr(0, 4) != "**TI" && bytes.substr(0, 8) != "**V200**"))
        return failed(translate("it is not a calculator file"));
    if (at(bytes, 0x48) != kPictureVariableType)
        return failed(translate("it holds no picture"));
    // The offset comes from the file, so nothing is read through it until the next test has shown
    // that the six bytes before the pixels are there.
    const std::size_t data = littleEndian32(bytes, 0x3C) + 4;
    if (data + 6 > bytes.size())
        return failed(translate("it is truncated"));
    const unsigned height = bigEndian16(bytes, data + 2);
    const unsigned width = bigEndian16(bytes, data + 4);
    // Rows are padded to whole bytes: a width of 10 gives a span of 2. The leftmost pixel is the
    // high bit, so x = 9 is read from byte 1 with mask 0x40.
    const std::size_t span = (width + 7) / 8;
    if (data + 6 + span * height > bytes.size())
        return failed(translate("it is truncated"));
    ScreenBitmap picture(static_cast<int>(width), static_cast<int>(height));
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            picture.set(static_cast<int>(x), static_cast<int>(y),
                        at(bytes, data + 6 + y * span + x / 8) & (0x80 >> (x % 8)));
    return {std::move(picture), {}};
}

std::string_view pictureNameOf(std::string_view tagPath) {
    const auto slash = tagPath.rfind('\\');
    return slash == std::string_view::npos ? tagPath : tagPath.substr(slash + 1);
}

const ScreenBitmap* PicturesBeside::find(std::string_view tagPath) {
    const std::string name = lowerAscii(encodeUtf8(decodeCalc(pictureNameOf(tagPath))));
    if (name.empty() || place_.empty())
        return nullptr;
    // The bitmap is held by pointer in a map, so later lookups of other names don't move it.
    auto [it, added] = found_.try_emplace(name);
    if (added) // a missing picture is remembered too, so typing never searches again
        it->second = load(name);
    return it->second.get();
}

std::unique_ptr<ScreenBitmap> PicturesBeside::pictureOf(std::string_view imageBytes) const {
    PictureOptions options;
    options.width = screenWidth_;
    options.height = screenHeight_;
    if (ImagePictureRead read = pictureOfImage(imageBytes, options); read.picture)
        return std::make_unique<ScreenBitmap>(std::move(*read.picture));
    return nullptr;
}

bool isPictureFile(const std::filesystem::path& file) {
    const std::string extension = lowerAscii(nameOf(file.extension()));
    return std::find(std::begin(kPictureExtensions), std::end(kPictureExtensions), extension) !=
           std::end(kPictureExtensions);
}

std::vector<std::filesystem::path> picturesNamed(const std::filesystem::path& folder,
                                                 std::string_view stem) {
    constexpr std::size_t kPictures = std::size(kPictureExtensions);
    const std::string name = lowerAscii(std::string(stem));
    std::error_code error;
    // One slot for each extension, in order of preference, so the result doesn't depend on the
    // order the folder is listed in: "Logo.PNG" lands in slot 4, after the four picture
    // extensions. Of two names that differ only in case, the one listed last keeps the slot.
    std::filesystem::path files[kPictures + std::size(kImageExtensions)];
    // An error ends the walk without throwing, and what was found until then still counts.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string file = lowerAscii(nameOf(entry->path().filename()));
        for (std::size_t i = 0; i < std::size(files); ++i) {
            const std::string_view extension =
                i < kPictures ? kPictureExtensions[i] : kImageExtensions[i - kPictures];
            if (file == name + std::string(extension))
                files[i] = entry->path();
        }
    }
    std::vector<std::filesystem::path> found;
    for (const std::filesystem::path& file : files)
        if (!file.empty())
            found.push_back(file);
    return found;
}

std::unique_ptr<ScreenBitmap> PicturesBeside::load(const std::string& name) const {
    // A held image settles the name: if its bytes give no picture, the result is null and the
    // folder isn't searched.
    if (place_.held)
        for (const HeldImage& image : *place_.held)
            if (lowerAscii(encodeUtf8(decodeCalc(image.name))) == name)
                return pictureOf(image.bytes);
    if (place_.folder.empty())
        return nullptr;
    for (const std::filesystem::path& file : picturesNamed(place_.folder, name)) {
        const bool isPicture = isPictureFile(file);
        const std::size_t largest = isPicture ? kMaxPictureFile : kMaxImageFile;
        std::string bytes;
        // The piece that passes the limit is still appended, so an oversized file shows in the
        // size of bytes and is skipped below, whatever failure says.
        const auto failure = readRegularFile(file, [&](std::string_view piece) {
            bytes += piece;
            return bytes.size() <= largest;
        });
        if (failure || bytes.size() > largest)
            continue;
        if (isPicture) {
            if (CalcPictureRead read = readCalcPicture(bytes); read.picture)
                return std::make_unique<ScreenBitmap>(std::move(*read.picture));
            // A file that can't be used doesn't end the search: the next extension gets its turn.
            continue;
        }
        if (auto picture = pictureOf(bytes))
            return picture;
    }
    return nullptr;
}

void PicturesBeside::setScreen(int width, int height) {
    // An unchanged size keeps the cache, and with it the pointers already given out.
    if (width == screenWidth_ && height == screenHeight_)
        return;
    screenWidth_ = width;
    screenHeight_ = height;
    found_.clear();
}

void PicturesBeside::reset(PicturePlace place) {
    place_ = std::move(place);
    found_.clear();
}

} // namespace drova
