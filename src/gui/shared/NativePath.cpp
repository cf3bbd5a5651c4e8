/*
 * Carries file names between the byte form the program keeps and the QString form Qt shows, and
 * tells whether a name survives that trip. Apart from absoluteNative, which asks for the current
 * folder when the path is relative, these functions work on the text of the name alone.
 */
#include "gui/shared/NativePath.h"

#include "core/charset/CalcCharset.h"
#include "core/files/Paths.h"

#include <QFile>

#include <filesystem>

namespace drova {

std::string nativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString shownPath(const std::string& native) {
    // Latin-1 gives every byte a character, so a name that is not UTF-8 still shows in full: the
    // byte 0xE9 appears as é.
    if (decodeUtf8(native))
        return QString::fromStdString(native);
    return QString::fromLatin1(native.data(), static_cast<qsizetype>(native.size()));
}

std::string absoluteNative(const std::string& native) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(pathOf(native), error);
    // Normalising works on the text, so "/a/b/../c" becomes "/a/c" even where b is a symbolic
    // link. On an error the name comes back as it was given.
    return error ? native : nameOf(absolute.lexically_normal());
}

bool fitsQString(const std::string& native) {
    // A byte that decodeName cannot represent comes back changed, so comparing the round trip with
    // the original finds the loss.
    return nativePath(QFile::decodeName(QByteArray::fromStdString(native))) == native;
}

} // namespace drova
