#pragma once

#include "core/book/Book.h"
#include "core/book/BookImages.h"

#include <string_view>

namespace drova {

// Markdown (CommonMark, as md4c reads it): "#" and "##" headings start
// chapters, deeper ones are strong paragraphs; *emphasis*, **strong**,
// > quotes, list items with their numbers, "---" a scene break, tables a
// line a row; entities resolved, code blocks line by line, a picture a
// block of its image with its alt text as the caption (its alt text in
// place when its image is not read). A YAML front
// matter gives the title and the author and is no text of the book;
// footnotes are numbered and follow the paragraph that refers to them.
Book readMarkdownBook(std::string_view markdown, std::string_view fallbackTitle,
                      const ImageReader* images = nullptr);

} // namespace drova
