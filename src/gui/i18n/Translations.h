#pragma once

#include <QString>
#include <QStringList>

namespace drova {

// The languages the window speaks: its source language and each one it has
// a translation of, built into it ("en", "fr").
QStringList windowLanguages();

// The language installTranslations() was given ("en" before).
QString shownLanguage();

// The language a choice gives: a stored one as it is, none ("") the
// system's (LANGUAGE, then LANG) where the window speaks it, else English.
QString languageFor(const QString& choice);

// Installs the window's translation and Qt's own (its buttons and file
// dialogs) for the language, English needing none, and reads the core's
// messages in it from the catalogue beside the program in programFolder
// (the application's folder when none is given). Call once, before the
// windows are made.
void installTranslations(const QString& language, const QString& programFolder = {});

} // namespace drova
