#pragma once

#include "core/calculator/CalcModel.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace drova {

// The bytes before a single variable's data in a link file (.92t, .89i...):
// the model's signature, the folder, the program's comment, one entry of
// that name and type, the file's size; then the data's own bytes follow
// (its size first) and the checksum. `dataSize` is the data's N, the bytes
// after its own size field.
std::vector<unsigned char> singleVariableHeader(CalcModel model, std::string_view folder,
                                                std::string_view name, unsigned char type,
                                                std::size_t dataSize);

// The whole file of one variable whose data (its size field first, as the
// link sends it) is `data`: the header, the data, the checksum.
std::vector<unsigned char> singleVariableFile(CalcModel model, std::string_view folder,
                                              std::string_view name, unsigned char type,
                                              std::string_view data);

// The little-endian 16 bits and the byte writers the link files use.
void putBytes(std::vector<unsigned char>& out, std::string_view bytes);
void putPadded(std::vector<unsigned char>& out, std::string_view bytes, std::size_t width);
void putLe16(std::vector<unsigned char>& out, std::size_t v);

} // namespace drova
