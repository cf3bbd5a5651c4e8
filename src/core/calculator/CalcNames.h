#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace drova {

// A variable's or folder's name holds at most this many bytes.
constexpr std::size_t kVariableNameSize = 8;

// What the calculator makes of a variable or folder name (given in calculator
// bytes): a check that warns, and never rewrites the name.
struct NameCheck {
    enum class Verdict { Ok, Lowered, Empty, TooLong, BadFirst, BadChar, SystemName, Reserved };
    Verdict verdict = Verdict::Ok;
    std::string message; // for the user, in UTF-8

    // The calculator takes the name (perhaps in lower case).
    bool accepted() const { return verdict == Verdict::Ok || verdict == Verdict::Lowered; }
};

NameCheck checkCalcName(std::string_view name);

// A name the calculator takes, made from a file's name (calculator bytes):
// its name characters, from its first letter, at most 8, in lower case;
// empty when none would do ("2024.txt" gives none, "My Notes" "mynotes").
std::string proposedCalcName(std::string_view stem);

// The name proposed for a file named `utf8Stem` (the file system's name as
// UTF-8; other bytes are taken as calculator bytes): its characters the
// calculator has, then as proposedCalcName. `leftOut` holds those it has
// not (a Japanese name, a direction mark), to be warned of.
struct NameFromFile {
    std::string name; // calculator bytes; empty when none would do
    std::string kept; // the characters kept, before proposedCalcName
    std::u32string leftOut;
};
NameFromFile proposedNameOfFile(std::string_view utf8Stem);

// The calculator's lower case: A-Z and the accented capitals; Greek stays.
std::string calcLowercase(std::string_view name);

// Letters of the calculator's names: may start a name; digits and "_" may follow.
bool isCalcNameStart(unsigned char byte);
bool isCalcNameChar(unsigned char byte);

} // namespace drova
