#pragma once

#include "core/calculator/CalcModel.h"
#include "core/screen/ScreenBitmap.h"

#include <string_view>
#include <vector>

namespace drova {

// The complete bytes of a single-variable picture file for the model (.92i,
// .89i, .9xi, .v2i), named `name` in `folder`: the height and the width,
// the rows top first, eight pixels a byte with the leftmost in the high bit
// (1 dark), the picture tag, the checksum.
// The variable's data alone, as a group file holds it: its size first, the
// picture tag last.
std::vector<unsigned char> pictureVariableData(const ScreenBitmap& picture);

std::vector<unsigned char> pictureVariableImage(std::string_view name, const ScreenBitmap& picture,
                                                CalcModel model, std::string_view folder = "main");

} // namespace drova
