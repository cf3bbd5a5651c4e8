#pragma once

#include <QFont>
#include <QStringList>

namespace drova {

// The fonts that draw the calculator's characters on the PC, first choice
// first: Courier New where the system has it, then those the package
// installs. Qt falls back through them for a character the first lacks (the
// stand-ins of codes 0x00-0x08 are in FreeMono and FreeSerif only).
QStringList calcFontFamilies();

// A monospaced font of the given pixel size over those families.
QFont calcFont(int pixelSize);
// The first of them alone. Qt looks up the system's fallback fonts as soon
// as a font naming several families is used, which an empty editor's first
// sight need not wait for: `withCalcFallbacks` names them later.
QFont calcPrimaryFont(int pixelSize);
// `font`, whatever its size, falling back through all of those families.
QFont withCalcFallbacks(QFont font);

} // namespace drova
