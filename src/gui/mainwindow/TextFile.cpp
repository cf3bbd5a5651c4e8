#include "gui/mainwindow/TextFile.h"

#include "core/export/InputFile.h"
#include "core/export/ReplaceFile.h"
#include "core/mainwindow/LineBreaks.h"
#include "gui/mainwindow/CalcText.h"
#include "gui/mainwindow/FileRefused.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace drova {

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace

QByteArray readFileBytes(const QString& path) {
    // Checked before opening: opening a FIFO would wait for a writer.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw FileRefused(QStringLiteral("\"%1\" was not opened: %2")
                              .arg(path, info.isDir() ? "it is a folder, not a file"
                                                      : "it is not a regular file "
                                                        "(a device, FIFO or socket)")
                              .toStdString());
    if (static_cast<unsigned long long>(info.size()) > kMaxInputFileSize)
        throw FileRefused(QStringLiteral("\"%1\" was not opened: %2")
                              .arg(path, QString::fromStdString(tooLargeToRead(info.size())))
                              .toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot open the file \"%1\": %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot read the file \"%1\": %2").arg(path, file.errorString()));
    return bytes;
}

QString readTextFile(const QString& path) {
    const QByteArray bytes = readFileBytes(path);
    return fromCalcBytes(normalizeLineBreaks({bytes.constData(), std::size_t(bytes.size())}));
}

void writeTextFile(const QString& path, const QString& text) {
    if (const auto bad = firstUnencodable(text))
        fail(QStringLiteral("The text was not saved to \"%1\". %2 Replace it and save again.")
                 .arg(path, describe(*bad)));
    const std::string bytes = withCrLf(toCalcBytes(text));
    if (const auto error = replaceFile(path.toStdString(), bytes))
        fail(QString::fromStdString(*error));
}

} // namespace drova
