/*
 * Loads the icon from the Qt resources built into the program.
 */
#include "gui/about/AppIcon.h"

namespace drova {

QIcon appIcon() {
    return QIcon(":/drova/drova.png");
}

} // namespace drova
