/*
 * Appends to the given keys those platform bindings they lack, so a key both sides name is not
 * added twice.
 */
#include "gui/mainwindow/StandardKeys.h"

namespace drova {

QList<QKeySequence> standardKeys(QKeySequence::StandardKey command,
                                 const QList<QKeySequence>& ours) {
    QList<QKeySequence> keys = ours;
    for (const QKeySequence& platform : QKeySequence::keyBindings(command))
        if (!keys.contains(platform))
            keys << platform;
    return keys;
}

} // namespace drova
