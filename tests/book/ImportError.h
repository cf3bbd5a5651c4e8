#pragma once

#include "core/book/BookImport.h"

#include <string>

namespace drova::test {

// What importing the book says: its error, or "no error".
inline std::string importError(const std::string& file) {
    try {
        importBook(file);
    } catch (const BookError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace drova::test
