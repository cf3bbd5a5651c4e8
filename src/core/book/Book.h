#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace drova {

// A book as its readers give it, before it is written for the calculator:
// Unicode text in UTF-8, chapters of blocks of spans.
struct BookSpan {
    std::string text; // UTF-8, blanks already collapsed
    bool emphasis = false;
    bool strong = false;
    bool exponent = false; // raised, as a web page's <sup>: the calculator's #E
};

enum class BlockKind {
    Paragraph,
    Quote,      // a block quote: written with a margin
    ListItem,   // written after a dash, or its number in an ordered list
    SceneBreak, // a break inside a chapter: written as a separator
    Code,       // a line of code as it stands: its spaces kept, its indent a margin
    Picture,    // one of the book's images (`number` is its index), its caption the spans
};

struct BookBlock {
    BlockKind kind = BlockKind::Paragraph;
    std::vector<BookSpan> spans;
    int number = 0; // an ordered list's item number; 0 in a bulleted list; a picture's image
};

struct BookChapter {
    std::string title; // may be empty: the text before the first heading
    std::vector<BookBlock> blocks;
};

// An image the book holds, as read from where the book keeps it.
struct BookImage {
    std::string source; // as the book names it, for the report
    std::string bytes;  // the image file's bytes; empty when it could not be read
    std::string error;  // why it could not be read
};

struct Book {
    std::string title;
    std::string author;
    std::vector<BookChapter> chapters;
    // What the reader noticed and left out, said once for the whole book.
    std::vector<std::string> notes;
    // The images its pictures show, each once however often it is shown.
    std::vector<BookImage> images;
    // Text left out or read otherwise than the book declares (a missing
    // file, an encoding guessed): said beside the summary, not only in the
    // report.
    std::vector<std::string> warnings;
};

// A book that cannot be read; the message names the book and the reason.
class BookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The import was cancelled by the user: no book, and nothing to say.
class BookCancelled : public std::runtime_error {
public:
    BookCancelled() : std::runtime_error("cancelled") {}
};

} // namespace drova
