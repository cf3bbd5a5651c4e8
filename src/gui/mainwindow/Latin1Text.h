#pragma once

#include <QString>

#include <optional>
#include <string>

class QTextDocument;

namespace drova {

// Characters U+0000..U+00FF are the bytes 0..255; any other reads as '?'.
std::string toLatin1String(const QString& text);
QString fromLatin1String(const std::string& bytes);

// The document's characters exactly, line breaks as '\n' (QTextDocument's
// own plain text would turn non-breaking spaces into spaces).
QString plainTextOf(const QTextDocument& document);

// The first character that has no 8-bit code, with its place from 0.
struct UnencodableChar {
    char32_t code;
    int line;
    int column;
};
std::optional<UnencodableChar> firstUnencodable(const QString& text);
// "The character U+20AC on line 3, column 7 has no 8-bit code."
QString describe(const UnencodableChar& c);

} // namespace drova
