#pragma once

#include "core/screen/ScreenBitmap.h"

#include <optional>
#include <string>

namespace drova {

// The PNG file of a calculator screen in the preview's colours, one pixel a
// pixel, or nothing when it cannot be encoded.
std::optional<std::string> screenPng(const ScreenBitmap& bitmap);

// The same, fitted in a square of `side` pixels, its shape kept: larger by a
// whole number, or smaller with each pixel the mix of those it covers (a
// file manager's thumbnail).
std::optional<std::string> screenPngWithin(const ScreenBitmap& bitmap, int side);

} // namespace drova
