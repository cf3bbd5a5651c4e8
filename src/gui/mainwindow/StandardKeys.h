#pragma once

#include <QKeySequence>
#include <QList>

namespace drova {

// The keys of a command every program has: the program's own first (the
// first is the one the menu shows and the guide names, on every system), then the platform's
// other keys for it, such as Ctrl+Y for Redo or Shift+Del for Cut.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey command,
                                 const QList<QKeySequence>& ours);
inline QList<QKeySequence> standardKeys(QKeySequence::StandardKey command,
                                        const QKeySequence& ours) {
    return standardKeys(command, QList<QKeySequence>{ours});
}

} // namespace drova
