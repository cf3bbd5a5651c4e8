#include "gui/shared/CalcFont.h"

#include <QFontDatabase>

namespace drova {

QStringList calcFontFamilies() {
    QStringList families{"DejaVu Sans Mono", "FreeMono", "DejaVu Sans", "DejaVu Serif",
                         "FreeSerif"};
    // Named only where it is installed: a family Qt cannot find still costs
    // a search of every font the system has before the window can show.
    static const bool courierNew = QFontDatabase::families().contains("Courier New");
    if (courierNew)
        families.prepend("Courier New");
    return families;
}

QFont calcPrimaryFont(int pixelSize) {
    QFont font(calcFontFamilies().front());
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    return font;
}

QFont withCalcFallbacks(QFont font) {
    font.setFamilies(calcFontFamilies());
    return font;
}

QFont calcFont(int pixelSize) {
    return withCalcFallbacks(calcPrimaryFont(pixelSize));
}

} // namespace drova
