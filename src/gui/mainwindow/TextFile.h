#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace drova {

// Paths are the file system's own bytes (see NativePath).

// The file's bytes as they are. Throws FileRefused for a file that is not a
// regular file or is larger than kMaxInputFileSize, without reading it. Throws std::runtime_error
// with a message for the user when the file cannot be read.
QByteArray readFileBytes(const std::string& path);

// How a document's file is written: the calculator's 8-bit bytes with CR LF
// line breaks, or UTF-8 (with its byte-order mark, and with the line breaks,
// that the file had when it was read).
struct TextEncoding {
    bool utf8 = false;
    bool bom = false;
    bool lfOnly = false;
};

// A document's text from its file's bytes: each byte as the calculator's
// character, or UTF-8; any of CR LF, LF, CR is a line break ('\n').
QString textOfFile(const QByteArray& bytes, const TextEncoding& encoding);
// The UTF-8 reading of a file: its mark and its line breaks.
TextEncoding utf8EncodingOf(const QByteArray& bytes);

// Reads a document of the calculator's 8-bit bytes. Throws as readFileBytes.
QString readTextFile(const std::string& path);

// Writes the text in the encoding, into a new file that replaces the old one
// only once complete. Throws std::runtime_error, writing nothing, when an
// 8-bit text holds a character without a code or the file cannot be written.
void writeTextFile(const std::string& path, const QString& text, const TextEncoding& encoding = {});

} // namespace drova
