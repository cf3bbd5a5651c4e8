#pragma once

#include <QByteArray>
#include <QString>

namespace drova {

// The file's bytes as they are. Throws FileRefused for a file that is not a
// regular file or is larger than kMaxInputFileSize, without reading it. Throws std::runtime_error
// with a message for the user when the file cannot be read.
QByteArray readFileBytes(const QString& path);

// Reads a document: its bytes one to one as characters U+0000..U+00FF, any
// of CR LF, LF, CR as a line break ('\n'). Throws std::runtime_error with a
// message for the user when the file cannot be read.
QString readTextFile(const QString& path);

// Writes the text's characters as bytes and every line break as CR LF, into a
// new file that replaces the old one only once complete. Throws
// std::runtime_error, writing nothing, when a character has no 8-bit code or
// the file cannot be written.
void writeTextFile(const QString& path, const QString& text);

} // namespace drova
