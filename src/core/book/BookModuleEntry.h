#pragma once

#include "core/book/BookImport.h"

#include <optional>
#include <string>

namespace drova {

// What the book readers' module (drova-books.so) offers the editor, which
// loads it on the first Import Book: its libraries (libzip, libxml2, md4c)
// cost nothing at start-up. Both sides are built together, so C++ types
// cross as they are; errors cross as text, never as exceptions.
struct BookImportResult {
    std::optional<ImportedBook> book;
    std::string error; // when there is no book
    bool cancelled = false;
};

struct BookEntryPoints {
    int version;
    BookImportResult (*importBook)(const std::filesystem::path& file,
                                   const BookImportOptions& options);
};

inline constexpr int kBookEntryPointsVersion = 2;
inline constexpr const char* kBookModuleFile = "drova-books.so";
inline constexpr const char* kBookEntrySymbol = "drova_book_entry_points";

} // namespace drova
