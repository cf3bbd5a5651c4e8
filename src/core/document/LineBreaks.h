#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drova {

// The one rule for where a file's lines end: CR LF, LF alone and CR alone
// each end one. Read byte by byte (a file may come in pieces), it says what
// each byte is: the line's, its end, or the LF of a CR LF, which is nothing.
class LineBreakReader {
public:
    enum class Byte { Text, LineEnd, Nothing };
    Byte next(char c) {
        const bool lfOfCrLf = afterCr_ && c == '\n';
        afterCr_ = c == '\r';
        if (lfOfCrLf)
            return Byte::Nothing;
        return c == '\r' || c == '\n' ? Byte::LineEnd : Byte::Text;
    }

private:
    bool afterCr_ = false;
};

// The bytes with each line break as '\n'. UTF-8 keeps its characters: CR and
// LF are never part of one.
std::string normalizeLineBreaks(std::string_view bytes);

// Writes every '\n' as CR LF, for saving a document.
std::string withCrLf(std::string_view text);

// The lines joined by `separator`, with one more after a last line that is
// empty: an editor does not count an empty last line, so without it a
// trailing blank line would be lost on the way back.
std::string joinLines(const std::vector<std::string>& lines, std::string_view separator);

} // namespace drova
