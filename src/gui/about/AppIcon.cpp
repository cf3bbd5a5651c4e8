#include "gui/about/AppIcon.h"

namespace drova {

QIcon appIcon() {
    // Each size drawn for itself: Qt picks the one that fits, never a
    // blurred scale of another.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/drova/drova-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace drova
