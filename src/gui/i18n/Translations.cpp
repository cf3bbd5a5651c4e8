#include "gui/i18n/Translations.h"

#include "core/messages/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <filesystem>

namespace drova {

namespace {

QString& installed() {
    static QString language = "en";
    return language;
}

} // namespace

QStringList windowLanguages() {
    // A language is there when its translation is built in: adding one is
    // adding its .ts file to the build.
    static const QStringList languages = [] {
        QStringList found{"en"};
        // Filtered here: a name filter is a regular expression compiled at start-up.
        for (const QString& file : QDir(":/i18n").entryList(QDir::Files, QDir::Name))
            if (file.startsWith("drova_") && file.endsWith(".qm") &&
                !found.contains(file.mid(6, file.size() - 9)))
                found << file.mid(6, file.size() - 9);
        return found;
    }();
    return languages;
}

QString shownLanguage() {
    return installed();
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

void installTranslations(const QString& language, const QString& programFolder) {
    // The core's messages (file errors, the calculator check, the cable)
    // come from its own catalogue, in the same language.
    const QString folder =
        programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    useMessageCatalogue(catalogueFolderFor(std::filesystem::path(folder.toStdU16String())),
                        language.toStdString());
    installed() = language;
    // Kept for the program's life, as the application keeps a pointer. English
    // is the sources' own but for its plural forms.
    if (language != "en") {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
    }
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(":/i18n/drova_" + language + ".qm"))
        QCoreApplication::installTranslator(own);
}

} // namespace drova
