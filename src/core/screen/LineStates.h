#pragma once

#include "core/screen/DisplayState.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace drova {

// The display state after each line of a text, as the reader follows the
// tags from the first line on; kept as the lines after which it changes.
class LineStates {
public:
    // Follows every line's tags.
    static LineStates of(const std::vector<std::string_view>& lines);

    // The state after `line` is `state`; lines come in order.
    void record(std::size_t line, const DisplayState& state);
    // The state after `line`.
    const DisplayState& after(std::size_t line) const;

private:
    std::vector<std::size_t> lines_; // ascending
    std::vector<DisplayState> states_;
    DisplayState first_;
};

} // namespace drova
