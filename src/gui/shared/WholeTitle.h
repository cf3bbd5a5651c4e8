#pragma once

#include <QFontMetrics>
#include <QLayout>
#include <QStyle>
#include <QWidget>

namespace drova {

// A dialog at least as wide as its title needs beside the window's buttons,
// so that a translation's longer title is not cut ("Reche… l'aide").
inline void keepTitleWhole(QWidget& dialog) {
    const QFontMetrics metrics(dialog.font());
    const int buttons = 3 * dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int wanted = metrics.horizontalAdvance(dialog.windowTitle()) + buttons + 40;
    if (dialog.minimumWidth() < wanted)
        dialog.setMinimumWidth(wanted);
}

} // namespace drova
