#pragma once

#include "core/screen/LineStates.h"
#include "core/screen/ScreenLayout.h"

#include <string_view>
#include <vector>

namespace drova {

// Which lines of a text start at the top of a screen page, as ScreenLayout
// lays the whole text out: the same rows, measured without placing a glyph,
// so that a long text's cuts can look for page starts quickly. The display
// state after each line goes to `states` when given.
std::vector<bool> linesStartingPages(const std::vector<std::string_view>& lines, ScreenSize size,
                                     const PictureLookup& pictures = {},
                                     LineStates* states = nullptr);

} // namespace drova
