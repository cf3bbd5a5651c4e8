#pragma once

#include "core/varfile/CalcLines.h"

#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

namespace drova {

// A file's bytes as pieces written one after another: bytes of its own
// (headers, checksums) and views of lines it keeps or that outlive it, so
// that a large file goes to the disk without first being copied into one
// buffer.
class FileImage {
public:
    FileImage() = default;
    FileImage(FileImage&&) = default;
    FileImage& operator=(FileImage&&) = default;

    // Bytes of its own.
    void append(std::vector<unsigned char> bytes);
    // Bytes kept elsewhere, which must outlive the image.
    void appendView(std::string_view bytes);
    // Lines the image keeps for its views.
    const CalcLines& keep(CalcLines lines);

    std::vector<std::string_view> pieces() const { return pieces_; }
    std::size_t size() const;
    // The bytes in one buffer.
    std::vector<unsigned char> joined() const;

private:
    std::deque<std::vector<unsigned char>> owned_; // a deque: the pieces keep their place
    std::deque<CalcLines> kept_;
    std::vector<std::string_view> pieces_;
};

} // namespace drova
