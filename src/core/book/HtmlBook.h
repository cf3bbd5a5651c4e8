#pragma once

#include "core/book/Book.h"
#include "core/book/BookBuilder.h"
#include "core/book/BookImages.h"

#include <map>
#include <string>
#include <string_view>

namespace drova {

// The largest HTML, Markdown or plain-text file a book is read from; far
// past what a calculator holds, short of what would exhaust the memory.
inline constexpr std::size_t kLargestBookFile = 32u << 20;

struct HtmlReading {
    // Where the headings start chapters: h1 and h2 do; false when the caller
    // has its chapters already (an e-book's table of contents).
    bool headingsStartChapters = true;
    // A first heading that repeats the chapter's title is not written twice.
    bool skipFirstHeading = false;
    // The chapters that start inside the file, at the element of an id (or
    // an <a name>): its title, from the book's table of contents.
    std::map<std::string, std::string> chapterAnchors;
    // The file inside its book, for the notes and errors; empty for a book
    // that is one file.
    std::string fileName;
    // Where its pictures' images are read; none: each picture's alt text
    // stands in its place.
    const ImageReader* images = nullptr;
};

// HTML or XHTML (tag soup allowed) into the builder: h1/h2 start chapters,
// p, div, li, blockquote are blocks, a list item keeps its number or dash
// (its own paragraph is its text), each line of a pre is a line of code, a
// table row is a line with its cells apart, em/i/cite emphasis, strong/b
// strong, hr a scene break; scripts, styles and the head are left out; a
// picture becomes a block of its image with its alt text as the caption
// (none inside a figure that has its own), or, where its image is not read,
// its alt text stays in place.
// Entities are resolved. Sets the title from <title> when the builder has
// none.
void readHtmlInto(BookBuilder& builder, std::string_view html, const HtmlReading& how = {});

Book readHtmlBook(std::string_view html, std::string_view fallbackTitle,
                  const ImageReader* images = nullptr);

// Whether the name of an HTML character entity exists, and its text.
std::string htmlEntityText(std::string_view entity);

} // namespace drova
