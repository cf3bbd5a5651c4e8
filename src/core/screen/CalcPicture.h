#pragma once

#include "core/screen/PicturePlace.h"
#include "core/screen/ScreenBitmap.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

// The picture of a calculator picture file (.92i, .89i, .9xi, .v2i), or why
// the bytes are not one.
struct CalcPictureRead {
    std::optional<ScreenBitmap> picture;
    std::string error;
};
CalcPictureRead readCalcPicture(std::string_view bytes);

// The extensions of picture files, in the order they are looked for.
constexpr std::string_view kPictureExtensions[] = {".92i", ".89i", ".9xi", ".v2i"};
// The images that become a picture of their name, after those.
constexpr std::string_view kImageExtensions[] = {".png", ".jpg", ".jpeg", ".gif", ".bmp"};

// Whether a file's extension is a picture file's (any case).
bool isPictureFile(const std::filesystem::path& file);

// The files in `folder` that a tag naming `stem` (UTF-8) finds, any case:
// picture files first, then images, in the order of the extensions above.
std::vector<std::filesystem::path> picturesNamed(const std::filesystem::path& folder,
                                                 std::string_view stem);

// The pictures a text shows: for the tag path "folder\name" or "name", an
// image the text holds under that name; else, beside the document, the file
// "name" with a picture extension, any case; else an image of that name
// (logo.png). An image is made the picture it will be on the calculator of
// that screen size. Each name is looked up once; `reset` forgets what was
// found.
class PicturesBeside {
public:
    explicit PicturesBeside(PicturePlace place = {}, int screenWidth = 240, int screenHeight = 128)
        : place_(std::move(place)), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

    // The picture for a tag's path (calculator bytes), or nothing.
    const ScreenBitmap* find(std::string_view tagPath);
    void reset(PicturePlace place);
    // The screen an image is fitted in changed (another model): forgets too.
    void setScreen(int width, int height);
    const PicturePlace& place() const { return place_; }

private:
    std::unique_ptr<ScreenBitmap> load(const std::string& name) const;
    std::unique_ptr<ScreenBitmap> pictureOf(std::string_view imageBytes) const;

    PicturePlace place_;
    int screenWidth_;
    int screenHeight_;
    std::map<std::string, std::unique_ptr<ScreenBitmap>> found_;
};

// The name a picture tag's path points at: the part after the last backslash.
std::string_view pictureNameOf(std::string_view tagPath);

} // namespace drova
