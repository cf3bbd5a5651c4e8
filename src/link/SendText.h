#pragma once

#include "core/calculator/CalcModel.h"
#include "core/export/SplitExport.h"
#include "link/CalcLink.h"

#include <filesystem>
#include <string>
#include <vector>

namespace drova {

// Sends a text as export writes it: one variable named `name`, or, too long
// for one, its parts (named from it, cut with the pictures of `pictureFolder`)
// as one group. The file goes through a
// folder of its own, which is gone after. Blocks: call it off the user's
// thread. `choice` says whether a variable the calculator holds is replaced
// and in which folder the text goes. Throws NulCharacterError for a NUL. A book's chapters, when
// given, start parts and fill a first variable of contents, as export does.
LinkResult sendText(const CableChoice& cable, CalcModel model, const std::string& name,
                    const std::vector<std::string>& lines, const PicturePlace& pictureFolder = {},
                    SendProgress* progress = nullptr,
                    const std::vector<ContentsEntry>& chapters = {}, const SendChoice& choice = {});

} // namespace drova
