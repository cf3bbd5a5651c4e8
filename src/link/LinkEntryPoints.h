#pragma once

#include "link/CalcContents.h"
#include "link/CalcLink.h"
#include "link/SendText.h"

namespace drova {

// What the editor takes from the link module. The module carries the link
// libraries and all they pull in (GLib, libusb, libarchive...), which the
// editor then loads on its first Send or cable search, not at start-up.
// Both sides are built together, so C++ types cross as they are.
struct LinkEntryPoints {
    int version;
    std::vector<CableChoice> (*findCables)();
    LinkResult (*sendText)(const CableChoice& cable, CalcModel model, const std::string& name,
                           const std::vector<std::string>& lines, const PicturePlace& pictureFolder,
                           SendProgress* progress, const std::vector<ContentsEntry>& chapters,
                           const SendChoice& choice);
    CalcListing (*listCalculator)(const CableChoice& cable, CalcModel model);
    Received (*receiveFromCalculator)(const CableChoice& cable, CalcModel model,
                                      const std::vector<std::string>& paths);
    ReceivedScreen (*receiveScreen)(const CableChoice& cable, CalcModel model);
    std::string (*variableTypeName)(CalcModel model, int type);
    std::string (*variableFileExtension)(CalcModel model, int type);
};

inline constexpr int kLinkEntryPointsVersion = 5;
inline constexpr const char* kLinkModuleFile = "drova-link.so";
inline constexpr const char* kLinkEntrySymbol = "drova_link_entry_points";

} // namespace drova

extern "C" const drova::LinkEntryPoints* drova_link_entry_points();
