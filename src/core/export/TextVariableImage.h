#pragma once

#include "core/export/CalcModel.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

class EditorSurface;

// The 16-bit length fields of the file hold the text data size and the file
// size (data + 90), so the data may not exceed this.
constexpr std::size_t kMaxTextDataSize = 65445;
constexpr std::size_t kTextFileOverhead = 90;
constexpr std::size_t kVariableNameSize = 8;

class TextTooLargeError : public std::runtime_error {
public:
    explicit TextTooLargeError(std::size_t dataSize);
    std::size_t dataSize() const { return dataSize_; }

private:
    std::size_t dataSize_;
};

// A line as the calculator gets it: every leading and trailing character with
// a code of 32 or less removed.
std::string_view trimForCalculator(std::string_view line);

// Size of the text data the document would give (the N of the file layout).
std::size_t textDataSize(const EditorSurface& lines);

// The complete bytes of a single-variable text file in folder "main".
// Throws TextTooLargeError when the data would not fit the length fields.
std::vector<unsigned char> textVariableImage(std::string_view variableName,
                                             const EditorSurface& lines,
                                             CalcModel model = CalcModel::TI92);

} // namespace drova
