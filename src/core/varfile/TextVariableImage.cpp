/*
 * Produces text variable files from an editor surface, plain lines or CalcLines, and defines the
 * errors for text that a calculator cannot hold. The overloads all come down to putTextVariable,
 * which appends the header and then lets appendTextData add size, text and checksum. The text
 * itself is appended as a view, so the lines have to live as long as the image; joined() yields an
 * independent buffer.
 */
#include "core/varfile/TextVariableImage.h"

#include "core/document/EditorSurface.h"
#include "core/messages/Translation.h"
#include "core/varfile/CalcLines.h"
#include "core/varfile/FileImage.h"
#include "core/varfile/SingleVariableHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace drova {

namespace {

constexpr std::string_view kFolder = "main";

} // namespace

TextTooLargeError::TextTooLargeError(std::size_t dataSize)
    : std::runtime_error(
          formatMessage(translate("The text is too large for a calculator text file: it gives %1 "
                                  "bytes of data, the limit is %2 bytes."),
                        {std::to_string(dataSize), std::to_string(kMaxTextDataSize)})),
      dataSize_(dataSize) {}

// The message counts line and column from 1, while place() keeps them from 0.
NulCharacterError::NulCharacterError(TextPlace place)
    : std::runtime_error(
          formatMessage(translate("Line %1, column %2 holds a NUL character (code 0): the "
                                  "calculator would end the text there and lose the rest."),
                        {std::to_string(place.line + 1), std::to_string(place.column + 1)})),
      place_(place) {}

std::size_t textDataSize(const EditorSurface& lines) {
    TextDataSize size;
    const int count = lines.lineCount();
    for (int i = 0; i < count; ++i)
        size.add(lines.line(i));
    return size.size();
}

std::optional<TextPlace> firstNul(const EditorSurface& lines) {
    const int count = lines.lineCount();
    for (int i = 0; i < count; ++i)
        if (const auto at = lines.line(i).find('\0'); at != std::string::npos)
            return TextPlace{i, static_cast<int>(at)};
    return std::nullopt;
}

namespace {

std::string_view viewOf(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

void appendTextData(FileImage& image, const CalcLines& lines) {
    const std::size_t n = lines.dataSize();
    // Checked before the first append, so a refused text leaves the image as it was. The limit
    // also keeps n within the two size bytes written below.
    if (n > kMaxTextDataSize)
        throw TextTooLargeError(n);
    // The size (big-endian), the cursor and the first line's mark; the lines,
    // whose last line break mark becomes the end-of-text mark; the checksum,
    // a 16-bit sum that wraps.
    std::vector<unsigned char> head = {static_cast<unsigned char>(n >> 8),
                                       static_cast<unsigned char>(n), 0x00, 0x0E, 0x20};
    std::string_view body = lines.marked();
    std::uint64_t bodySum = 0;
    std::vector<unsigned char> tail = {0x00, 0xE0};
    if (body.empty()) {
        // Drops 0x0E and 0x20, leaving the size and one zero. With the tail the data becomes 00 00
        // E0; for n = 3 the checksum is 0x03 + 0xE0 = 0xE3.
        head.resize(head.size() - 2);
    } else { // without the last line break mark
        // The two bytes that are cut off are taken out of the ready sum, which spares a walk over
        // the whole body here.
        bodySum = lines.markedSum() - byteSum(body.substr(body.size() - 2));
        body.remove_suffix(2);
    }
    // Must be taken before the checksum joins the tail, as it does not cover itself. With the body
    // "A" and n = 6 the bytes 00 06 00 0E 20 41 00 E0 sum to 0x155, stored as 55 01.
    const std::uint64_t sum = byteSum(viewOf(head)) + bodySum + byteSum(viewOf(tail));
    putLe16(tail, sum & 0xFFFF);
    image.append(std::move(head));
    image.appendView(body);
    image.append(std::move(tail));
}

namespace {

void putTextVariable(FileImage& image, std::string_view variableName, const CalcLines& lines,
                     CalcModel model) {
    std::vector<unsigned char> out =
        singleVariableHeader(model, kFolder, variableName, kTextVariableType, lines.dataSize());
    image.append(std::move(out));
    appendTextData(image, lines);
}

} // namespace

FileImage textVariableFile(std::string_view variableName, const CalcLines& lines, CalcModel model) {
    FileImage image;
    putTextVariable(image, variableName, lines, model);
    return image;
}

FileImage textVariableFile(std::string_view variableName, const EditorSurface& lines,
                           CalcModel model) {
    FileImage image;
    // The converted lines are handed to the image itself, so the views into them remain valid
    // after this function returns it.
    putTextVariable(image, variableName, image.keep(CalcLines::of(lines)), model);
    return image;
}

std::vector<unsigned char> textVariableImage(std::string_view variableName,
                                             const EditorSurface& lines, CalcModel model) {
    return textVariableFile(variableName, lines, model).joined();
}

std::vector<unsigned char> textVariableImage(std::string_view variableName,
                                             const std::vector<std::string>& lines,
                                             CalcModel model) {
    // The temporary CalcLines lives until the end of this full expression, thus until joined() has
    // copied the bytes.
    return textVariableFile(variableName, CalcLines::of(lines), model).joined();
}

std::vector<unsigned char> textVariableImage(std::string_view variableName, const CalcLines& lines,
                                             CalcModel model) {
    return textVariableFile(variableName, lines, model).joined();
}

} // namespace drova
