#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QTextDocument;

namespace drova {

// The document's characters are the calculator's: each byte of a file shows
// as the character the calculator draws for it (0x8C as "π"), and each
// character is stored as its byte. A character without a code reads as "?".
std::string toCalcBytes(const QString& text);
QString fromCalcBytes(std::string_view bytes);
// Whether every character of the text has a code.
bool isCalcText(const QString& text);

// The document's characters exactly, line breaks as '\n' (QTextDocument's
// own plain text would turn non-breaking spaces into spaces).
QString plainTextOf(const QTextDocument& document);

// The number of characters from `from` that make one calculator code (1 or 2,
// x-bar and y-bar being two), or 0 when the character there has no code.
int calcCodeLength(const QString& text, qsizetype from);
// The number of UTF-16 units of the character at `from` (2 for a surrogate pair).
int uncodedLength(const QString& text, qsizetype from);
// Where each byte of toCalcBytes(text) stands in the text, and the text's
// size last: a byte's characters run from its place to the next one's.
std::vector<int> calcBytePlaces(const QString& text);
// The code point at `from`, a surrogate pair taken whole.
char32_t codePointAt(const QString& text, qsizetype from);

} // namespace drova
