/*
 * Runs one state through the lines in order and stores an entry only where it differs from the
 * last, so that a binary search finds the state after a line.
 */
#include "core/screen/LineStates.h"

#include <algorithm>

namespace drova {

LineStates LineStates::of(const std::vector<std::string_view>& lines) {
    LineStates states;
    DisplayState state;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        followTags(state, lines[i]);
        states.record(i, state);
    }
    return states;
}

void LineStates::record(std::size_t line, const DisplayState& state) {
    if (state == (states_.empty() ? first_ : states_.back()))
        return;
    lines_.push_back(line);
    states_.push_back(state);
}

const DisplayState& LineStates::after(std::size_t line) const {
    const auto next = std::upper_bound(lines_.begin(), lines_.end(), line);
    return next == lines_.begin() ? first_
                                  : states_[static_cast<std::size_t>(next - lines_.begin()) - 1];
}

} // namespace drova
