#pragma once

#include "core/screen/ScreenBitmap.h"

#include <QImage>

namespace drova {

// A calculator screen as an image in the screen's colours, one pixel a pixel.
QImage screenImage(const ScreenBitmap& bitmap);

} // namespace drova
