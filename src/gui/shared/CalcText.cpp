/*
 * Converts between Qt's UTF-16 text and the calculator's one-byte codes. Towards bytes, byteAt
 * decides for one position which byte stands there and how many UTF-16 units it takes up;
 * toCalcBytes calls it directly, isCalcText and calcBytePlaces through calcCodeLength. The way
 * back, fromCalcBytes, looks each byte up in calcCharset().
 */
#include "gui/shared/CalcText.h"

#include "core/charset/CalcCharset.h"

#include <QTextDocument>

#include <array>
#include <memory>

namespace drova {

namespace {

// Byte of each character of the Basic Multilingual Plane, or -1.
const std::array<short, 0x10000>& bmpCodes() {
    // Built at the first call and kept: 65536 shorts, 128 KB, are put on the heap rather than on
    // the stack.
    static const auto table = [] {
        auto t = std::make_unique<std::array<short, 0x10000>>();
        t->fill(-1);
        for (int b = 0; b < 256; ++b) {
            const CalcChar& c = calcCharset()[b];
            // A character with a combining mark is left to combinedCalcByte: entered here, x-bar
            // could take the place of the plain x it is built on.
            if (!c.combining && c.code < 0x10000)
                (*t)[c.code] = static_cast<short>(b);
        }
        (*t)[0] = 0x00; // a NUL from a UTF-8 file
        return t;
    }();
    return *table;
}

// The byte for the code at text[i], and how many UTF-16 units it takes.
int byteAt(const QString& text, qsizetype i, int* units) {
    const char16_t c = text.at(i).unicode();
    *units = 1;
    // The pair is tried before the single character, or x-bar would read as x followed by a stray
    // bar.
    if (i + 1 < text.size())
        if (const auto combined = combinedCalcByte(c, text.at(i + 1).unicode())) {
            *units = 2;
            return *combined;
        }
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        const auto byte =
            calcByteAt(std::u32string(1, QChar::surrogateToUcs4(c, text.at(i + 1).unicode())), 0);
        return byte ? *byte : -1;
    }
    return bmpCodes()[c];
}

} // namespace

std::string toCalcBytes(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        int units = 1;
        const int byte = byteAt(text, i, &units);
        out += byte < 0 ? '?' : static_cast<char>(byte);
        i += units;
    }
    return out;
}

QString fromCalcBytes(std::string_view bytes) {
    // Two units a byte is the most that fits, so a charset entry may have a surrogate pair or a
    // combining mark, not both. The unused rest is cut off at the end.
    QString out(static_cast<qsizetype>(bytes.size()) * 2, Qt::Uninitialized);
    QChar* p = out.data();
    for (const char b : bytes) {
        const CalcChar& c = calcCharset()[static_cast<unsigned char>(b)];
        if (c.code < 0x10000) {
            *p++ = QChar(static_cast<char16_t>(c.code));
        } else {
            *p++ = QChar(QChar::highSurrogate(c.code));
            *p++ = QChar(QChar::lowSurrogate(c.code));
        }
        if (c.combining)
            *p++ = QChar(static_cast<char16_t>(c.combining));
    }
    out.resize(p - out.constData());
    return out;
}

int calcCodeLength(const QString& text, qsizetype from) {
    int units = 1;
    // A caller's loop must step by uncodedLength on 0, or it would never advance.
    return byteAt(text, from, &units) < 0 ? 0 : units;
}

int uncodedLength(const QString& text, qsizetype from) {
    return text.at(from).isHighSurrogate() && from + 1 < text.size() ? 2 : 1;
}

bool isCalcText(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const int n = calcCodeLength(text, i);
        if (!n)
            return false;
        i += n;
    }
    return true;
}

QString plainTextOf(const QTextDocument& document) {
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// For "a", x-bar, "b" the places are 0, 1, 3 and 4: x-bar takes two units, and the last entry is
// the end of the text.
std::vector<int> calcBytePlaces(const QString& text) {
    std::vector<int> at;
    at.reserve(static_cast<std::size_t>(text.size()) + 1);
    for (qsizetype i = 0; i < text.size();) {
        at.push_back(static_cast<int>(i));
        const int n = calcCodeLength(text, i);
        i += n ? n : uncodedLength(text, i);
    }
    at.push_back(static_cast<int>(text.size()));
    return at;
}

char32_t codePointAt(const QString& text, qsizetype from) {
    const QChar c = text.at(from);
    if (c.isHighSurrogate() && from + 1 < text.size() && text.at(from + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(from + 1));
    return c.unicode();
}

} // namespace drova
