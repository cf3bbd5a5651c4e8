#include "core/calculator/PartNames.h"

#include "core/calculator/CalcNames.h"

#include <set>
#include <vector>

namespace drova {

namespace {

// The base's characters that may stand in a name, lowered, from its first
// letter on.
std::string cleaned(std::string_view base) {
    std::string out;
    for (const char c : calcLowercase(base)) {
        const auto byte = static_cast<unsigned char>(c);
        if (out.empty() ? isCalcNameStart(byte) : isCalcNameChar(byte))
            out += c;
    }
    return out;
}

// One stem for the whole set, short enough for the largest number: a stem
// that changed at part 10 ("oneline9", "onelin10") read as two texts.
std::vector<std::string> numbered(const std::string& base, int count) {
    const std::size_t digits = std::to_string(count).size();
    std::string stem = base.substr(0, kVariableNameSize - std::min(digits, kVariableNameSize));
    // A stem cut to end in a digit would run into the numbers as a base
    // ending in one would ("long200k" gives "long2001", part 2001 of "long"):
    // the same "_" keeps them apart.
    if (!stem.empty() && stem.back() >= '0' && stem.back() <= '9' && stem.size() > 1)
        stem.back() = '_';
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(stem + std::to_string(i));
    return names;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allGood(const std::vector<std::string>& names) {
    const std::set<std::string> distinct(names.begin(), names.end());
    if (distinct.size() != names.size())
        return false;
    for (const std::string& name : names)
        if (checkCalcName(name).verdict != NameCheck::Verdict::Ok)
            return false;
    return true;
}

} // namespace

std::vector<std::string> partNames(std::string_view base, int count) {
    std::string clean = cleaned(base);
    // A base ending in a digit would run into the numbers ("ch2" and 1 gives
    // "ch21", part 21 of "ch"): "_" keeps them apart.
    if (!clean.empty() && isDigit(clean.back()))
        clean += '_';
    const std::vector<std::string> candidates =
        clean.empty() ? std::vector<std::string>{"part"}
                      : std::vector<std::string>{clean, clean + "p", "part"};
    for (const std::string& candidate : candidates) {
        if (auto names = numbered(candidate, count); allGood(names))
            return names;
    }
    // Past what any text needs (over a million parts): numbers alone fit no name.
    return numbered("p", count);
}

PartOrder orderOfParts(const std::vector<std::string>& names) {
    PartOrder result;
    if (names.empty())
        return result;
    std::string stem;
    std::vector<std::size_t> at(names.size(), names.size()); // index by number - 1
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        std::size_t cut = name.size();
        while (cut > 0 && isDigit(name[cut - 1]))
            --cut;
        const std::string digits = name.substr(cut);
        if (cut == 0 || digits.empty() || digits[0] == '0') {
            result.problem = "\"" + name + "\" is not named as a part (a name and its number)";
            return result;
        }
        if (i == 0)
            stem = name.substr(0, cut);
        else if (name.compare(0, cut, stem) != 0 || cut != stem.size()) {
            result.problem = "\"" + name + "\" is not a part of \"" + stem + "\"";
            return result;
        }
        const std::size_t number = digits.size() > 6 ? 0 : std::stoul(digits);
        if (number < 1 || number > names.size()) {
            result.problem = "part " + digits + " of \"" + stem + "\" is there, but only " +
                             std::to_string(names.size()) + " parts were given";
            return result;
        }
        if (at[number - 1] != names.size()) {
            result.problem = "part " + digits + " of \"" + stem + "\" is given twice";
            return result;
        }
        at[number - 1] = i;
    }
    for (std::size_t k = 0; k < at.size(); ++k)
        if (at[k] == names.size()) {
            result.problem = "part " + std::to_string(k + 1) + " of \"" + stem + "\" is missing";
            return result;
        }
    result.order = std::move(at);
    return result;
}

std::string otherName(std::string_view name, const std::vector<std::string>& taken) {
    std::set<std::string> used;
    for (const std::string& t : taken)
        used.insert(calcLowercase(t));
    const std::string base = calcLowercase(name);
    for (int n = 2; n <= 99; ++n) {
        const std::string number = std::to_string(n);
        std::string candidate = base.substr(0, kVariableNameSize - number.size()) + number;
        if (!checkCalcName(candidate).accepted()) // "y2" is the calculator's: "y_2" is not
            candidate = base.substr(0, kVariableNameSize - number.size() - 1) + "_" + number;
        if (!used.count(candidate) && checkCalcName(candidate).accepted())
            return candidate;
    }
    return {};
}

} // namespace drova
