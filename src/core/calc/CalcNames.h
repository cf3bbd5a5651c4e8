#pragma once

#include <string>
#include <string_view>

namespace drova {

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

// The calculator's lower case: A-Z and the accented capitals; Greek stays.
std::string calcLowercase(std::string_view name);

// Letters of the calculator's names: may start a name; digits and "_" may follow.
bool isCalcNameStart(unsigned char byte);
bool isCalcNameChar(unsigned char byte);

} // namespace drova
