#pragma once

#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QMessageBox>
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
    // A message box sizes itself from its layout alone: a row as wide as
    // the title holds it open.
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
            grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace drova
