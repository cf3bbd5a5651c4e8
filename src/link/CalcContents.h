#pragma once

#include "core/calculator/CalcModel.h"
#include "core/screen/ScreenBitmap.h"
#include "link/Cables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace drova {

struct CalcListing {
    LinkResult result;
    std::vector<CalcVariable> variables; // folder by folder, as the calculator lists them
};

// What the calculator holds. Blocks: call it off the user's thread.
CalcListing listCalculator(const CableChoice& cable, CalcModel model);

class LinkSession;
// The same, asked in a session already open (a send's, before it sends).
CalcListing listInSession(const LinkSession& session);

struct ReceivedVariable {
    CalcVariable variable;
    std::string data; // the variable's data, as a file holds it after its header
};

struct Received {
    LinkResult result;
    std::vector<ReceivedVariable> variables;
};

// The variables named "folder\name" (or "name", in main), looked up in the
// calculator's directory first: one it does not hold is said by name, and
// nothing is asked that the calculator cannot answer. Blocks.
Received receiveFromCalculator(const CableChoice& cable, CalcModel model,
                               const std::vector<std::string>& paths);

struct ReceivedScreen {
    LinkResult result;
    ScreenBitmap screen; // one pixel a pixel, dark set
};

// The calculator's screen as it shows it now. Blocks.
ReceivedScreen receiveScreen(const CableChoice& cable, CalcModel model);

// The link library's short name of a variable's type ("TEXT", "PIC",
// "EXPR"), or its number as 0xNN; and the extension of its file (".89t").
std::string variableTypeName(CalcModel model, int type);
std::string variableFileExtension(CalcModel model, int type);

// "folder\name" or "name" (main's) apart; calculator bytes, lower case as
// the calculator keeps them.
std::pair<std::string, std::string> folderAndName(std::string_view path);

} // namespace drova
