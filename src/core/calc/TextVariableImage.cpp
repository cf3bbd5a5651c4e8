/*
 * Builds the bytes of a calculator text file from a document's lines: a header, the text data,
 * then a checksum. Both overloads of textVariableImage give imageOf a way to fetch line i; it
 * writes front to back, leaves zeros for the two size fields and fills them in once the data has
 * its final length. The checksum comes last because it covers the data size too. textDataSize
 * trims lines the same way, so it tells the size without building the image.
 */
#include "core/calc/TextVariableImage.h"

#include "core/document/EditorSurface.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace drova {

namespace {

constexpr std::string_view kFolder = "main";
constexpr std::string_view kComment = "Radirizori Varov Uderiv Text For Drova  ";
// The comment is written without padding, so any other length would shift each later field and
// make kDataBlockOffset wrong.
static_assert(kComment.size() == 40);
constexpr unsigned char kTextType = 0x0B;
// 8 signature + 2 + 8 folder + 40 comment + 2 count + 4 offset + 8 name + 4 type + 4 file size + 2
// bytes A5 5A = 82. The data size itself stands four zero bytes further on, at 86.
constexpr std::size_t kDataBlockOffset = 82;

void put(std::vector<unsigned char>& out, std::string_view bytes) {
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    out.insert(out.end(), first, first + bytes.size());
}

void putPadded(std::vector<unsigned char>& out, std::string_view bytes, std::size_t width) {
    const auto used = std::min(bytes.size(), width);
    put(out, bytes.substr(0, used));
    out.insert(out.end(), width - used, 0x00);
}

void putLe16(std::vector<unsigned char>& out, std::size_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

} // namespace

TextTooLargeError::TextTooLargeError(std::size_t dataSize)
    : std::runtime_error("The text is too large for a calculator text file: it gives " +
                         std::to_string(dataSize) + " bytes of data, the limit is " +
                         std::to_string(kMaxTextDataSize) + " bytes."),
      dataSize_(dataSize) {}

NulCharacterError::NulCharacterError(TextPlace place)
    : std::runtime_error("Line " + std::to_string(place.line + 1) + ", column " +
                         std::to_string(place.column + 1) +
                         " holds a NUL character (code 0): the calculator would end the text "
                         "there and lose the rest."),
      place_(place) {}

std::string_view trimForCalculator(std::string_view line) {
    const auto first = std::find_if_not(line.begin(), line.end(), isBlankForCalculator);
    const auto last = std::find_if_not(line.rbegin(), line.rend(), isBlankForCalculator).base();
    // In a line of blanks only, first stops at the end and last at the beginning, so the test
    // fails and the view is empty. Otherwise the result points into the caller's text and lasts no
    // longer than it.
    return first < last ? line.substr(first - line.begin(), last - first) : std::string_view{};
}

std::size_t textDataSize(const EditorSurface& lines) {
    // 3 bytes open the data and each line adds its trimmed length plus 2, as in imageOf; the two
    // must change together. Lines "ab" and "" give 3 + 4 + 2 = 9.
    std::size_t n = 3;
    const int count = lines.lineCount();
    for (int i = 0; i < count; ++i)
        n += trimForCalculator(lines.line(i)).size() + 2;
    return n;
}

std::optional<TextPlace> firstNul(const EditorSurface& lines) {
    const int count = lines.lineCount();
    for (int i = 0; i < count; ++i)
        if (const auto at = lines.line(i).find('\0'); at != std::string::npos)
            return TextPlace{i, static_cast<int>(at)};
    return std::nullopt;
}

namespace {

// The file of `count` lines, line i given by `lineAt(i)`.
template <class LineAt>
std::vector<unsigned char> imageOf(std::string_view variableName, int count, const LineAt& lineAt,
                                   CalcModel model, std::size_t reserve = 0) {
    std::vector<unsigned char> out;
    out.reserve(reserve);
    put(out, signatureOf(model));
    put(out, std::string_view("\x01\x00", 2));
    putPadded(out, kFolder, 8);
    put(out, kComment);
    putLe16(out, 1);                // number of variables
    putLe16(out, kDataBlockOffset); // offset of the data block, 32 bits
    putLe16(out, 0);
    putPadded(out, variableName, kVariableNameSize);
    out.insert(out.end(), {kTextType, 0x00, 0x00, 0x00});
    const std::size_t fileSizeAt = out.size();
    out.insert(out.end(), {0x00, 0x00, 0x00, 0x00, 0xA5, 0x5A, 0x00, 0x00, 0x00, 0x00});
    const std::size_t dataSizeAt = out.size();
    out.insert(out.end(), {0x00, 0x00}); // the data size, filled in below

    out.insert(out.end(), {0x00, 0x0E, 0x20});
    for (int i = 0; i < count; ++i) {
        const std::string_view line = lineAt(i);
        // Searched before trimming, so that the column counts from the start of the line as the
        // document has it, as in firstNul.
        if (const auto at = line.find('\0'); at != std::string::npos)
            throw NulCharacterError({i, static_cast<int>(at)});
        put(out, trimForCalculator(line));
        out.insert(out.end(), {0x0D, 0x20});
    }
    // The last line break mark becomes the end-of-text mark.
    out[out.size() - 2] = 0x00;
    out[out.size() - 1] = 0xE0;

    const std::size_t n = out.size() - dataSizeAt - 2;
    if (n > kMaxTextDataSize)
        throw TextTooLargeError(n);
    out[fileSizeAt] = static_cast<unsigned char>((n + kTextFileOverhead) & 0xFF);
    out[fileSizeAt + 1] = static_cast<unsigned char>(((n + kTextFileOverhead) >> 8) & 0xFF);
    out[dataSizeAt] = static_cast<unsigned char>((n >> 8) & 0xFF); // big-endian here
    out[dataSizeAt + 1] = static_cast<unsigned char>(n & 0xFF);

    // A 16-bit sum that wraps: the low 16 bits of the plain sum.
    const auto sum = std::accumulate(out.begin() + dataSizeAt, out.end(), std::uint32_t{0});
    // One empty line gives the bytes 00 05 00 0E 20 00 E0 from the data size on, which add up to
    // 0x113 and are stored as 13 01.
    putLe16(out, sum & 0xFFFF);
    return out;
}

} // namespace

std::vector<unsigned char> textVariableImage(std::string_view variableName,
                                             const EditorSurface& lines, CalcModel model) {
    // Keeps the text that the returned view points into until the next call, by which time imageOf
    // has copied the line.
    std::string line;
    return imageOf(
        variableName, lines.lineCount(),
        [&](int i) -> std::string_view {
            line = lines.line(i);
            return line;
        },
        model);
}

std::vector<unsigned char> textVariableImage(std::string_view variableName,
                                             const std::vector<std::string>& lines,
                                             CalcModel model) {
    std::size_t size = kTextFileOverhead + 8;
    for (const std::string& line : lines)
        size += line.size() + 2;
    return imageOf(
        variableName, static_cast<int>(lines.size()),
        [&](int i) -> std::string_view { return lines[static_cast<std::size_t>(i)]; }, model, size);
}

} // namespace drova
