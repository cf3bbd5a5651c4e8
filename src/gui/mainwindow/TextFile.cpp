/*
 * Carries a document's text between disk and editor. On the way in, readFileBytes fetches the raw
 * bytes and textOfFile decodes them to text with '\n' line breaks; writeTextFile goes the other
 * way. The TextEncoding ties the two directions together: what utf8EncodingOf notes about a file
 * lets a later save keep its mark and line breaks. Failures leave as exceptions.
 */
#include "gui/mainwindow/TextFile.h"

#include "core/calc/CalcCharset.h"
#include "core/document/LineBreaks.h"
#include "core/files/InputFile.h"
#include "core/files/Paths.h"
#include "core/files/ReplaceFile.h"
#include "gui/mainwindow/CalcText.h"
#include "gui/mainwindow/FileRefused.h"
#include "gui/mainwindow/NativePath.h"

#include <QFile>

#include <stdexcept>

namespace drova {

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace

QByteArray readFileBytes(const std::string& path) {
    QByteArray bytes;
    const auto failure = readRegularFile(pathOf(path), [&bytes](std::string_view piece) {
        bytes.append(piece.data(), qsizetype(piece.size()));
        return true;
    });
    // Refusal is tested first because the general test below would also match it, and callers
    // could then not tell a refused file from a read error.
    if (failure && failure->refused)
        throw FileRefused(QStringLiteral("\"%1\" was not opened: %2")
                              .arg(shownPath(path), QString::fromStdString(failure->reason))
                              .toStdString());
    if (failure)
        fail(QStringLiteral("Cannot read the file \"%1\": %2")
                 .arg(shownPath(path), QString::fromStdString(failure->reason)));
    return bytes;
}

QString textOfFile(const QByteArray& bytes, const TextEncoding& encoding) {
    std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    if (!encoding.utf8)
        return fromCalcBytes(normalizeLineBreaks(view));
    // The mark is cut off without being looked for, so the flag must have been worked out from
    // these same bytes.
    if (encoding.bom)
        view.remove_prefix(kUtf8Bom.size());
    const QString text = QString::fromStdString(normalizeLineBreaks(view));
    return text;
}

TextEncoding utf8EncodingOf(const QByteArray& bytes) {
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    const auto lf = view.find('\n');
    // The first line feed decides for the whole file: "a\r\nb\n" counts as CR LF, "a\nb\r\n" as LF
    // only. A file without one gets lfOnly false, so lines added later are saved with CR LF.
    // Testing lf == 0 first keeps the look at the byte before it inside the text.
    return {true, view.substr(0, kUtf8Bom.size()) == kUtf8Bom,
            lf != std::string_view::npos && (lf == 0 || view[lf - 1] != '\r')};
}

QString readTextFile(const std::string& path) {
    return textOfFile(readFileBytes(path), {});
}

void writeTextFile(const std::string& path, const QString& text, const TextEncoding& encoding) {
    std::string bytes;
    if (encoding.utf8) {
        const std::string utf8 = text.toStdString();
        bytes =
            std::string(encoding.bom ? kUtf8Bom : "") + (encoding.lfOnly ? utf8 : withCrLf(utf8));
    } else {
        // Checked before replaceFile is reached, so a character without a code leaves the old file
        // as it was.
        if (const auto bad = firstUnencodable(text))
            fail(QStringLiteral("The text was not saved to \"%1\". %2 Replace it and save again.")
                     .arg(shownPath(path), describe(*bad)));
        bytes = withCrLf(toCalcBytes(text));
    }
    if (const auto error = replaceFile(pathOf(path), bytes))
        fail(shownPath(*error));
}

} // namespace drova
