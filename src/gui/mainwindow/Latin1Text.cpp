/*
 * Converts between QString and strings of one byte per character, and finds and words the first
 * character that such a string cannot hold.
 */
#include "gui/mainwindow/Latin1Text.h"

#include <QTextDocument>

namespace drova {

std::string toLatin1String(const QString& text) {
    return text.toLatin1().toStdString();
}

QString fromLatin1String(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString plainTextOf(const QTextDocument& document) {
    QString text = document.toRawText();
    // toRawText() ends blocks with U+2029, which is above 0xFF: left in, it would break the line
    // count and be reported as unencodable itself.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

std::optional<UnencodableChar> firstUnencodable(const QString& text) {
    int line = 0, column = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            ++line;
            column = 0;
            continue;
        }
        if (c.unicode() > 0xFF) {
            char32_t code = c.unicode();
            // Two units make one code here, so D83D DE00 is reported as U+1F600; a lone surrogate
            // is reported under its own value.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                code = QChar::surrogateToUcs4(c, text.at(i + 1));
            return UnencodableChar{code, line, column};
        }
        ++column;
    }
    return std::nullopt;
}

QString describe(const UnencodableChar& c) {
    const QString hex = QString::number(static_cast<uint>(c.code), 16).toUpper();
    return QStringLiteral("The character U+%1 on line %2, column %3 has no 8-bit code.")
        .arg(hex.rightJustified(4, u'0'))
        .arg(c.line + 1)
        .arg(c.column + 1);
}

} // namespace drova
