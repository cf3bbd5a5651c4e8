/*
 * Packs lines into one string of calculator bytes, each trimmed and followed by its line end. The
 * offset where each line starts is kept beside the string. Reading a line back cuts it out between
 * two offsets and leaves the line end off.
 */
#include "core/calc/CalcLines.h"

#include "core/document/EditorSurface.h"

namespace drova {

namespace {

// After each line: the calculator's line break and the next line's mark.
constexpr std::string_view kLineEnd = "\r ";

void checkForNul(std::string_view line, int number) {
    if (const auto at = line.find('\0'); at != std::string_view::npos)
        throw NulCharacterError({number, static_cast<int>(at)});
}

} // namespace

CalcLines CalcLines::of(const EditorSurface& lines) {
    CalcLines out;
    const int count = lines.lineCount();
    for (int i = 0; i < count; ++i) {
        const std::string line = lines.line(i);
        // Checked before trimming, so that the column reported is that of the line as given.
        checkForNul(line, i);
        out.add(trimForCalculator(line));
    }
    return out;
}

CalcLines CalcLines::of(const std::vector<std::string>& lines) {
    CalcLines out;
    std::size_t bytes = 0;
    for (const std::string& line : lines)
        bytes += line.size() + kLineEnd.size();
    out.reserve(bytes, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        checkForNul(lines[i], static_cast<int>(i));
        out.add(trimForCalculator(lines[i]));
    }
    return out;
}

void CalcLines::add(std::string_view line) {
    starts_.push_back(bytes_.size());
    bytes_.append(line).append(kLineEnd);
}

void CalcLines::reserve(std::size_t bytes, std::size_t lines) {
    bytes_.reserve(bytes);
    starts_.reserve(lines);
}

std::string_view CalcLines::line(std::size_t i) const {
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : bytes_.size();
    return std::string_view(bytes_).substr(starts_[i], end - starts_[i] - kLineEnd.size());
}

std::vector<std::string> CalcLines::all() const {
    std::vector<std::string> lines;
    lines.reserve(count());
    for (std::size_t i = 0; i < count(); ++i)
        lines.emplace_back(line(i));
    return lines;
}

} // namespace drova
