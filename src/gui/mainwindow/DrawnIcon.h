#pragma once

#include <QIcon>

#include <functional>

class QPainter;

namespace drova {

// Draws a picture in a square of 16 units, whatever its size in pixels.
using IconDrawing = std::function<void(QPainter&)>;

// An icon the program draws itself, when a size is first asked for and at
// that size: a window pays nothing for pictures before it shows them, and
// they are sharp at any scale. Greyed by the style when disabled.
QIcon drawnIcon(IconDrawing drawing);

} // namespace drova
