/*
 * Gathers a file as a list of views in writing order, over buffers moved into the image, lines it
 * keeps or memory held elsewhere. size and joined go through that list alone.
 */
#include "core/varfile/FileImage.h"

namespace drova {

void FileImage::append(std::vector<unsigned char> bytes) {
    if (bytes.empty())
        return;
    // Stored first, so that the view points at the buffer's final place.
    owned_.push_back(std::move(bytes));
    const auto& b = owned_.back();
    pieces_.emplace_back(reinterpret_cast<const char*>(b.data()), b.size());
}

void FileImage::appendView(std::string_view bytes) {
    if (!bytes.empty())
        pieces_.push_back(bytes);
}

// Adds nothing to the file by itself: the caller passes views of the returned lines to appendView.
// The reference survives later calls, since a deque does not move its elements when it grows at
// the end.
const CalcLines& FileImage::keep(CalcLines lines) {
    kept_.push_back(std::move(lines));
    return kept_.back();
}

std::size_t FileImage::size() const {
    std::size_t n = 0;
    for (const std::string_view piece : pieces_)
        n += piece.size();
    return n;
}

std::vector<unsigned char> FileImage::joined() const {
    std::vector<unsigned char> bytes;
    bytes.reserve(size());
    for (const std::string_view piece : pieces_)
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

} // namespace drova
