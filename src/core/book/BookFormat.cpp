/*
 * Sorts a file into a book format by its lowered extension alone, without opening it, so
 * "NOTES.MD" is Markdown and a name with no extension is plain text.
 */
#include "core/book/BookFormat.h"

#include <algorithm>
#include <string>

namespace drova {

BookFormat bookFormatOf(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".epub")
        return BookFormat::Epub;
    if (ext == ".html" || ext == ".htm" || ext == ".xhtml")
        return BookFormat::Html;
    if (ext == ".md" || ext == ".markdown")
        return BookFormat::Markdown;
    return BookFormat::PlainText;
}

} // namespace drova
