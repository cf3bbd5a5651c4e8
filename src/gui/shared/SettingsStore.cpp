#include "gui/shared/SettingsStore.h"

#include "core/charset/CalcCharset.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

namespace drova {

namespace {

// Where QSettings keeps our file, found without opening it: a store of another
// name in the same folder is asked for its path (it opens nothing that exists).
QString settingsFilePath() {
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          SettingsStore::kOrganisation, QStringLiteral(".drova-settings-probe"));
    const QFileInfo probed(probe.fileName());
    if (!probed.isAbsolute()) // the registry: no file
        return {};
    return probed.dir().filePath(QString(SettingsStore::kApplication) + "." + probed.suffix());
}

// The system's reason why the settings' folder takes no file, found by
// writing a byte of a file of our own there (removed again): QSettings says
// only that it failed.
std::string writeFailureReason(const QString& path) {
    const std::string fallback =
        QCoreApplication::translate("drova::SettingsStore", "the settings file cannot be written")
            .toStdString();
    if (path.isEmpty())
        return fallback;
    QByteArray probe = QFile::encodeName(QFileInfo(path).absolutePath() + "/.drova-probe-XXXXXX");
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return std::strerror(errno);
    std::string reason = fallback;
    if (::write(fd, "x", 1) != 1 || ::fsync(fd) != 0)
        reason = std::strerror(errno);
    ::close(fd);
    ::unlink(probe.constData());
    return reason;
}

QString probeUnusableFileReason() {
    const QString path = settingsFilePath();
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists() || file.isFile())
        return {};
    return QCoreApplication::translate("drova::SettingsStore",
                                       "The settings file \"%1\" is not a regular file; the "
                                       "defaults are used and the file is left as it is.")
        .arg(path);
}

thread_local SettingsStore::Batch* currentBatch = nullptr;

std::unique_ptr<QSettings> openSettings() {
    auto settings =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    SettingsStore::kOrganisation, SettingsStore::kApplication);
    settings->beginGroup(SettingsStore::kGroup);
    return settings;
}

// A file that is no settings text (random bytes, another program's binary):
// QSettings would take it for an empty one, and its first write would
// replace it, or fail and be said to be one that cannot be written. It is
// left alone instead. Ours is UTF-8 text of a few hundred bytes.
QString unreadableReason(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return {};
    constexpr qint64 kLargest = 1 << 20;
    const QByteArray bytes =
        file.open(QIODevice::ReadOnly) ? file.read(kLargest + 1) : QByteArray();
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    const bool control = std::any_of(view.begin(), view.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 && b != '\t' && b != '\n' && b != '\r';
    });
    if (bytes.size() <= kLargest && !control && decodeUtf8(view))
        return {};
    return QCoreApplication::translate("drova::SettingsStore",
                                       "The settings file \"%1\" cannot be read: it is not a "
                                       "settings file (damaged?). The defaults are used and the "
                                       "file is left as it is; remove it to start afresh.")
        .arg(path);
}

// The settings opened, or the reason they cannot be used.
std::unique_ptr<QSettings> openUsableSettings(QString& unusable) {
    unusable = probeUnusableFileReason();
    if (!unusable.isEmpty())
        return nullptr;
    unusable = unreadableReason(settingsFilePath());
    if (!unusable.isEmpty())
        return nullptr;
    return openSettings();
}

} // namespace

SettingsStore::Batch::Batch() : outer_(currentBatch) {
    settings_ = openUsableSettings(unusable_);
    currentBatch = this;
}

SettingsStore::Batch::~Batch() {
    currentBatch = outer_;
}

QString SettingsStore::unusableFileReason() {
    if (currentBatch)
        return currentBatch->unusable_;
    QString why;
    openUsableSettings(why);
    return why;
}

SettingsStore::SettingsStore() {
    if (currentBatch) {
        settings_ = currentBatch->settings_.get();
        return;
    }
    QString unusable;
    own_ = openUsableSettings(unusable);
    settings_ = own_.get();
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::openKey(bool create) {
    open_ = settings_ && (create || !settings_->childKeys().isEmpty());
    return open_;
}

void SettingsStore::closeKey() {
    if (settings_)
        settings_->sync();
    open_ = false;
}

int SettingsStore::readInteger(const char* name) const {
    bool ok = false;
    const QVariant value = settings_ ? settings_->value(name) : QVariant();
    const int number = value.toInt(&ok);
    if (!value.isValid() || !ok)
        throw std::runtime_error(
            QCoreApplication::translate("drova::SettingsStore",
                                        "Invalid value for the setting \"%1\": it is missing or "
                                        "not an integer.")
                .arg(QLatin1String(name))
                .toStdString());
    return number;
}

std::string SettingsStore::readString(const char* name) const {
    return settings_ ? settings_->value(name).toString().toStdString() : std::string();
}

int SettingsStore::readIntegerOr(const char* name, int fallback) const {
    bool ok = false;
    const int number = settings_ ? settings_->value(name).toInt(&ok) : 0;
    return ok ? number : fallback;
}

QStringList SettingsStore::readList(const char* name) const {
    return settings_ ? settings_->value(name).toStringList() : QStringList();
}

void SettingsStore::writeList(const char* name, const QStringList& value) {
    if (settings_)
        settings_->setValue(name, value);
    checkWritten(name);
}

void SettingsStore::writeInteger(const char* name, int value) {
    if (settings_)
        settings_->setValue(name, value);
    checkWritten(name);
}

void SettingsStore::writeString(const char* name, const std::string& value) {
    if (settings_)
        settings_->setValue(name, QString::fromStdString(value));
    checkWritten(name);
}

void SettingsStore::writeValues(std::initializer_list<std::pair<const char*, QVariant>> values) {
    if (values.size() == 0)
        return;
    if (settings_)
        for (const auto& [name, value] : values)
            settings_->setValue(name, value);
    checkWritten(values.begin()->first);
}

void SettingsStore::checkWritten(const char* name) {
    if (!settings_)
        return; // an unusable file is not replaced
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
        throw std::runtime_error(
            QCoreApplication::translate("drova::SettingsStore",
                                        "Cannot store the setting \"%1\" in \"%2\": %3.")
                .arg(QLatin1String(name), settings_->fileName(),
                     QString::fromStdString(writeFailureReason(settings_->fileName())))
                .toStdString());
}

} // namespace drova
