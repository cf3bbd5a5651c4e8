#pragma once

#include <QString>

#include <string>

namespace drova {

// File names are bytes on Linux, and need not be UTF-8 (a Latin-1 name from an
// old disk, say). The document keeps its path as those bytes; it becomes a
// QString only to be shown, and a QString from a dialog becomes bytes here.
std::string nativePath(const QString& path);
// The name readably: as UTF-8 where it is, otherwise each byte as Latin-1.
QString shownPath(const std::string& native);
// The absolute form of a native path, made from its bytes.
std::string absoluteNative(const std::string& native);
// Whether the name survives a QString (a dialog, the recent-files list).
bool fitsQString(const std::string& native);

} // namespace drova
