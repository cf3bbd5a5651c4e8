#pragma once

#include "core/files/ReplaceFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace drova {

// An image a text's &P tag names that lies in no folder yet (a book's
// picture, held until its text is saved beside it).
struct HeldImage {
    std::string name;  // the picture's name, as the tag gives it (calculator bytes)
    std::string bytes; // the image file's bytes, as the book held them
};
using HeldImages = std::shared_ptr<const std::vector<HeldImage>>;

// Where the pictures of a text are found: the images it holds first, then
// the folder beside it. A folder alone converts to a place.
struct PicturePlace {
    PicturePlace() = default;
    PicturePlace(std::filesystem::path folder, HeldImages held = {})
        : folder(std::move(folder)), held(std::move(held)) {}

    bool empty() const { return folder.empty() && (!held || held->empty()); }
    bool operator==(const PicturePlace& other) const {
        return folder == other.folder && held == other.held;
    }

    std::filesystem::path folder;
    HeldImages held;
};

// The held images as files in `folder`, under their pictures' names with
// the extension their bytes call for (logo.png): written beside a text,
// where the pictures are found again. They view the images' bytes.
std::vector<FileBytes> heldImageFiles(const std::filesystem::path& folder,
                                      const std::vector<HeldImage>& images);

} // namespace drova
