/*
 * Builds the calculator font from an ordered list of families, with the first one leading.
 */
#include "gui/mainwindow/CalcFont.h"

namespace drova {

QStringList calcFontFamilies() {
    return {"Courier New", "DejaVu Sans Mono", "FreeMono",
            "DejaVu Sans", "DejaVu Serif",     "FreeSerif"};
}

QFont calcFont(int pixelSize) {
    QFont font(calcFontFamilies().front());
    // Replaces the constructor's single family with the whole fallback list.
    font.setFamilies(calcFontFamilies());
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace drova
