/*
 * Answers what the program asks about cables from one table: the name used in settings, the title
 * shown to people, the list of all kinds, and the reading and writing of choices such as "usb:2".
 * The order of the rows is also the order of the list.
 */
#include "link/Cables.h"

#include "core/messages/Translation.h"

#include <algorithm>
#include <iterator>

namespace drova {

namespace {

struct CableFacts {
    CableKind kind;
    const char* name;
    const char* title;
};

constexpr CableFacts kCables[] = {
    {CableKind::SilverLink, "silverlink", translatableText("SilverLink (USB)")},
    // Of these calculators only the TI-89 Titanium has a USB port; the others
    // take a SilverLink or a GraphLink at their link port.
    {CableKind::DirectUsb, "usb", translatableText("Direct USB (TI-89 Titanium only)")},
    {CableKind::GrayLink, "graylink", translatableText("Gray TI-GraphLink (serial)")},
    {CableKind::BlackLink, "blacklink", translatableText("Black TI-GraphLink (serial)")},
    {CableKind::Parallel, "parallel", translatableText("Parallel link")},
    {CableKind::VirtualTi, "vti", translatableText("Virtual link to an emulator (VTi)")},
    {CableKind::TiEmu, "tie", translatableText("Virtual link to TiEmu")},
};

// The search result is used unchecked, so each CableKind must have a row in the table; a new kind
// needs one before it is used.
const CableFacts& factsOf(CableKind kind) {
    return *std::find_if(std::begin(kCables), std::end(kCables),
                         [kind](const CableFacts& f) { return f.kind == kind; });
}

} // namespace

std::string LinkResult::fullMessage() const {
    return details.empty() ? message : message + " (" + details + ")";
}

std::string cableName(CableKind kind) {
    return factsOf(kind).name;
}

std::string cableTitle(CableKind kind) {
    return translate(factsOf(kind).title);
}

// Case counts in the name. Without a match, kind keeps the value the caller gave it.
bool cableFromName(const std::string& name, CableKind& kind) {
    for (const CableFacts& f : kCables)
        if (name == f.name) {
            kind = f.kind;
            return true;
        }
    return false;
}

// Built at the first call and kept, so the reference stays good for later use.
const std::vector<CableKind>& allCables() {
    static const std::vector<CableKind> kinds = [] {
        std::vector<CableKind> k;
        for (const CableFacts& f : kCables)
            k.push_back(f.kind);
        return k;
    }();
    return kinds;
}

std::optional<CableChoice> cableFromText(const std::string& text) {
    CableChoice cable;
    const auto colon = text.find(':');
    // Without a colon, substr takes the whole text, so "usb" alone is accepted and keeps port 1.
    if (!cableFromName(text.substr(0, colon), cable.kind))
        return std::nullopt;
    if (colon != std::string::npos) {
        const std::string port = text.substr(colon + 1);
        // Exactly one digit from 1 to 4: "tie:3" gives port 3, while "tie:", "tie:0" and "tie:12"
        // give no cable.
        if (port.size() != 1 || port[0] < '1' || port[0] > '4')
            return std::nullopt;
        cable.port = port[0] - '0';
    }
    return cable;
}

std::string cableText(const CableChoice& cable) {
    return cableName(cable.kind) + ":" + std::to_string(cable.port);
}

} // namespace drova
