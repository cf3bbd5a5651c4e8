#pragma once

#include "core/export/CalcModel.h"
#include "core/export/TextVariableImage.h"
#include "core/mainwindow/MemorySurface.h"

#include <numeric>
#include <string>

namespace drova::test {

// The writer's file for a text, as a byte string.
inline std::string calcFileOf(const std::string& text, const std::string& name,
                              CalcModel model = CalcModel::TI92) {
    const auto image = textVariableImage(name, MemorySurface(text), model);
    return std::string(image.begin(), image.end());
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

} // namespace drova::test
