/*
 * Keeps a text in memory with its breaks as '\n' and answers line queries from starts_, the
 * offsets where its lines begin. Each edit changes text_, calls indexLines, since the new text may
 * add or remove breaks, and then collapses the selection to a caret clamped to the new length. The
 * selection lies between anchor_ and caret_, which may stand in either order.
 */
#include "core/document/MemorySurface.h"

#include "core/document/LineBreaks.h"

#include <algorithm>

namespace drova {

MemorySurface::MemorySurface(std::string_view bytes) : text_(normalizeLineBreaks(bytes)) {
    indexLines();
}

void MemorySurface::indexLines() {
    starts_.assign(1, 0);
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (text_[i] == '\n')
            starts_.push_back(static_cast<int>(i + 1));
}

int MemorySurface::lineCount() const {
    const int n = physicalLines();
    // An empty last line begins where the text ends and is left out: "a\n" has starts 0 and 2 and
    // ends at 2, so it counts one line.
    return lineEnd(n - 1) == starts_.back() ? n - 1 : n;
}

int MemorySurface::lineEnd(int i) const {
    return i + 1 < physicalLines() ? starts_[i + 1] - 1 : static_cast<int>(text_.size());
}

std::string MemorySurface::line(int i) const {
    if (i < 0 || i >= physicalLines())
        return {};
    return text_.substr(starts_[i], lineEnd(i) - starts_[i]);
}

void MemorySurface::replaceLine(int i, const std::string& text) {
    if (i < 0 || i >= physicalLines())
        return;
    const int start = starts_[i];
    text_.replace(start, lineEnd(i) - start, text);
    indexLines();
    anchor_ = caret_ = clamp(caret_);
    ++changes_;
}

int MemorySurface::clamp(int position) const {
    return std::clamp(position, 0, static_cast<int>(text_.size()));
}

int MemorySurface::selectionStart() const {
    return std::min(anchor_, caret_);
}
int MemorySurface::selectionLength() const {
    return std::abs(caret_ - anchor_);
}

void MemorySurface::setCaret(int position) {
    anchor_ = caret_ = clamp(position);
}

void MemorySurface::setSelectionLength(int n) {
    const int start = selectionStart();
    anchor_ = start;
    // The caret becomes the selection's end, even if it stood at its start before.
    caret_ = n < 0 ? static_cast<int>(text_.size()) : clamp(start + n);
}

void MemorySurface::replaceSelection(const std::string& text) {
    const int start = selectionStart();
    text_.replace(start, selectionLength(), text);
    indexLines();
    anchor_ = caret_ = clamp(start + static_cast<int>(text.size()));
    ++changes_;
}

void MemorySurface::select(int anchor, int caret) {
    anchor_ = clamp(anchor);
    caret_ = clamp(caret);
}

int MemorySurface::lineStart(int i) const {
    if (i < 0)
        i = lineOfChar(caret_);
    return i < physicalLines() ? starts_[i] : -1;
}

int MemorySurface::lineOfChar(int position) const {
    if (position < 0)
        position = selectionStart();
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), clamp(position));
    return static_cast<int>(it - starts_.begin()) - 1;
}

} // namespace drova
