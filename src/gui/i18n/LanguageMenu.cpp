/*
 * Builds the Language submenu from the languages the window has, with the system's language first,
 * and ticks the entry that matches the stored setting. Choosing an entry only stores its code and
 * shows a note; the running window is not retranslated.
 */
#include "gui/i18n/LanguageMenu.h"

#include "gui/i18n/Translations.h"
#include "gui/shared/RunCommand.h"
#include "gui/shared/Workspace.h"
#include "gui/shared/StoredValues.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

#include <vector>

namespace drova {

void addLanguageMenu(QMenu* view, MainWindowView& window) {
    QMenu* menu = view->addMenu(QCoreApplication::translate("LanguageMenu", "&Language"));
    menu->setObjectName("viewLanguage");
    auto* group = new QActionGroup(menu);
    const QString stored = QString::fromStdString(StoredValues::language());
    // Each language in its own words, as language menus show them.
    struct Choice {
        QString code;
        QString caption;
    };
    std::vector<Choice> choices{
        {"", QCoreApplication::translate("LanguageMenu", "&System Language")}};
    for (const QString& code : windowLanguages()) {
        // Qt names "en" after a country ("American English").
        QString name =
            code == "en" ? QStringLiteral("English") : QLocale(code).nativeLanguageName();
        // Qt gives some names in lower case, so "français" becomes "Français". The test keeps
        // name[0] from being read in an empty name.
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        choices.push_back({code, "&" + name});
    }
    for (const auto& choice : choices) {
        QAction* a = menu->addAction(choice.caption);
        a->setObjectName(QStringLiteral("language_") +
                         (choice.code.isEmpty() ? QStringLiteral("system") : choice.code));
        a->setCheckable(true);
        // A stored code that matches no entry leaves the whole menu unticked.
        a->setChecked(stored == choice.code);
        // The group is exclusive, so ticking one language clears the others.
        group->addAction(a);
        // The code is copied because the list of choices is gone once this function returns; the
        // window is held by reference and must outlive the menu.
        QObject::connect(a, &QAction::triggered, menu, [&window, code = choice.code] {
            runCommand([&] {
                StoredValues::setLanguage(code.toStdString());
                window.showNote(QCoreApplication::translate(
                    "LanguageMenu", "The language changes at the next start"));
            });
        });
    }
}

} // namespace drova
