#pragma once

#include "core/calculator/CalcModel.h"
#include "core/calculator/CalcNames.h"
#include "core/grammar/CalcLine.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

class CalcLines;
class EditorSurface;
class FileImage;

// The 16-bit length fields of the file hold the text data size and the file
// size (data + 90), so the data may not exceed this.
constexpr std::size_t kMaxTextDataSize = 65445;
constexpr std::size_t kTextFileOverhead = 90;

class TextTooLargeError : public std::runtime_error {
public:
    explicit TextTooLargeError(std::size_t dataSize);
    std::size_t dataSize() const { return dataSize_; }

private:
    std::size_t dataSize_;
};

// A place in the text, line and column from 0.
struct TextPlace {
    int line = 0;
    int column = 0;
};

// A NUL inside a line would end the text on the calculator, losing the rest.
class NulCharacterError : public std::runtime_error {
public:
    explicit NulCharacterError(TextPlace place);
    TextPlace place() const { return place_; }

private:
    TextPlace place_;
};

// The first NUL of the document, if any.
std::optional<TextPlace> firstNul(const EditorSurface& lines);

// Size of the text data the document would give (the N of the file layout).
std::size_t textDataSize(const EditorSurface& lines);

// The size of the variable of that data as the calculator lists it: its
// 2-byte size word and the data.
constexpr std::size_t listedTextSize(std::size_t dataSize) {
    return dataSize + 2;
}

// Whether a text needs several variables: its data is past one's. Export,
// Send, the screen pane's part counter and drova-export all ask this.
inline bool needsParts(std::size_t dataSize) {
    return dataSize > kMaxTextDataSize;
}
template <class Lines> bool needsParts(const Lines& lines) {
    return needsParts(textDataSize(lines));
}

// The complete bytes of a single-variable text file in folder "main".
// Throws TextTooLargeError when the data would not fit the length fields, and
// NulCharacterError for a NUL in a line.
std::vector<unsigned char> textVariableImage(std::string_view variableName,
                                             const EditorSurface& lines,
                                             CalcModel model = CalcModel::TI92);
// The same from the lines themselves.
std::vector<unsigned char> textVariableImage(std::string_view variableName,
                                             const std::vector<std::string>& lines,
                                             CalcModel model = CalcModel::TI92);
std::vector<unsigned char> textVariableImage(std::string_view variableName, const CalcLines& lines,
                                             CalcModel model = CalcModel::TI92);

// The same in pieces, to be written without a copy into one buffer; the
// lines given as CalcLines must outlive it.
FileImage textVariableFile(std::string_view variableName, const EditorSurface& lines,
                           CalcModel model = CalcModel::TI92);
FileImage textVariableFile(std::string_view variableName, const CalcLines& lines,
                           CalcModel model = CalcModel::TI92);

// Appends a variable's data as a file holds it: the data size (big-endian),
// the data and its checksum. The lines must outlive the image. Throws
// TextTooLargeError.
void appendTextData(FileImage& image, const CalcLines& lines);

} // namespace drova
