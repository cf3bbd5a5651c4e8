/*
 * Lays out a link file that holds one variable: a fixed header of 86 bytes, the variable's data
 * and a 16-bit checksum. singleVariableFile puts all three together, while singleVariableHeader
 * serves callers that append data and checksum themselves. The small byte writers are shared with
 * them.
 */
#include "core/varfile/SingleVariableHeader.h"

#include "core/calculator/CalcNames.h"

#include <algorithm>
#include <cstdint>

namespace drova {

namespace {

constexpr std::string_view kComment = "Radirizori Varov Uderiv Text For Drova  ";
static_assert(kComment.size() == 40);
constexpr std::size_t kDataBlockOffset = 82;
// The header (86 bytes), the data's size field and the checksum.
constexpr std::size_t kFileOverhead = 90;

} // namespace

void putBytes(std::vector<unsigned char>& out, std::string_view bytes) {
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    out.insert(out.end(), first, first + bytes.size());
}

void putPadded(std::vector<unsigned char>& out, std::string_view bytes, std::size_t width) {
    const auto used = std::min(bytes.size(), width);
    putBytes(out, bytes.substr(0, used));
    out.insert(out.end(), width - used, 0x00);
}

void putLe16(std::vector<unsigned char>& out, std::size_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

std::vector<unsigned char> singleVariableHeader(CalcModel model, std::string_view folder,
                                                std::string_view name, unsigned char type,
                                                std::size_t dataSize) {
    std::vector<unsigned char> out;
    putBytes(out, signatureOf(model));
    // The length is given because the second byte is zero, which would end a plain C string.
    putBytes(out, std::string_view("\x01\x00", 2));
    putPadded(out, folder, 8);
    putBytes(out, kComment);
    putLe16(out, 1);                // number of variables
    putLe16(out, kDataBlockOffset); // offset of the data block, 32 bits
    putLe16(out, 0);
    putPadded(out, name, kVariableNameSize);
    out.insert(out.end(), {type, 0x00, 0x00, 0x00});
    // The upper half is written as 0, so the size is right up to 65535 bytes. A dataSize of 11
    // gives 101, stored as 65 00 00 00.
    putLe16(out, (dataSize + kFileOverhead) & 0xFFFF); // the file's size, 32 bits
    putLe16(out, 0);
    out.insert(out.end(), {0xA5, 0x5A, 0x00, 0x00, 0x00, 0x00});
    return out;
}

std::vector<unsigned char> singleVariableFile(CalcModel model, std::string_view folder,
                                              std::string_view name, unsigned char type,
                                              std::string_view data) {
    // The header wants the size without the size word; data shorter than that word counts as 0
    // instead of wrapping below zero.
    std::vector<unsigned char> out = singleVariableHeader(
        model, folder, name, type, data.size() >= 2 ? data.size() - 2 : 0);
    std::uint32_t sum = 0;
    for (const char b : data)
        sum += static_cast<unsigned char>(b);
    putBytes(out, data);
    putLe16(out, sum & 0xFFFF);
    return out;
}

} // namespace drova
