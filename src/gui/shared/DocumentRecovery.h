#pragma once

#include "core/document/RecoveryFile.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

namespace drova {

// Keeps the unsaved text of this editor in a recovery file of its own (mode
// 0600, in the user's data folder), so a killed or crashed editor loses
// nothing. Each editor holds a lock beside its file; a file whose lock no
// living editor holds is left over, and offered at the next start.
class DocumentRecovery : public QObject {
    Q_OBJECT
public:
    // The unsaved document, or nothing when there is nothing unsaved.
    using Snapshot = std::function<std::optional<RecoveredText>()>;
    static constexpr int kDelayMs = 2000;

    DocumentRecovery(Snapshot snapshot, QObject* parent);
    // Removes this editor's file unless keepOnExit was called.
    ~DocumentRecovery() override;

    // The text changed: the file is brought up to date within kDelayMs.
    void documentChanged();
    // Brings the file up to date at once (or removes it when nothing is unsaved).
    void writeNow();
    // The changes were saved or dropped: the file goes.
    void discard();
    // The program ends with its changes unsaved: the file stays for next time.
    void keepOnExit() { keep_ = true; }

    QString filePath() const;
    static QString folder();
    // Why the last write failed (the text is not kept for recovery); empty
    // while the file is up to date or nothing is unsaved.
    const QString& failure() const { return failure_; }

    // A file left by an editor that is no longer running; held while it lives.
    struct LeftOver {
        QString file;
        RecoveredText text;
        std::shared_ptr<QLockFile> lock;
    };
    static std::vector<LeftOver> leftOvers();
    static void remove(const LeftOver& leftOver);

signals:
    // The failure began, ended or changed its reason; said once each.
    void failureChanged(const QString& reason);

private:
    bool lockOwnFile();
    void setFailure(const QString& reason);

    Snapshot snapshot_;
    QTimer timer_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
    QString failure_;
    bool keep_ = false;
};

} // namespace drova
