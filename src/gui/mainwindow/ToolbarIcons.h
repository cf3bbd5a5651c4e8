#pragma once

#include <QIcon>

namespace drova {

enum class ToolbarGlyph { New, Open, Save, Cut, Copy, Paste };

// The toolbar's pictures, drawn by the program.
QIcon toolbarIcon(ToolbarGlyph glyph);

} // namespace drova
