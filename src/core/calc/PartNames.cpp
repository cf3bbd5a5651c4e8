#include "core/calc/PartNames.h"

#include "core/calc/CalcNames.h"
#include "core/calc/TextVariableImage.h"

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

std::vector<std::string> numbered(const std::string& base, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(i);
        names.push_back(base.substr(0, kVariableNameSize - number.size()) + number);
    }
    return names;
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
    const std::string clean = cleaned(base);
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

} // namespace drova
