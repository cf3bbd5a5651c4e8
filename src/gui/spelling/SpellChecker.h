#pragma once

#include "gui/shared/WordCheck.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <thread>

class Hunspell;

namespace drova {

// Spelling through Hunspell and the dictionaries installed on the system
// (Debian's hunspell-* packages), with a personal word list kept in the
// user's data folder. Without a dictionary it is simply off.
class SpellChecker : public QObject, public WordCheck {
    Q_OBJECT
public:
    SpellChecker();
    ~SpellChecker() override; // waits for a dictionary still loading

    // The languages that have a dictionary installed ("en_US", "fr", ...).
    static QStringList installedLanguages();
    // The system's language where a dictionary has it, else none.
    static QString defaultLanguage(const QStringList& installed);

    // Loads a language's dictionary; an empty or unknown one turns spelling off.
    void setLanguage(const QString& language);
    // The same on a thread of its own: a dictionary takes tens of
    // milliseconds to read, which start-up does not wait for. Spelling is off
    // until `loaded` (sent on this object's thread), unless another language
    // was set meanwhile.
    void setLanguageInBackground(const QString& language);
    // The same, once a window of the program is first drawn: reading a
    // dictionary (megabytes) is no part of what a start waits for. A
    // language set meanwhile wins.
    void setLanguageAfterFirstPicture(const QString& language);
    const QString& language() const { return language_; }
    bool active() const override { return hunspell_ != nullptr; }

    bool isCorrect(const QString& word) const override;
    QStringList suggestions(const QString& word, int most = 5) const;
    // Takes the word as correct from now on, in every language, and keeps it.
    // Throws when the word list cannot be written.
    void addToDictionary(const QString& word);
    static QString personalWordsFile();

signals:
    void loaded();

private:
    std::string encoded(const QString& word) const;
    QString decoded(const std::string& word) const;

    std::unique_ptr<Hunspell> hunspell_;
    std::jthread loader_;
    int wanted_ = 0; // the language asked for last, counted: a later ask wins
    bool utf8_ = true;
    QString language_;
    QSet<QString> personal_;
};

} // namespace drova
