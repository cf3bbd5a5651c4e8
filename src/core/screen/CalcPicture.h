#pragma once

#include "core/screen/ScreenBitmap.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// The pictures a text shows, found beside the document: for the tag path
// "folder\name" or "name", the file "name" with a picture extension, any
// case. Each name is looked up once; `reset` forgets what was found.
class PicturesBeside {
public:
    explicit PicturesBeside(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    // The picture for a tag's path (calculator bytes), or nothing.
    const ScreenBitmap* find(std::string_view tagPath);
    void reset(std::filesystem::path folder);
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::unique_ptr<ScreenBitmap> load(const std::string& name) const;

    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<ScreenBitmap>> found_;
};

// The name a picture tag's path points at: the part after the last backslash.
std::string_view pictureNameOf(std::string_view tagPath);

} // namespace drova
