#pragma once

#include "core/calculator/CalcModel.h"
#include "core/screen/PicturePlace.h"
#include "core/screen/ScreenBitmap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace drova {

// A picture a text's &P tag names, found beside the text (a picture file,
// or an image made that model's picture), to travel with it: in the tag's
// folder (the text's own when the tag names none), under its name.
struct TextPicture {
    std::string folder; // calculator bytes
    std::string name;
    ScreenBitmap picture;
};

// Each picture the lines name, once, in the order they first come; those
// not found are left out (the problem list names them).
std::vector<TextPicture> picturesOfText(const std::vector<std::string>& lines,
                                        const PicturePlace& pictureFolder, CalcModel model,
                                        const std::string& textFolder = "main");

} // namespace drova
