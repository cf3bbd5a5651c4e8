#pragma once

#include "core/document/LineBreaks.h"
#include "core/grammar/CalcLine.h"

#include "core/varfile/TextVariableImage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

// Turns a text file's bytes, piece by piece, into the lines the calculator
// gets (each trimmed of blanks, a last empty line not counted, as the editor
// counts them), and tells as soon as the text can no longer fit a calculator
// text variable or holds a NUL. Keeps at most about the limit in memory,
// whatever it is fed.
class ExportLines {
public:
    // A text that is to be split takes no limit.
    explicit ExportLines(std::size_t limit = kMaxTextDataSize) : limit_(limit) {}

    // Answers false once the text's data exceeds the limit or a NUL came;
    // feed no more then.
    bool add(std::string_view bytes);
    // Ends the last line. Call once, after the last add.
    void finish();

    bool tooLarge() const { return tooLarge_; }
    // Where the first NUL stands; reading stops there.
    const std::optional<TextPlace>& nul() const { return nul_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // The lines as a text an editor surface reads back as the same lines.
    std::string text() const;

private:
    void endLine();
    void blank(char c);
    void visible(char c);
    bool fits() const;

    std::size_t limit_;
    std::vector<std::string> lines_;
    std::string current_;       // the line so far, without leading blanks
    std::string pendingBlanks_; // blanks after the last visible character
    std::size_t pendingCount_ = 0;
    bool lineHasBytes_ = false;
    LineBreakReader breaks_;
    TextDataSize dataSize_;
    bool tooLarge_ = false;
    std::optional<TextPlace> nul_;
    int column_ = 0; // of the next byte in its line
};

} // namespace drova
