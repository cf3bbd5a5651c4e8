/*
 * Finds and replaces text in an editor, working on a copy of its whole text whose offsets serve as
 * editor positions. Every search comes down to findText, and the steps differ in the range they
 * give it. findNextStep goes on from the shared FindProgress, while findAgainStep goes by the
 * selection; both select their hit through selectHit, which moves the progress on. replaceStep
 * edits first and then calls one of them, so the search sees the changed text.
 */
#include "core/document/FindStep.h"

#include "core/document/EditorSurface.h"

#include <algorithm>
#include <vector>

namespace drova {

namespace {

unsigned char fold(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    // In Latin-1 the small letter is 32 above its capital; 0xD7 is the multiplication sign and has
    // none.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 32);
    return c;
}

bool isWordChar(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// The caller must see to it that `what` fits at `at`, since nothing here checks the end of `text`;
// findText's loop condition does so.
bool matchesAt(std::string_view text, std::string_view what, std::size_t at, bool matchCase) {
    for (std::size_t i = 0; i < what.size(); ++i) {
        const char a = text[at + i], b = what[i];
        if (matchCase ? a != b : fold(a) != fold(b))
            return false;
    }
    return true;
}

// Looks at the neighbours in the whole text, not just the searched range, so a narrow range cannot
// make part of a word pass as a whole one.
bool isWholeWord(std::string_view text, std::size_t at, std::size_t length) {
    const bool startOk = at == 0 || !isWordChar(text[at - 1]);
    const bool endOk = at + length >= text.size() || !isWordChar(text[at + length]);
    return startOk && endOk;
}

} // namespace

int findText(std::string_view text, std::string_view what, int from, int to, FindOptions options) {
    // An empty string would otherwise match at every position.
    if (what.empty())
        return -1;
    const auto size = static_cast<long long>(text.size());
    // Limits outside the text are pulled in, and a range that ends before it begins yields -1. The
    // wider type keeps `at + n` from overflowing an int.
    const long long begin = std::clamp<long long>(from, 0, size);
    const long long end = std::clamp<long long>(to, 0, size);
    const auto n = static_cast<long long>(what.size());
    for (long long at = begin; at + n <= end; ++at) {
        const auto pos = static_cast<std::size_t>(at);
        if (matchesAt(text, what, pos, options.matchCase) &&
            (!options.wholeWord || isWholeWord(text, pos, what.size())))
            return static_cast<int>(at);
    }
    return -1;
}

int findLastText(std::string_view text, std::string_view what, int from, int to,
                 FindOptions options) {
    int last = -1;
    // Going on from `at + 1` lets hits overlap: the last "aa" in "aaa" is at 1, not 0.
    for (int at = findText(text, what, from, to, options); at >= 0;
         at = findText(text, what, at + 1, to, options))
        last = at;
    return last;
}

namespace {

void selectHit(EditorSurface& editor, FindProgress& progress, int pos, std::size_t length) {
    editor.setCaret(pos);
    editor.setSelectionLength(static_cast<int>(length));
    progress.start = pos + 1;
}

bool selectionIsHit(const EditorSurface& editor, const std::string& text, std::string_view what,
                    FindOptions options) {
    const int start = editor.selectionStart();
    // The range is exactly as long as `what`, so only a hit at the selection's start can fit.
    return editor.selectionLength() == static_cast<int>(what.size()) &&
           findText(text, what, start, start + static_cast<int>(what.size()), options) == start;
}

} // namespace

FindOutcome findAgainStep(EditorSurface& editor, FindProgress& progress, std::string_view what,
                          FindOptions options, bool backwards) {
    const std::string text = editor.wholeText();
    const int total = static_cast<int>(text.size());
    const int start = editor.selectionStart();
    // Backwards, the range's end allows only hits that begin before the selection: with the start
    // at 10 and 3 characters sought, it ends at 12, so the latest hit begins at 9. Forwards,
    // `start + 1` steps over a hit that is already selected.
    int pos = backwards
                  ? findLastText(text, what, 0, start + static_cast<int>(what.size()) - 1, options)
                  : findText(text, what, start + 1, total, options);
    FindOutcome outcome = FindOutcome::Found;
    if (pos < 0) { // round the end of the text
        // The second search covers the whole text, so a sole hit that is already selected is found
        // again and reported as Wrapped.
        pos = backwards ? findLastText(text, what, 0, total, options)
                        : findText(text, what, 0, total, options);
        outcome = FindOutcome::Wrapped;
    }
    if (pos < 0)
        return FindOutcome::NotFound;
    selectHit(editor, progress, pos, what.size());
    return outcome;
}

FindOutcome findNextStep(EditorSurface& editor, FindProgress& progress, std::string_view what,
                         FindOptions options) {
    const std::string text = editor.wholeText();
    const int total = static_cast<int>(text.size());
    int pos = findText(text, what, progress.start, total, options);
    FindOutcome outcome = FindOutcome::Found;
    if (pos < 0 && progress.start > 0) { // round from the top, as far as where it began
        // The latest hit this range admits begins at `progress.start - 1`, the last place the
        // first search left out: with a start of 5 and 3 characters sought it ends at 7, so a hit
        // may begin at 4.
        const int upTo = progress.start - 1 + static_cast<int>(what.size());
        pos = findText(text, what, 0, std::min(total, upTo), options);
        outcome = FindOutcome::Wrapped;
    }
    if (pos < 0) {
        progress.start = 0;
        return FindOutcome::NotFound;
    }
    selectHit(editor, progress, pos, what.size());
    return outcome;
}

ReplaceOutcome replaceStep(EditorSurface& editor, FindProgress& progress, std::string_view what,
                           std::string_view with, FindOptions options, bool backwards) {
    ReplaceOutcome out;
    if (what.empty())
        return out;
    if (selectionIsHit(editor, editor.wholeText(), what, options)) {
        const int start = editor.selectionStart();
        editor.replaceSelection(std::string(with));
        out.replaced = true;
        // The next search starts after what was put in, never inside it.
        const int after = start + static_cast<int>(with.size());
        // findAgainStep searches forwards from one past the selection's start, hence the caret one
        // short of `after`: 3 characters put in at 4 give an `after` of 7, a caret at 6 and a
        // search from 7.
        editor.setCaret(backwards ? start : std::max(start, after - 1));
        progress.start = after;
    }
    if (backwards)
        out.next = findAgainStep(editor, progress, what, options, true);
    else if (out.replaced)
        out.next = findAgainStep(editor, progress, what, options, false);
    else
        out.next = findNextStep(editor, progress, what, options);
    return out;
}

int replaceAll(EditorSurface& editor, std::string_view what, std::string_view with,
               FindOptions options) {
    const std::string text = editor.wholeText();
    const int total = static_cast<int>(text.size());
    const int n = static_cast<int>(what.size());
    std::vector<int> hits;
    // Stepping by the whole length keeps hits apart: "aa" in "aaaa" is found at 0 and 2. All are
    // found before the first edit, so text put in is not searched.
    for (int at = findText(text, what, 0, total, options); at >= 0;
         at = findText(text, what, at + n, total, options))
        hits.push_back(at);
    if (hits.empty())
        return 0;
    {
        const UpdateScope change(editor);
        // From the last, so that the positions before stay as found.
        for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
            editor.setCaret(*it);
            editor.setSelectionLength(n);
            editor.replaceSelection(std::string(with));
        }
    }
    const int shift = static_cast<int>(with.size()) - n;
    // The loop ends at the first hit, so the caret is moved to the last one, shifted by the
    // replacements before it. Hits at 0, 5 and 10, with 2 characters becoming 3, give 10 + 2 * 1 +
    // 3 = 15.
    editor.setCaret(hits.back() + static_cast<int>(hits.size() - 1) * shift +
                    static_cast<int>(with.size()));
    return static_cast<int>(hits.size());
}

} // namespace drova
