/*
 * Checks words against a Hunspell dictionary and a personal word list, and finds which
 * dictionaries are installed. A language can be loaded at once, on a thread, or on a thread after
 * the first window is drawn; each way first drops the current dictionary, so spelling is off until
 * the new one is in place. Each request also raises wanted_, and a delayed step goes on only if
 * its number is still the latest. The dictionary members are changed on the object's own thread,
 * never on the loading one.
 */
#include "gui/spelling/SpellChecker.h"

#include "core/files/Paths.h"
#include "core/files/ReplaceFile.h"
#include "gui/shared/AfterFirstPicture.h"
#include "gui/shared/NativePath.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include <hunspell.hxx>

#include <stdexcept>

namespace drova {

namespace {

const QStringList& dictionaryFolders() {
    static const QStringList folders = {"/usr/share/hunspell", "/usr/share/myspell/dicts"};
    return folders;
}

// Hunspell needs both the word list and the affix rules, so a folder counts only when it holds
// both files; the first such folder wins, and an empty result means no dictionary.
QString dictionaryBase(const QString& language) {
    for (const QString& folder : dictionaryFolders()) {
        const QString base = QDir(folder).filePath(language);
        if (QFile::exists(base + ".dic") && QFile::exists(base + ".aff"))
            return base;
    }
    return {};
}

} // namespace

SpellChecker::SpellChecker() {
    QFile file(personalWordsFile());
    if (file.open(QIODevice::ReadOnly))
        for (const QString& word :
             QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            personal_.insert(word.trimmed());
}

SpellChecker::~SpellChecker() {
    if (loader_.joinable())
        loader_.join(); // before the members it hands its dictionary to go
}

void SpellChecker::setLanguageInBackground(const QString& language) {
    // Counted before the early return below, so that turning spelling off also cancels a load
    // under way.
    const int ask = ++wanted_;
    hunspell_.reset();
    language_.clear();
    const QString base = language.isEmpty() ? QString() : dictionaryBase(language);
    if (base.isEmpty())
        return;
    // Waits for the previous load to finish reading. Its queued result still arrives, but is
    // dropped: if "fr" was request 1 and "en_US" is request 2, the first finds 1 != 2.
    if (loader_.joinable())
        loader_.join();
    loader_ = std::jthread([this, ask, language, aff = QFile::encodeName(base + ".aff"),
                            dic = QFile::encodeName(base + ".dic")] {
        // The inner lambda's captures are const, so a unique_ptr held directly could not be moved
        // out of it; the shared holder lets the lambda be copied and the dictionary still be moved
        // into hunspell_.
        auto dictionary = std::make_shared<std::unique_ptr<Hunspell>>(
            std::make_unique<Hunspell>(aff.constData(), dic.constData()));
        // Handed over on the checker's own thread; dropped if asked for otherwise since.
        QMetaObject::invokeMethod(
            this,
            [this, ask, language, dictionary] {
                if (ask != wanted_)
                    return;
                hunspell_ = std::move(*dictionary);
                // Dictionaries name their encoding in several spellings: "UTF-8" and "utf8" both
                // become "UTF8" here. The answer decides how encoded and decoded convert words.
                utf8_ =
                    QString::fromStdString(hunspell_->get_dict_encoding()).toUpper().remove('-') ==
                    "UTF8";
                language_ = language;
                emit loaded();
            },
            Qt::QueuedConnection);
    });
}

QStringList SpellChecker::installedLanguages() {
    QStringList languages;
    for (const QString& folder : dictionaryFolders())
        // Filtered here: a name filter is a regular expression compiled at start-up.
        for (const QString& dic : QDir(folder).entryList(QDir::Files)) {
            if (!dic.endsWith(".dic"))
                continue;
            // "en_US.dic" gives "en_US". A language found in both folders is listed once, and one
            // without its .aff file is left out.
            const QString language = dic.chopped(4);
            if (!languages.contains(language) && !dictionaryBase(language).isEmpty())
                languages << language;
        }
    languages.sort();
    return languages;
}

void SpellChecker::setLanguageAfterFirstPicture(const QString& language) {
    const int ask = ++wanted_;
    hunspell_.reset();
    language_.clear();
    // setLanguageInBackground raises the counter again, so the number taken here serves only to
    // notice a request made during the wait.
    afterFirstPicture(this, [this, ask, language] {
        if (ask == wanted_)
            setLanguageInBackground(language);
    });
}

QString SpellChecker::defaultLanguage(const QStringList& installed) {
    const QString system = QLocale::system().name(); // "en_US"
    if (installed.contains(system))
        return system;
    // A system set to "fr_CA" without that dictionary takes the first of "fr" or "fr_..." in the
    // list; the underscore keeps a longer language code that starts alike from matching.
    const QString language = system.section('_', 0, 0);
    for (const QString& candidate : installed)
        if (candidate == language || candidate.startsWith(language + "_"))
            return candidate;
    return {};
}

void SpellChecker::setLanguage(const QString& language) {
    // Keeps a background load still running from replacing the dictionary set here when its result
    // arrives.
    ++wanted_;
    hunspell_.reset();
    language_.clear();
    const QString base = language.isEmpty() ? QString() : dictionaryBase(language);
    if (base.isEmpty())
        return;
    hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(base + ".aff").constData(),
                                           QFile::encodeName(base + ".dic").constData());
    utf8_ = QString::fromStdString(hunspell_->get_dict_encoding()).toUpper().remove('-') == "UTF8";
    language_ = language;
}

std::string SpellChecker::encoded(const QString& word) const {
    return utf8_ ? word.toStdString() : word.toLatin1().toStdString();
}

QString SpellChecker::decoded(const std::string& word) const {
    return utf8_ ? QString::fromStdString(word)
                 : QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

bool SpellChecker::isCorrect(const QString& word) const {
    // Without a dictionary every word passes, so nothing is marked. Personal words match exactly,
    // capitals included, and are not put to Hunspell.
    if (!hunspell_ || personal_.contains(word))
        return true;
    return hunspell_->spell(encoded(word));
}

QStringList SpellChecker::suggestions(const QString& word, int most) const {
    QStringList out;
    if (!hunspell_)
        return out;
    for (const std::string& s : hunspell_->suggest(encoded(word))) {
        if (out.size() >= most)
            break;
        out << decoded(s);
    }
    return out;
}

QString SpellChecker::personalWordsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/words.txt";
}

void SpellChecker::addToDictionary(const QString& word) {
    personal_.insert(word);
    // The file is rewritten whole from the set, which has no order of its own; sorting keeps it
    // the same from one save to the next. The word is already in the set, so it counts as correct
    // for this run even if the write throws.
    QStringList words(personal_.begin(), personal_.end());
    words.sort();
    QDir().mkpath(QFileInfo(personalWordsFile()).absolutePath());
    if (const auto error = replaceFile(pathOf(nativePath(personalWordsFile())),
                                       (words.join('\n') + '\n').toStdString()))
        throw std::runtime_error(*error);
}

} // namespace drova
