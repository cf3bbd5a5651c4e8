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

} // namespace drova
