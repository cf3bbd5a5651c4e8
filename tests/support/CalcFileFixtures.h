#pragma once

#include "core/calculator/CalcModel.h"
#include "core/document/MemorySurface.h"
#include "core/varfile/TextVariableImage.h"

#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace drova::test {

// The writer's file for a text, as a byte string.
inline std::string calcFileOf(const std::string& text, const std::string& name,
                              CalcModel model = CalcModel::TI92) {
    const auto image = textVariableImage(name, MemorySurface(text), model);
    return std::string(image.begin(), image.end());
}

// A single-variable file's variable as link software sends it: its size word
// and data, without the header before or the checksum after.
inline std::string variableOf(const std::string& file) {
    return file.substr(86, file.size() - 88);
}

// A TI-92 text file of variable "story" around the given data (cursor, marked
// lines, end mark), with its length fields and checksum right: a fixture spoils
// only what it means to.
inline std::string calcFileWithData(const std::string& data) {
    std::string f = calcFileOf("", "story").substr(0, 86);
    f[76] = static_cast<char>((data.size() + 90) & 0xFF);
    f[77] = static_cast<char>((data.size() + 90) >> 8);
    f += static_cast<char>(data.size() >> 8);
    f += static_cast<char>(data.size() & 0xFF);
    f += data;
    const unsigned sum = std::accumulate(f.begin() + 86, f.end(), 0u, [](unsigned s, char c) {
        return s + static_cast<unsigned char>(c);
    });
    f += static_cast<char>(sum & 0xFF);
    f += static_cast<char>((sum >> 8) & 0xFF);
    return f;
}

// A TI-92 picture file of the given size; `dark(x, y)` tells each pixel.
template <typename DarkAt> std::string pictureFileOf(int width, int height, DarkAt dark) {
    std::string data;
    for (const int v : {height, width}) {
        data += static_cast<char>(v >> 8);
        data += static_cast<char>(v & 0xFF);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; x += 8) {
            unsigned byte = 0;
            for (int bit = 0; bit < 8 && x + bit < width; ++bit)
                byte |= dark(x + bit, y) ? 0x80u >> bit : 0u;
            data += static_cast<char>(byte);
        }
    data += static_cast<char>(0xDF);
    std::string file = calcFileWithData(data);
    file[0x48] = 0x10; // picture
    file.replace(0x40, 8, std::string("logo\0\0\0\0", 8));
    return file;
}

// The entries of a group file: each variable's name and type (0x1F a folder).
inline std::vector<std::pair<std::string, int>> groupEntries(const std::string& group) {
    std::vector<std::pair<std::string, int>> entries;
    const std::size_t count = std::size_t(static_cast<unsigned char>(group[0x3A])) |
                              std::size_t(static_cast<unsigned char>(group[0x3B])) << 8;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = group.substr(0x3C + 16 * i + 4, 8);
        entries.push_back({name.substr(0, name.find('\0')),
                           static_cast<unsigned char>(group[0x3C + 16 * i + 12])});
    }
    return entries;
}

} // namespace drova::test
