// libFuzzer target: whatever the book (plain text, HTML or Markdown, by the
// first byte), it is read in bounded time, and the text written from it has
// no tag problem: every "#" and "&" of the book reads as text.
#include "core/book/BookText.h"
#include "core/book/HtmlBook.h"
#include "core/book/MarkdownBook.h"
#include "core/book/PlainTextBook.h"
#include "core/tags/TextProblems.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    drova::Book book;
    try {
        switch (data[0] % 3) {
        case 0:
            book = drova::readPlainTextBook(
                drova::textToUtf8(bytes, drova::guessBookEncoding(bytes)), "fuzz");
            break;
        case 1:
            book = drova::readHtmlBook(bytes, "fuzz");
            break;
        default:
            book = drova::readMarkdownBook(drova::textToUtf8(bytes, drova::BookEncoding::Utf8),
                                           "fuzz");
        }
    } catch (const drova::BookError&) {
        return 0;
    }
    const drova::BookText text = drova::writeBookText(book, {data[0] % 2 == 0});
    for (const drova::TextProblem& p : drova::findProblems(text.lines))
        if (!p.overSize)
            std::abort();
    return 0;
}
