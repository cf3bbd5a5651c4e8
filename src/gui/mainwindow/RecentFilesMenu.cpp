/*
 * Adds a submenu that empties and refills itself just before it opens, so it shows what
 * recentFiles() answers at that moment. Both handlers keep a reference to the commands, which must
 * outlive the menu.
 */
#include "gui/mainwindow/RecentFilesMenu.h"
#include "gui/shared/ObjectNames.h"

#include "gui/mainwindow/FileCommands.h"
#include "gui/shared/RunCommand.h"

#include <QCoreApplication>
#include <QMenu>

namespace drova {

void addRecentFilesMenu(QMenu* files, FileCommands& commands) {
    QMenu* recent = files->addMenu(QCoreApplication::translate("RecentFilesMenu", "&Recent Files"));
    recent->setObjectName(names::fileRecent);
    QObject::connect(recent, &QMenu::aboutToShow, recent, [&commands, recent] {
        recent->clear();
        const QStringList paths = commands.recentFiles();
        for (int i = 0; i < paths.size(); ++i) {
            QAction* a = recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(paths[i]));
            a->setObjectName(QStringLiteral("fileRecent%1").arg(i + 1));
            // The path is captured by value because the list it comes from is gone by the time the
            // entry is picked.
            QObject::connect(a, &QAction::triggered, recent, [&commands, path = paths[i]] {
                runCommand([&] { commands.openRecent(path); });
            });
        }
        recent->setEnabled(true);
        if (paths.isEmpty())
            recent->addAction(QCoreApplication::translate("RecentFilesMenu", "(none)"))
                ->setEnabled(false);
    });
}

} // namespace drova
