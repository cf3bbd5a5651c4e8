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

// What a search step found: a hit, a hit once it went round the end (or the
// start) of the text, or none at all.
enum class FindOutcome { NotFound, Found, Wrapped };

// One Find Next: searches from where the last one left off to the end, then
// round from the top; selects a hit and moves that one past it (back to the
// top when there is none).
FindOutcome findNextStep(EditorSurface& editor, FindProgress& progress, std::string_view what,
                         FindOptions options);

// F3 and Shift+F3: the next hit after the selection's start, or the last one
// before it, round the end of the text; selects it and moves the start past
// it.
FindOutcome findAgainStep(EditorSurface& editor, FindProgress& progress, std::string_view what,
                          FindOptions options, bool backwards);

// Replace: the selection, when it is a hit, becomes `with`, and the next hit
// is selected; else the next hit is selected. One change.
struct ReplaceOutcome {
    bool replaced = false;
    FindOutcome next = FindOutcome::NotFound;
};
ReplaceOutcome replaceStep(EditorSurface& editor, FindProgress& progress, std::string_view what,
                           std::string_view with, FindOptions options, bool backwards);

// Replace All: every hit from the top, none overlapping, in one change (one
// Undo step). Answers how many; the caret stands after the last.
int replaceAll(EditorSurface& editor, std::string_view what, std::string_view with,
               FindOptions options);

} // namespace drova
