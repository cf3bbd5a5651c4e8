#include "gui/i18n/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace drova {

QStringList windowLanguages() {
    return {"en", "fr"};
}

QString languageFor(const QString& choice) {
    if (windowLanguages().contains(choice))
        return choice;
    for (const QString& wanted : QLocale::system().uiLanguages()) {
        const QString language = wanted.section('-', 0, 0).section('_', 0, 0).toLower();
        if (windowLanguages().contains(language))
            return language;
    }
    return "en";
}

void installTranslations(const QString& language) {
    if (language == "en")
        return;
    // Kept for the program's life, as the application keeps a pointer.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(":/i18n/drova_" + language + ".qm"))
        QCoreApplication::installTranslator(own);
}

} // namespace drova
