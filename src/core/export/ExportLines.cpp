/*
 * Cleans a stream of bytes into trimmed lines in one pass, keeping its state between calls so a
 * piece may end anywhere, even inside a line. add sorts the bytes into line breaks, NUL, blanks
 * and visible characters. Blanks wait in pendingBlanks_ until a visible character shows they are
 * not trailing; endLine drops those still waiting.
 */
#include "core/export/ExportLines.h"

#include "core/grammar/CalcLine.h"

namespace drova {

bool ExportLines::add(std::string_view bytes) {
    for (const char c : bytes) {
        if (tooLarge_ || nul_)
            return false;
        const LineBreakReader::Byte kind = breaks_.next(c);
        if (kind == LineBreakReader::Byte::Nothing)
            continue;
        if (kind == LineBreakReader::Byte::LineEnd) {
            endLine();
        } else if (c == '\0') {
            nul_ = TextPlace{static_cast<int>(lines_.size()), column_};
            return false;
        } else {
            // Counted before trimming, so a NUL's place is its column in the line as fed, leading
            // blanks included.
            ++column_;
            if (isBlankForCalculator(c))
                blank(c);
            else
                visible(c);
        }
        tooLarge_ = !fits();
    }
    return !tooLarge_;
}

// A last line of blanks alone still counts, as an empty line.
void ExportLines::finish() {
    if (lineHasBytes_)
        endLine();
}

std::string ExportLines::text() const {
    std::string text;
    for (const auto& line : lines_)
        text += line + '\n';
    return text;
}

void ExportLines::endLine() {
    dataSize_.add(current_);
    lines_.push_back(std::move(current_));
    current_.clear();
    pendingBlanks_.clear();
    pendingCount_ = 0;
    lineHasBytes_ = false;
    column_ = 0;
}

void ExportLines::blank(char c) {
    lineHasBytes_ = true;
    if (current_.empty())
        return; // leading blanks are trimmed
    // Past the limit only counted: a visible character after them cannot fit.
    if (pendingBlanks_.size() <= limit_)
        pendingBlanks_ += c;
    ++pendingCount_;
}

void ExportLines::visible(char c) {
    lineHasBytes_ = true;
    if (pendingCount_ > pendingBlanks_.size()) {
        tooLarge_ = true;
        return;
    }
    current_ += pendingBlanks_;
    pendingBlanks_.clear();
    pendingCount_ = 0;
    current_ += c;
}

bool ExportLines::fits() const {
    // An unfinished line is charged only once it has a byte, so a text ending in a line break pays
    // for no empty last line.
    return !tooLarge_ && (lineHasBytes_ ? dataSize_.with(current_) : dataSize_.size()) <= limit_;
}

} // namespace drova
