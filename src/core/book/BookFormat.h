#pragma once

#include <filesystem>

namespace drova {

enum class BookFormat { Epub, Html, Markdown, PlainText };

// By the file's extension: .epub; .html, .htm, .xhtml; .md, .markdown; any
// other is plain text.
BookFormat bookFormatOf(const std::filesystem::path& file);

// Whether a file is an e-book by its name: a zip that only the book
// readers can open, never a text to edit.
inline bool isEbookFile(const std::filesystem::path& file) {
    return bookFormatOf(file) == BookFormat::Epub;
}

} // namespace drova
