#pragma once

#include <QIcon>

namespace drova {

enum class ToolbarGlyph { New, Open, Save, Cut, Copy, Paste, Export, Screen };

// The toolbar's pictures, drawn by the program.
QIcon toolbarIcon(ToolbarGlyph glyph);
// The desktop's icon theme's picture, with the drawn one where it has none.
QIcon themedToolbarIcon(ToolbarGlyph glyph);
// Whether the desktop set an icon theme that may hold toolbar pictures.
bool iconThemeHasPictures();

} // namespace drova
