#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace drova {

// What the import did to the book's characters, for its report: each
// character written otherwise than as itself, with what it became and how
// often, and each one left out.
// A character's Unicode name from ICU ("RIGHT SINGLE QUOTATION MARK"), or
// its code point ("U+E000") where it has none.
std::string characterName(char32_t c);

struct CharReport {
    struct Change {
        std::string became; // calculator bytes, empty when left out
        std::string how;    // "fallback", "transliterated", "marked" or "left out"
        int count = 0;
    };
    std::map<char32_t, Change> changes;
    int signsSpaced = 0; // "#" and "&" given a space so that they read as text

    // One line per character, most frequent first: "’ U+2019 → ' (fallback): 12".
    std::string describe() const;
};

// Book text (UTF-8) to calculator bytes: a character the calculator has
// goes to its own code; else to the fallback of one table (’ → ', — → --,
// œ → oe, no-break space → space, μ → µ, box drawing → - | +); a run of
// superscripts or subscripts the calculator lacks to "^-3" or "_2"; else to
// ICU's Latin-ASCII transliteration; else to the calculator's mark ◾ where
// it stands, and only a mark or format that shows nothing is left out. The
// report says each. Never a silent "?", never a letter of another word.
class CalcCharacters {
public:
    CalcCharacters();
    ~CalcCharacters();
    CalcCharacters(const CalcCharacters&) = delete;
    CalcCharacters& operator=(const CalcCharacters&) = delete;

    std::string toCalc(std::string_view utf8, CharReport& report);

private:
    const std::string& forCharacter(char32_t c, CharReport::Change& change);
    std::size_t raisedRun(std::u32string_view text, std::size_t i, std::string& out,
                          CharReport& report);
    struct Transliterator;
    Transliterator& transliterator();
    std::unique_ptr<Transliterator> transliterator_;
    std::map<char32_t, std::pair<std::string, std::string>> cache_; // bytes, how
};

} // namespace drova
