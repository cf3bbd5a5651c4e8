#pragma once

#include "core/screen/ScreenBitmap.h"

#include <QImage>
#include <QString>

#include <optional>
#include <string>

namespace drova {

// A calculator screen as an image in the screen's colours, one pixel a pixel.
QImage screenImage(const ScreenBitmap& bitmap);

// The PNG file of a screen, or nothing when it cannot be encoded.
std::optional<std::string> screenPng(const ScreenBitmap& bitmap);

} // namespace drova
