/*
 * Gives each remembered setting a typed getter and setter over SettingsStore. Every call makes a
 * store of its own, which opens the settings file afresh unless a SettingsStore::Batch on the same
 * thread shares one. All of them use openKey(false): while the key holds no value, or the file is
 * unusable, getters answer their defaults and setters store nothing. A write that is tried and
 * fails throws std::runtime_error.
 */
#include "gui/shared/StoredValues.h"

#include "gui/shared/SettingsStore.h"

namespace drova {

namespace {

// Stands for "nothing stored" in screenZoom, so it must stay a number that is never stored as a
// zoom.
constexpr int kMissing = -1000000;

int integerOr(const char* name, int fallback) {
    SettingsStore key;
    // The fallback serves twice: when the key does not open, and when the value is missing or is
    // not an integer.
    return key.openKey(false) ? key.readIntegerOr(name, fallback) : fallback;
}

std::string string(const char* name) {
    SettingsStore key;
    return key.openKey(false) ? key.readString(name) : std::string();
}

void writeInteger(const char* name, int value) {
    SettingsStore key;
    // On an empty key this returns without storing and without an error. The first value has to
    // come from a store opened with openKey(true).
    if (key.openKey(false))
        key.writeInteger(name, value);
}

void writeString(const char* name, const std::string& value) {
    SettingsStore key;
    if (key.openKey(false))
        key.writeString(name, value);
}

} // namespace

// False means the key did not open and nothing was stored; a failed write throws instead, so true
// is answered only after the write went through.
bool StoredValues::setCompressor(const std::string& path) {
    SettingsStore key;
    if (!key.openKey(false))
        return false;
    key.writeString(setting::kHuffText, path);
    return true;
}

int StoredValues::zoom() {
    return integerOr(setting::kZoom, 0);
}

void StoredValues::setZoom(int steps) {
    writeInteger(setting::kZoom, steps);
}

QStringList StoredValues::recentFiles() {
    SettingsStore key;
    return key.openKey(false) ? key.readList(setting::kRecentFiles) : QStringList();
}

void StoredValues::setRecentFiles(const QStringList& files) {
    SettingsStore key;
    if (key.openKey(false))
        key.writeList(setting::kRecentFiles, files);
}

// A folder that was never stored comes back as an empty string, the same as one stored empty.
QString StoredValues::folder(const char* which) {
    return QString::fromStdString(string(which));
}

void StoredValues::setFolder(const char* which, const QString& folder) {
    writeString(which, folder.toStdString());
}

bool StoredValues::screenShown() {
    // Only a stored 1 counts as shown: a missing value, 0 or 2 all answer false.
    return integerOr(setting::kScreenShown, 0) == 1;
}

void StoredValues::setScreenShown(bool shown) {
    writeInteger(setting::kScreenShown, shown ? 1 : 0);
}

std::string StoredValues::screenModel() {
    return string(setting::kScreenModel);
}

void StoredValues::setScreenModel(const std::string& model) {
    writeString(setting::kScreenModel, model);
}

std::optional<int> StoredValues::screenZoom() {
    // Zero would not do as the fallback, because a stored 0 has to come back as 0 and not as "no
    // value".
    const int zoom = integerOr(setting::kScreenZoom, kMissing);
    return zoom == kMissing ? std::nullopt : std::optional<int>(zoom);
}

void StoredValues::setScreenZoom(int zoom) {
    writeInteger(setting::kScreenZoom, zoom);
}

bool StoredValues::wrapLines() {
    return integerOr(setting::kWrapLines, 0) == 1;
}

void StoredValues::setWrapLines(bool wrap) {
    writeInteger(setting::kWrapLines, wrap ? 1 : 0);
}

bool StoredValues::highlightTags() {
    // The fallback is 1 here, unlike the other switches, so highlighting is on until a 0 is
    // stored. Any other stored integer than 1 also turns it off.
    return integerOr(setting::kHighlightTags, 1) == 1;
}

void StoredValues::setHighlightTags(bool on) {
    writeInteger(setting::kHighlightTags, on ? 1 : 0);
}

bool StoredValues::problemsShown() {
    return integerOr(setting::kProblemsShown, 0) == 1;
}

void StoredValues::setProblemsShown(bool shown) {
    writeInteger(setting::kProblemsShown, shown ? 1 : 0);
}

std::string StoredValues::spellLanguage() {
    // Empty when nothing is stored, so a caller cannot tell a missing language from one stored as
    // empty.
    return string(setting::kSpellLanguage);
}

void StoredValues::setSpellLanguage(const std::string& language) {
    writeString(setting::kSpellLanguage, language);
}

std::string StoredValues::language() {
    return string(setting::kLanguage);
}

void StoredValues::setLanguage(const std::string& language) {
    writeString(setting::kLanguage, language);
}

std::string StoredValues::cable() {
    return string(setting::kCable);
}

void StoredValues::setCable(const std::string& cable) {
    writeString(setting::kCable, cable);
}

} // namespace drova
