/*
 * Reads and writes the editor's text as Latin-1 files, with '\n' alone in memory and CR LF on
 * disk. Each failure is thrown as a std::runtime_error whose message names the file.
 */
#include "TextFile.h"

#include "Latin1Text.h"
#include "LineBreaks.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace drova {

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace

QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot open the file \"%1\": %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got, even when it stops early, so only error() tells a broken
    // read from a short file.
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot read the file \"%1\": %2").arg(path, file.errorString()));
    return bytes;
}

QString readTextFile(const QString& path) {
    const QByteArray bytes = readFileBytes(path);
    return fromLatin1String(normalizeLineBreaks({bytes.constData(), std::size_t(bytes.size())}));
}

void writeTextFile(const QString& path, const QString& text) {
    // Checked before the file is opened, so text that Latin-1 cannot hold leaves the file on disk
    // alone.
    if (const auto bad = firstUnencodable(text))
        fail(QStringLiteral("The text was not saved to \"%1\". %2 Replace it and save again.")
                 .arg(path, describe(*bad)));
    const std::string bytes = withCrLf(toLatin1String(text));
    // QSaveFile writes to a temporary file and replaces the target at commit. A failed write is
    // remembered and makes commit return false, which is why write's own result is not tested.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Cannot write the file \"%1\": %2").arg(path, file.errorString()));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (!file.commit())
        fail(QStringLiteral("Cannot write the file \"%1\": %2").arg(path, file.errorString()));
}

} // namespace drova
