#pragma once

#include "core/files/ReplaceFile.h"
#include "core/text/TextFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace drova {

// The window's edge of the core's text files: paths are the file system's
// own bytes (see NativePath), texts QStrings.

// The file's bytes as they are. Throws FileRefused for a file that is not a
// regular file or is larger than kMaxInputFileSize, without reading it. Throws
// std::runtime_error with a message for the user when the file cannot be read.
QByteArray readFileBytes(const std::string& path);

// A text file as the core's readTextFile reads it, the text a QString.
// Throws as readFileBytes; nothing when the file was declined.
struct ReadText {
    QString text;
    TextEncoding encoding;
};
std::optional<ReadText> readTextFile(const std::string& path, const std::function<bool()>& asUtf8,
                                     const std::function<bool()>& withNul);

// Writes the text in the encoding, into a new file that replaces the old one
// only once complete, and the files `beside` with it, all or none. Throws
// std::runtime_error, writing nothing, when an 8-bit text holds a character
// without a code or a file cannot be written.
void writeTextFile(const std::string& path, const QString& text, const TextEncoding& encoding = {},
                   const std::vector<FileBytes>& beside = {});

} // namespace drova
