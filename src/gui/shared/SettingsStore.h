#pragma once

#include <QSettings>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace drova {

// The program's settings key: organisation "Kalp Software", application
// "DAdiziZazi", group "1", in the platform's native store (the registry key
// "software\Kalp Software\DAdiziZazi\1" of the current user on Windows). One
// object serves one operation and is released at its end; while a
// SettingsStore::Batch lasts, the stores made on its thread share one.
class SettingsStore {
public:
    static constexpr const char* kOrganisation = "Kalp Software";
    static constexpr const char* kApplication = "DAdiziZazi";
    static constexpr const char* kGroup = "1";

    SettingsStore();
    ~SettingsStore();

    // A run of operations in a row (start-up reads a dozen values): the file
    // is found, checked and read once for all of them, not once each.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        friend class SettingsStore;
        Batch* outer_;
        QString unusable_;
        std::unique_ptr<QSettings> settings_;
    };

    // Why the settings file cannot be used, when it exists but is not a
    // regular file (a FIFO would hang the reading): the defaults are used
    // then, and the file is neither read nor replaced. Empty when it is fine.
    static QString unusableFileReason();

    // Opens the key; without `create`, only a key that holds a value opens.
    bool openKey(bool create);
    void closeKey();

    // Throw std::runtime_error naming the value when it is missing or of
    // another kind, or when a value cannot be stored.
    int readInteger(const char* name) const;
    std::string readString(const char* name) const; // a missing string reads as empty
    // Values added after the first layout: a missing or unreadable one reads
    // as the fallback, so older settings keep working.
    int readIntegerOr(const char* name, int fallback) const;
    QStringList readList(const char* name) const;
    void writeList(const char* name, const QStringList& value);
    void writeInteger(const char* name, int value);
    void writeString(const char* name, const std::string& value);
    // Several values stored in one write of the file (a first start's
    // defaults), the first named when it fails.
    void writeValues(std::initializer_list<std::pair<const char*, QVariant>> values);

private:
    void checkWritten(const char* name);

    std::unique_ptr<QSettings> own_; // outside a batch
    QSettings* settings_ = nullptr;  // none while the file is unusable
    bool open_ = false;
};

} // namespace drova
