#pragma once

#include "core/book/Book.h"
#include "core/book/BookFormat.h"
#include "core/book/BookImages.h"
#include "core/book/BookText.h"
#include "core/book/EpubBook.h"
#include "core/book/PlainTextBook.h"

#include <filesystem>
#include <optional>
#include <string>

namespace drova {

struct BookImportOptions {
    std::optional<BookEncoding> encoding; // a plain text's, instead of the guess
    BookTextOptions text;
    // Set from another thread to stop the import (throws BookCancelled).
    const CancelFlag* cancel = nullptr;
    // The screen the book's pictures are fitted in (the model's).
    int pictureWidth = 240;
    int pictureHeight = 128;
};

struct ImportedBook {
    BookText text;
    BookFormat format = BookFormat::PlainText;
    std::optional<BookEncoding> encoding; // a plain text's, as read
    std::vector<std::string> notes;       // what the reader left out
    std::vector<std::string> warnings;    // text left out or guessed: beside the summary
    // The pictures its images became, named as its &P tags name them (in
    // kBookPictureFolder), each once.
    std::vector<BookPicture> pictures;
    std::vector<std::string> picturesLeftOut; // "SOURCE: REASON"
    // The report for the user: the encoding, the chapters, what was left
    // out, every character changed.
    std::string report;
};

// Reads a book of any format and writes it as a calculator text. Throws
// BookError: "the book "FILE" cannot be read: REASON"; BookCancelled when
// options.cancel was set.
ImportedBook importBook(const std::filesystem::path& file, const BookImportOptions& options = {});

} // namespace drova
