#pragma once

#include <string_view>

namespace drova {

struct FindOptions {
    bool wholeWord = false;
    bool matchCase = false;
};

// First position in [from, to) where `what` starts and ends within the range,
// or -1. Case folding and word characters follow the calculator's 8-bit set, which has Latin-1's
// letters.
int findText(std::string_view text, std::string_view what, int from, int to, FindOptions options);
// The last such position, or -1.
int findLastText(std::string_view text, std::string_view what, int from, int to,
                 FindOptions options);

// Where the next Find Next starts.
struct FindProgress {
    int start = 0;
};

class EditorSurface;

// One Find Next: searches from where the last one left off, selects a hit, and moves that
// one past the hit (back to the top after a miss). Answers whether it found.
bool findNextStep(EditorSurface& editor, FindProgress& progress, std::string_view what,
                  FindOptions options);

// F3 and Shift+F3: the next hit after the selection's start, or the last one
// before it, round the end of the text; selects it and moves the start past
// it. Answers whether it found.
bool findAgainStep(EditorSurface& editor, FindProgress& progress, std::string_view what,
                   FindOptions options, bool backwards);

} // namespace drova
