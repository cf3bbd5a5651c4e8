/*
 * Turns line breaks into '\n' on the way in and into CR LF on the way out, and joins lines into
 * one text.
 */
#include "core/document/LineBreaks.h"

namespace drova {

std::string normalizeLineBreaks(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    LineBreakReader breaks;
    for (const char c : bytes)
        switch (breaks.next(c)) {
        case LineBreakReader::Byte::Text:
            out.push_back(c);
            break;
        case LineBreakReader::Byte::LineEnd:
            out.push_back('\n');
            break;
        case LineBreakReader::Byte::Nothing:
            break;
        }
    return out;
}

// Expects breaks as '\n' alone; a CR LF already there would come out as CR CR LF.
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

std::string joinLines(const std::vector<std::string>& lines, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += separator;
        out += lines[i];
    }
    // The lines "a" and "" joined by '\n' give "a\n\n"; no lines give an empty string.
    if (!lines.empty() && lines.back().empty())
        out += separator;
    return out;
}

} // namespace drova
