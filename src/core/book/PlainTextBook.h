#pragma once

#include "core/book/Book.h"
#include "core/book/BookEncoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace drova {

// Whether a line, alone between blank lines, is a chapter heading: "CHAPTER
// I.", "Chapter 12", "PART TWO", "BOOK ONE", a roman numeral alone,
// "Prologue", "Epilogue"... (one table, kChapterRules in the source).
bool isChapterHeading(std::string_view line);

// A plain-text book (UTF-8): Project Gutenberg's header and licence left
// out, its "Title:" and "Author:" taken, hard-wrapped paragraphs joined (a
// paragraph ends at a blank line; lines set in further than the book's own
// indent, and numbered verses, keep their breaks), chapters found by their
// headings (also one underlined with "===" or "---", or with its title on
// the next line; numerals alone only where they count up through the
// book), _emphasis_ kept, "* * *" a scene break.
Book readPlainTextBook(std::string_view utf8, std::string_view fallbackTitle);

} // namespace drova
