/*
 * Holds a table of inputs with their expected results and runs nothing itself. tagCases() lists
 * the cases with selections, line starts and long lines first, then appends a plain insertion at
 * the caret for each tag. Positions are offsets into the whole text, with a line break counting as
 * one character.
 */
#pragma once

// Tag insertions as a user makes them: a text, a selection from anchor to caret,
// a Tags menu item; the text and caret afterwards. Shared by the tests over the
// in-memory surface and through the real window.
#include <string>
#include <vector>

namespace drova::test {

// Ignored and Refused cases both expect the text unchanged: word wrap over a selection is Ignored,
// while a line start tag away from column 0 is Refused.
enum class Expect { Inserted, Ignored, Refused };

struct TagCase {
    const char* what;
    std::string text;
    // An anchor beyond the caret is a selection made right to left; equal values are a bare caret.
    int anchor, caret;
    const char* item;
    std::string after; // the text afterwards
    // After a wrapped selection the caret stands behind the closing tag, whichever way the
    // selection was made: 4 to 8 in "say word now" gives 8 + 2 + 2 = 12.
    int caretAfter;
    Expect outcome = Expect::Inserted;
};

inline std::vector<TagCase> tagCases() {
    // Joined to itself it makes one line of 10000 characters, where a tag at 5000 must add no line
    // break and leaves the caret at 5002.
    const std::string longLine(5000, 'L');
    std::vector<TagCase> cases = {
        {"word selected left to right", "word", 0, 4, "formatUnderline", "#Uword#U", 8},
        {"word selected right to left", "word", 4, 0, "formatUnderline", "#Uword#U", 8},
        {"mid-line, left to right", "say word now", 4, 8, "formatStrike", "say #Sword#S now", 12},
        {"mid-line, right to left", "say word now", 8, 4, "formatStrike", "say #Sword#S now", 12},
        {"over several lines, down", "one\ntwo\nthree", 2, 9, "formatInvert", "on#Ie\ntwo\nt#Ihree",
         13},
        {"over several lines, up", "one\ntwo\nthree", 9, 2, "formatInvert", "on#Ie\ntwo\nt#Ihree",
         13},
        {"selection ending at a line end", "ab\ncd", 0, 2, "fontSize3", "#3ab#3\ncd", 6},
        {"caret only: once", "abcd", 2, 2, "fontSize2", "ab#2cd", 4},
        {"line start tag at column 0", "abc\ndef", 4, 4, "alignCenter", "abc\n&Cdef", 6},
        {"line start tag mid-line", "abc\ndef", 5, 5, "alignCenter", "abc\ndef", 5,
         Expect::Refused},
        {"separator mid-line", "abc", 3, 3, "tagSingleLine", "abc", 3, Expect::Refused},
        {"line start tag with a selection from column 0", "abc", 0, 2, "alignLeft", "&Labc", 2},
        {"line start tag with a selection from mid-line", "abc", 1, 3, "margin20", "abc", 0,
         Expect::Refused},
        {"word wrap with a selection", "abc", 0, 2, "tagWordWrap", "abc", 2, Expect::Ignored},
        {"word wrap at the caret", "ab", 1, 1, "tagWordWrap", "a#Wb", 3},
        {"end of the text", "abc\n", 4, 4, "formatExponent", "abc\n#E", 6},
        {"empty document", "", 0, 0, "alignRight", "&R", 2},
        {"long line kept whole", longLine + longLine, 5000, 5000, "formatVector",
         longLine + "#V" + longLine, 5002},
        {"long line, selection at its end", "x\n" + longLine, 2 + 4990, 2 + 5000, "fontSize1",
         "x\n" + longLine.substr(0, 4990) + "#1" + longLine.substr(4990) + "#1", 2 + 5004},
    };
    // Each tag is two characters long, "&\\" being an ampersand and one backslash, which is why
    // the caret below ends at 2.
    const std::pair<const char*, const char*> everyTag[] = {
        {"fontSize1", "#1"},       {"fontSize2", "#2"},     {"fontSize3", "#3"},
        {"formatUnderline", "#U"}, {"formatStrike", "#S"},  {"formatInvert", "#I"},
        {"formatExponent", "#E"},  {"formatVector", "#V"},  {"alignLeft", "&L"},
        {"alignRight", "&R"},      {"alignCenter", "&C"},   {"margin0", "&\\"},
        {"margin10", "&,"},        {"margin20", "&;"},      {"margin30", "&."},
        {"tagWordWrap", "#W"},     {"tagSingleLine", "&-"}, {"tagDoubleLine", "&="},
    };
    // The item name doubles as the description; both are pointers to string literals, so they stay
    // valid after the local array is gone.
    for (const auto& [item, tag] : everyTag)
        cases.push_back({item, "x", 0, 0, item, std::string(tag) + "x", 2});
    return cases;
}

} // namespace drova::test
