/*
 * Reads and writes the program's values for the current user through QSettings, all within one
 * group. A caller opens the store, reads or writes, then closes it; open_ records this, but the
 * reads and single-value writes below do not test it.
 */
#include "gui/settings/SettingsStore.h"

#include <stdexcept>

namespace drova {

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            kOrganisation, kApplication)) {
    settings_->beginGroup(kGroup);
}

SettingsStore::~SettingsStore() = default;

// With create set this succeeds even on an empty store, and writes nothing itself. Otherwise it
// tells whether the group holds a value yet.
bool SettingsStore::openKey(bool create) {
    open_ = create || !settings_->childKeys().isEmpty();
    return open_;
}

void SettingsStore::closeKey() {
    settings_->sync();
    open_ = false;
}

int SettingsStore::readInteger(const char* name) const {
    bool ok = false;
    const QVariant value = settings_->value(name);
    const int number = value.toInt(&ok);
    // The text "517" passes as a number; a missing value or "abc" throws.
    if (!value.isValid() || !ok)
        throw std::runtime_error(std::string("Invalid value for the setting \"") + name +
                                 "\": it is missing or not an integer.");
    return number;
}

// Unlike readInteger, a missing value gives an empty string and no exception.
std::string SettingsStore::readString(const char* name) const {
    return settings_->value(name).toString().toStdString();
}

int SettingsStore::readIntegerOr(const char* name, int fallback) const {
    bool ok = false;
    const int number = settings_->value(name).toInt(&ok);
    return ok ? number : fallback;
}

QStringList SettingsStore::readList(const char* name) const {
    return settings_->value(name).toStringList();
}

void SettingsStore::writeList(const char* name, const QStringList& value) {
    settings_->setValue(name, value);
    checkWritten(name);
}

void SettingsStore::writeInteger(const char* name, int value) {
    settings_->setValue(name, value);
    checkWritten(name);
}

void SettingsStore::writeString(const char* name, const std::string& value) {
    settings_->setValue(name, QString::fromStdString(value));
    checkWritten(name);
}

void SettingsStore::checkWritten(const char* name) {
    // setValue alone may only change memory. Syncing after each value brings a failure to light
    // while its name is known.
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
        throw std::runtime_error(std::string("Cannot store the setting \"") + name +
                                 "\": the settings file cannot be written.");
}

} // namespace drova
