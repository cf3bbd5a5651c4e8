#pragma once

#include "core/export/SplitText.h"
#include "link/CalcLink.h"

#include <optional>
#include <string>
#include <vector>

namespace drova {

// Sends a text as export writes it: one variable named `name`, or, too long
// for one, its parts (named from it) as one group. The file goes through a
// folder of its own, which is gone after. Blocks: call it off the user's
// thread. Throws NulCharacterError for a NUL.
LinkResult sendText(const CableChoice& cable, CalcModel model, const std::string& name,
                    const std::vector<std::string>& lines, const SplitOptions& split = {},
                    SendProgress* progress = nullptr);

} // namespace drova
