#include "gui/i18n/LanguageMenu.h"

#include "gui/mainwindow/RunCommand.h"
#include "gui/mainwindow/Workspace.h"
#include "gui/settings/StoredValues.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace drova {

void addLanguageMenu(QMenu* view, MainWindowView& window) {
    QMenu* menu = view->addMenu(QCoreApplication::translate("LanguageMenu", "&Language"));
    menu->setObjectName("viewLanguage");
    auto* group = new QActionGroup(menu);
    const QString stored = QString::fromStdString(StoredValues::language());
    // Each language in its own words, as language menus show them.
    const struct {
        const char* code;
        QString caption;
    } choices[] = {
        {"", QCoreApplication::translate("LanguageMenu", "&System Language")},
        {"en", QStringLiteral("&English")},
        {"fr", QStringLiteral("&Fran\u00E7ais")},
    };
    for (const auto& choice : choices) {
        QAction* a = menu->addAction(choice.caption);
        a->setObjectName(QStringLiteral("language_") +
                         (*choice.code ? QString(choice.code) : QStringLiteral("system")));
        a->setCheckable(true);
        a->setChecked(stored == choice.code);
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, menu, [&window, code = QString(choice.code)] {
            runCommand([&] {
                StoredValues::setLanguage(code.toStdString());
                window.showNote(QCoreApplication::translate(
                    "LanguageMenu", "The language changes at the next start"));
            });
        });
    }
}

} // namespace drova
