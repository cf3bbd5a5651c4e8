#pragma once

#include <QIcon>

class QStyle;

namespace drova {

enum class ToolbarGlyph { New, Open, Save, Cut, Copy, Paste };

// The toolbar's pictures: the style's own where it has one, drawn otherwise.
QIcon toolbarIcon(ToolbarGlyph glyph, const QStyle* style);

} // namespace drova
