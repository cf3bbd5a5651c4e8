#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

namespace drova {

// Spelling through Hunspell and the dictionaries installed on the system
// (Debian's hunspell-* packages), with a personal word list kept in the
// user's data folder. Without a dictionary it is simply off.
class SpellChecker {
public:
    SpellChecker();
    ~SpellChecker();

    // The languages that have a dictionary installed ("en_US", "fr", ...).
    static QStringList installedLanguages();
    // The system's language where a dictionary has it, else none.
    static QString defaultLanguage(const QStringList& installed);

    // Loads a language's dictionary; an empty or unknown one turns spelling off.
    void setLanguage(const QString& language);
    const QString& language() const { return language_; }
    bool active() const { return hunspell_ != nullptr; }

    bool isCorrect(const QString& word) const;
    QStringList suggestions(const QString& word, int most = 5) const;
    // Takes the word as correct from now on, in every language, and keeps it.
    // Throws when the word list cannot be written.
    void addToDictionary(const QString& word);
    static QString personalWordsFile();

private:
    std::string encoded(const QString& word) const;
    QString decoded(const std::string& word) const;

    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_ = true;
    QString language_;
    QSet<QString> personal_;
};

} // namespace drova
