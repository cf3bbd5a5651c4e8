#pragma once

#include "core/screen/ScreenLayout.h"
#include "core/varfile/CalcLines.h"
#include "core/varfile/TextVariableImage.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace drova {

// One part of a text split over several text variables.
struct TextPart {
    // As the calculator gets them: the tags in force where the part starts
    // come first, and every pair still open is closed at its end.
    CalcLines lines;
    int firstLine = 0;   // of the whole text, where the part starts
    int firstColumn = 0; // past 0 when a line longer than a part was cut
    std::size_t dataSize() const;
};

struct SplitOptions {
    std::size_t limit = kMaxTextDataSize; // of each part's text data
    ScreenSize screen;                    // whose pages the cuts prefer
    PictureLookup pictures;
    // Whether a line starts a page, from a layout already made (the preview's);
    // without it the text is laid out on `screen` for the purpose.
    std::function<bool(std::size_t line)> startsPage = {};
    // The lines where chapters start, in order: a part starts at a chapter
    // whenever the chapter fits in a part.
    std::vector<std::size_t> chapterStarts = {};
};

// Each part but the last ends with this: the word-wrap tag twice, which the
// reader passes over, so that a split text's parts are known and can be joined.
std::string_view partEndMark();
// The same mark twice, where the part ends inside a line.
std::string_view partEndInsideLine();

// Cuts a text (its lines as the editor has them) into parts that each fit a
// text variable: at line boundaries, preferring one where the reader starts a
// new page, and inside a line only when the line alone is too long (at its
// last space that fits, or anywhere without one). A text that fits gives one
// part. Throws NulCharacterError for a NUL.
std::vector<TextPart> splitText(const std::vector<std::string>& lines,
                                const SplitOptions& options = {});

// Whether the lines of a text variable end as a part of a split text does
// (the last part does not).
bool endsAsSplitPart(const std::vector<std::string>& lines);

// The whole text's lines, each trimmed as the calculator gets them, from the
// lines of its parts in order, the tags the split added removed again; nothing
// when they are not the parts of a split text. A line the split cut inside
// comes back whole.
std::optional<std::vector<std::string>>
joinParts(const std::vector<std::vector<std::string>>& parts);

} // namespace drova
