#pragma once

#include <QString>
#include <QStringList>

namespace drova {

// The languages the window speaks: its source language and each one it has
// a translation of ("en", "fr").
QStringList windowLanguages();

// The language a choice gives: a stored one as it is, none ("") the
// system's (LANGUAGE, then LANG) where the window speaks it, else English.
QString languageFor(const QString& choice);

// Installs the window's translation and Qt's own (its buttons and file
// dialogs) for the language; English needs none. Call once, before the
// windows are made.
void installTranslations(const QString& language);

} // namespace drova
