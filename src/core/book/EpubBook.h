#pragma once

#include "core/book/Book.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace drova {

// Bounds on what an e-book may make us read: past them it is refused.
struct EpubLimits {
    std::size_t largestMember = 32u << 20; // one file, inflated
    std::size_t largestTotal = 128u << 20; // all the files read, inflated
    std::size_t mostMembers = 20000;
};

// Set from another thread to stop a read between two of its files; the read
// then throws BookCancelled.
using CancelFlag = std::atomic<bool>;

// An EPUB 2 or 3 book: the package file named by META-INF/container.xml, its
// title and author, the spine's XHTML files in reading order (linear="no"
// ones left out, each file once), chapter titles from the EPUB 3 navigation
// document, else the EPUB 2 NCX, else the files' h1/h2 headings. Throws
// BookError naming the reason: not a zip, truncated, a member past the
// bounds, a path that climbs out of the container, no package file, no file
// of the spine in the book.
Book readEpubBook(const std::filesystem::path& file, const EpubLimits& limits = {},
                  const CancelFlag* cancel = nullptr);

// A URL's %XX escapes decoded ("%20" a space); a "%" that starts none stays.
std::string urlDecoded(std::string_view s);

// An href's file and its fragment (the element's id), apart.
std::pair<std::string_view, std::string_view> splitHref(std::string_view href);

// An href of the book resolved against a folder of the container: URL
// escapes decoded, "." and ".." resolved, the fragment dropped. Empty when
// it is absolute or climbs out of the container.
std::string resolveEpubPath(std::string_view folder, std::string_view href);

} // namespace drova
