#pragma once

#include "core/book/Book.h"

#include <optional>
#include <string>
#include <string_view>

namespace drova {

enum class BookEncoding { Utf8, Windows1252, Latin1 };

// "utf-8", "windows-1252" (or "cp1252"), "latin-1" (or "iso-8859-1"), any case.
std::optional<BookEncoding> bookEncodingNamed(std::string_view name);
const char* bookEncodingName(BookEncoding encoding);

// The encoding a plain text seems written in: UTF-8 with its mark or valid
// UTF-8; else Windows-1252 when a byte 0x80-0x9F is one of its characters;
// else Latin-1.
BookEncoding guessBookEncoding(std::string_view bytes);

// The text as UTF-8, from the given encoding (the mark dropped).
std::string textToUtf8(std::string_view bytes, BookEncoding encoding);

// Whether a line, alone between blank lines, is a chapter heading: "CHAPTER
// I.", "Chapter 12", "PART TWO", "BOOK ONE", a roman numeral alone,
// "Prologue", "Epilogue"... (one table, kChapterRules in the source).
bool isChapterHeading(std::string_view line);

// A plain-text book (UTF-8): Project Gutenberg's header and licence left
// out, its "Title:" and "Author:" taken, hard-wrapped paragraphs joined (a
// paragraph ends at a blank line; indented lines keep their breaks),
// chapters found by their headings, _emphasis_ kept, "* * *" a scene break.
Book readPlainTextBook(std::string_view utf8, std::string_view fallbackTitle);

} // namespace drova
