#include "gui/i18n/Translations.h"

#include "core/messages/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <filesystem>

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
    // The core's messages (file errors, the calculator check, the cable)
    // come from its own catalogue, in the same language.
    const std::filesystem::path programFolder =
        QCoreApplication::applicationDirPath().toStdU16String();
    useMessageCatalogue(catalogueFolderFor(programFolder), language.toStdString());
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
