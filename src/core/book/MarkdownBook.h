#pragma once

#include "core/book/Book.h"

#include <string_view>

namespace drova {

// Markdown (CommonMark, as md4c reads it): "#" and "##" headings start
// chapters, deeper ones are strong paragraphs; *emphasis*, **strong**,
// > quotes, list items, "---" a scene break; entities resolved, code kept
// as text, pictures counted in the notes.
Book readMarkdownBook(std::string_view markdown, std::string_view fallbackTitle);

} // namespace drova
