/*
 * Reads and writes files for the window on top of the core's file functions of the same names,
 * turning their result values into exceptions with translated messages and their UTF-32 text into
 * QStrings. Each read unpacks a variant: a failure goes to failRead and a declined text becomes
 * nullopt. A write encodes the whole text first and only then touches the disk.
 */
#include "gui/shared/TextFileEdge.h"

#include "core/files/Paths.h"
#include "core/files/ReplaceFile.h"
#include "gui/shared/FileRefused.h"
#include "gui/shared/NativePath.h"

#include <QCoreApplication>

#include <stdexcept>
#include <variant>

namespace drova {

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace

namespace {

// A refusal keeps its own exception type, so a caller can tell it from a failed read, which leaves
// as a plain runtime_error through fail.
[[noreturn]] void failRead(const std::string& path, const ReadFailure& failure) {
    if (failure.refused)
        throw FileRefused(
            QCoreApplication::translate("drova::TextFile", "\"%1\" was not opened: %2")
                .arg(shownPath(path), QString::fromStdString(failure.reason))
                .toStdString());
    fail(QCoreApplication::translate("drova::TextFile", "Cannot read the file \"%1\": %2")
             .arg(shownPath(path), QString::fromStdString(failure.reason)));
}

// Every calculator character, and nearly every text's, lies in the Basic
// Multilingual Plane: copied unit for unit, a text of megabytes converts in
// a fraction of the time QString::fromStdU32String takes over it.
QString qStringOf(std::u32string_view text) {
    QString out(qsizetype(text.size()), Qt::Uninitialized);
    char16_t* at = reinterpret_cast<char16_t*>(out.data());
    for (const char32_t c : text) {
        // One UTF-16 unit holds a character below 0xD800 or from 0xE000 to 0xFFFF. At the first
        // other one, such as U+1F600 which needs two units, the buffer is dropped and Qt converts
        // the whole text from its start.
        if (c >= 0xD800 && (c < 0xE000 || c > 0xFFFF))
            return QString::fromUcs4(text.data(), qsizetype(text.size()));
        *at++ = static_cast<char16_t>(c);
    }
    return out;
}

} // namespace

QByteArray readFileBytes(const std::string& path) {
    auto read = drova::readFileBytes(pathOf(path));
    if (const auto* failure = std::get_if<ReadFailure>(&read))
        failRead(path, *failure);
    // A reference into the variant, which ends with this call; the QByteArray below makes its own
    // copy of the bytes.
    const std::string& bytes = std::get<std::string>(read);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

std::optional<ReadText> readTextFile(const std::string& path, const std::function<bool()>& asUtf8,
                                     const std::function<bool()>& withNul) {
    auto read = drova::readTextFile(pathOf(path), asUtf8, withNul);
    if (const auto* failure = std::get_if<ReadFailure>(&read))
        failRead(path, *failure);
    if (std::holds_alternative<TextFileDeclined>(read))
        return std::nullopt;
    auto& file = std::get<TextFileRead>(read);
    return ReadText{qStringOf(file.text), file.encoding};
}

void writeTextFile(const std::string& path, const QString& text, const TextEncoding& encoding,
                   const std::vector<FileBytes>& beside) {
    const auto bytes = fileBytesOf(text.toStdU32String(), encoding);
    if (const auto* bad = std::get_if<UnencodableChar>(&bytes)) {
        // The reason becomes a sentence of its own in the message, hence the capital; describe
        // must return at least one character for why[0] to exist.
        QString why = QString::fromStdString(describe(*bad));
        why[0] = why[0].toUpper();
        fail(QCoreApplication::translate(
                 "drova::TextFile",
                 "The text was not saved to \"%1\". %2. Replace it and save again.")
                 .arg(shownPath(path), why));
    }
    // The text and the files beside it go to replaceFiles in a single call, since separate calls
    // could leave some replaced and others not.
    std::vector<FileBytes> files{{pathOf(path), std::get<std::string>(bytes)}};
    files.insert(files.end(), beside.begin(), beside.end());
    if (const auto error = replaceFiles(files))
        fail(shownPath(*error));
}

} // namespace drova
