/*
 * Writes the unsaved text to a file named by a fresh UUID, a short while after a change. The timer
 * or a direct call leads to writeNow, which asks the snapshot callback for the text, takes the
 * lock once, then replaces the file. At a later start, leftOvers uses the same lock names to tell
 * abandoned files from those still in use.
 */
#include "gui/shared/DocumentRecovery.h"

#include "core/files/Paths.h"
#include "core/files/ReplaceFile.h"
#include "gui/shared/NativePath.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

namespace drova {

namespace {

constexpr const char* kSuffix = ".recovery";

// Expects a name ending in kSuffix: "ab12.recovery" loses its last 9 characters and becomes
// "ab12.lock".
QString lockPathOf(const QString& recoveryFile) {
    return recoveryFile.left(recoveryFile.size() - int(qstrlen(kSuffix))) + ".lock";
}

} // namespace

DocumentRecovery::DocumentRecovery(Snapshot snapshot, QObject* parent)
    : QObject(parent), snapshot_(std::move(snapshot)),
      id_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &DocumentRecovery::writeNow);
}

DocumentRecovery::~DocumentRecovery() {
    if (!keep_)
        discard();
}

QString DocumentRecovery::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/recovery";
}

QString DocumentRecovery::filePath() const {
    return folder() + "/" + id_ + kSuffix;
}

void DocumentRecovery::documentChanged() {
    // Not restarted by later changes: the file is never more than the delay behind.
    if (!timer_.isActive())
        timer_.start();
}

bool DocumentRecovery::lockOwnFile() {
    if (lock_)
        return true;
    if (!QDir().mkpath(folder()))
        return false;
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto lock = std::make_unique<QLockFile>(lockPathOf(filePath()));
    // Zero wait, so the editor never stalls here. lock_ is set only on success, so a failed try is
    // repeated at the next write.
    if (!lock->tryLock(0))
        return false;
    lock_ = std::move(lock);
    return true;
}

void DocumentRecovery::writeNow() {
    timer_.stop();
    const auto snapshot = snapshot_();
    if (!snapshot) {
        discard();
        return;
    }
    // A failure here must not interrupt the user's typing: it is said (a
    // signal would then lose the text), and the next change tries again.
    if (!lockOwnFile()) {
        setFailure(tr("the recovery folder \"%1\" cannot be used").arg(folder()));
        return;
    }
    const auto error =
        replaceFile(pathOf(nativePath(filePath())), encodeRecovery(*snapshot), {0600});
    setFailure(error ? QString::fromStdString(*error) : QString());
}

void DocumentRecovery::setFailure(const QString& reason) {
    if (reason == failure_)
        return;
    failure_ = reason;
    emit failureChanged(reason);
}

void DocumentRecovery::discard() {
    timer_.stop();
    setFailure({}); // nothing unsaved is at stake
    // The file is written only under the lock, so without it there is nothing to remove. The lock
    // stays held for later writes to the same name.
    if (lock_)
        QFile::remove(filePath());
}

std::vector<DocumentRecovery::LeftOver> DocumentRecovery::leftOvers() {
    std::vector<LeftOver> found;
    const QDir dir(folder());
    // Time alone puts the newest first; Reversed makes it the oldest first.
    const auto files =
        dir.entryInfoList({QString("*") + kSuffix}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& info : files) {
        auto lock = std::make_shared<QLockFile>(lockPathOf(info.absoluteFilePath()));
        // Only a dead owner's lock counts as stale, never an old one of a living editor.
        lock->setStaleLockTime(0);
        // Fails at once while a living editor holds the lock, so its file is passed over.
        if (!lock->tryLock(0))
            continue;
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // The lock moves into the entry, which keeps other editors off the file while any copy
        // lives. A file that does not decode stays on disk and its lock is released.
        if (auto text = decodeRecovery({bytes.constData(), std::size_t(bytes.size())}))
            found.push_back({info.absoluteFilePath(), std::move(*text), std::move(lock)});
    }
    return found;
}

void DocumentRecovery::remove(const LeftOver& leftOver) {
    QFile::remove(leftOver.file);
}

} // namespace drova
