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

QByteArray readFileBytes(const std::string& path) {
    auto read = drova::readFileBytes(pathOf(path));
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        if (failure->refused)
            throw FileRefused(
                QCoreApplication::translate("drova::TextFile", "\"%1\" was not opened: %2")
                    .arg(shownPath(path), QString::fromStdString(failure->reason))
                    .toStdString());
        fail(QCoreApplication::translate("drova::TextFile", "Cannot read the file \"%1\": %2")
                 .arg(shownPath(path), QString::fromStdString(failure->reason)));
    }
    const std::string& bytes = std::get<std::string>(read);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QString textOfFile(const QByteArray& bytes, TextEncoding& encoding) {
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    auto text = drova::textOfFile(view, encoding);
    if (!text) {
        encoding = {};
        text = drova::textOfFile(view, encoding);
    }
    return QString::fromStdU32String(*text);
}

void writeTextFile(const std::string& path, const QString& text, const TextEncoding& encoding) {
    const auto bytes = fileBytesOf(text.toStdU32String(), encoding);
    if (const auto* bad = std::get_if<UnencodableChar>(&bytes)) {
        QString why = QString::fromStdString(describe(*bad));
        why[0] = why[0].toUpper();
        fail(QCoreApplication::translate(
                 "drova::TextFile",
                 "The text was not saved to \"%1\". %2. Replace it and save again.")
                 .arg(shownPath(path), why));
    }
    if (const auto error = replaceFile(pathOf(path), std::get<std::string>(bytes)))
        fail(shownPath(*error));
}

} // namespace drova
