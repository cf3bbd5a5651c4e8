#pragma once

#include "core/book/Book.h"
#include "core/book/BookCharacters.h"
#include "core/export/SplitExport.h"

#include <string>
#include <vector>

namespace drova {

struct BookTextOptions {
    bool strongAsInverse = false; // strong text inverse (#I) rather than underlined
    // An empty line between paragraphs, so that the reader sees where one
    // ends even when its last row is full; without it, paragraphs follow
    // each other as lines do.
    bool paragraphGap = true;
};

// Where a chapter starts in the written text.
struct ChapterStart {
    std::string title; // calculator bytes
    std::size_t line = 0;
};

struct BookText {
    std::vector<std::string> lines; // calculator bytes, one line per paragraph
    std::vector<ChapterStart> chapters;
    CharReport report;
};

// The book as a calculator text, by rules the guide lists:
// - the title centred in the large font, the author centred under it;
// - word wrap on from the first line to the last (the reader wraps each
//   paragraph, written as one line);
// - each chapter after a double line, its title centred in the large font on
//   a line of its own;
// - emphasis underlined, strong text underlined or inverse;
// - block quotes with a margin of 10 pixels, list items after a dash or
//   their number, code line by line, scene breaks as a line;
// - an empty line between paragraphs (and around a list or code), unless
//   the options say otherwise;
// - a picture centred on a line of its own, "&Pmain\NAME" with the name
//   `pictureNames` gives its image, its caption centred below it; an image
//   with no name (left out) leaves its caption in brackets;
// - a "#" or "&" of the book's text followed by a space where it would
//   otherwise start a tag or be taken for one.
BookText writeBookText(const Book& book, const BookTextOptions& options = {},
                       const std::vector<std::string>& pictureNames = {});

// The folder a book's pictures are named in, and sent to.
inline constexpr std::string_view kBookPictureFolder = "main";

// The chapters of a text writeBookText wrote, found again in its lines as
// they are now (the user may have edited them): a heading in the large font
// ("#3...#3" after its line-start tags) on the line after a double line.
std::vector<ContentsEntry> chaptersOfBookText(const std::vector<std::string>& lines);

} // namespace drova
