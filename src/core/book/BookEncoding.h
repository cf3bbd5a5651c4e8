#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drova {

enum class BookEncoding { Utf8, Windows1252, Latin1, Utf16LE, Utf16BE };

// "utf-8", "windows-1252" (or "cp1252"), "latin-1" (or "iso-8859-1"),
// "utf-16le", "utf-16be", any case.
std::optional<BookEncoding> bookEncodingNamed(std::string_view name);
const char* bookEncodingName(BookEncoding encoding);

// The encoding a plain text seems written in: UTF-16 or UTF-8 by its
// byte-order mark, else valid UTF-8; else Windows-1252 when a byte 0x80-0x9F
// is one of its characters; else Latin-1.
BookEncoding guessBookEncoding(std::string_view bytes);

// The text as UTF-8, from the given encoding (the mark dropped). Bytes that
// are not of that encoding each become U+FFFD: nothing is left out.
std::string textToUtf8(std::string_view bytes, BookEncoding encoding);

// An HTML or XHTML file's bytes as UTF-8, read as a browser reads them: a
// byte-order mark first, then the encoding the file declares (the XML
// declaration, <meta charset> or its http-equiv form), then UTF-8 where the
// bytes are UTF-8, else Windows-1252.
struct MarkupText {
    std::string utf8;
    std::string encoding; // the name it was read as ("UTF-8", "ISO-8859-1"...)
    // Why it was read otherwise than declared, for the report: "it declares
    // no encoding and is not UTF-8", "its declared encoding "X" is unknown".
    std::string guess;
};
MarkupText markupToUtf8(std::string_view bytes);

} // namespace drova
