#pragma once

#include "core/book/Book.h"
#include "core/book/EpubBook.h"
#include "core/screen/PicturePlace.h"
#include "core/screen/ScreenBitmap.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

// How a reader finds the images its pages show: a picture's source
// resolved where the book keeps its files (empty when it lies outside the
// book: a web address, an absolute path), and the image read from there.
struct ImageReader {
    std::function<std::string(std::string_view src)> resolve;
    std::function<BookImage(const std::string& source)> read;
};

// The images of a book that is a file on disk (a web page, Markdown): its
// sources relative to the file's folder.
ImageReader imagesBeside(const std::filesystem::path& folder);

// Whether a picture's source is no file of the book: a web address, a
// "data:" URI, a path from the root.
bool isOutsideSource(std::string_view src);

// The picture a book's image becomes, and the image it was made from.
struct BookPicture {
    std::string name;      // the variable's name, calculator bytes
    std::string source;    // as the book names it
    std::string extension; // what the image's bytes are: ".png", ".jpg", ".gif", ".bmp"
    std::string bytes;     // the image, as the book holds it
    ScreenBitmap picture;  // as the calculator of the screen asked holds it
};

// The pictures' images as the text holds them until they lie beside it.
inline HeldImages heldImagesOf(const std::vector<BookPicture>& pictures) {
    auto held = std::make_shared<std::vector<HeldImage>>();
    for (const BookPicture& p : pictures)
        held->push_back({p.name, p.bytes});
    return held;
}

struct BookPictures {
    std::vector<BookPicture> pictures;
    // For each of the book's images, the name of its picture; empty for
    // one left out.
    std::vector<std::string> nameOfImage;
    std::vector<std::string> leftOut; // "SOURCE: REASON", for the report
};

// The book's images as pictures fitted in a screen, named after the book
// ("manualp1", "manualp2"... in the order they first come; the stem shortened
// so that every name fits in 8 characters). An image that cannot be read or
// is no image this program reads is left out and said. Throws
// BookCancelled between two images once `cancel` is set.
BookPictures picturesOfBook(const Book& book, std::string_view baseName, int screenWidth,
                            int screenHeight, const CancelFlag* cancel = nullptr);

} // namespace drova
