#pragma once

#include "core/screen/ScreenBitmap.h"

#include <optional>
#include <string>

namespace drova {

// The PNG file of a calculator screen in the preview's colours, one pixel a
// pixel, or nothing when it cannot be encoded.
std::optional<std::string> screenPng(const ScreenBitmap& bitmap);

} // namespace drova
