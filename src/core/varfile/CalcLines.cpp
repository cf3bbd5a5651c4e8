/*
 * Packs lines into one buffer, each trimmed and closed by kLineEnd, with a list of where each
 * starts; single lines, the data size and the checksum are all worked out from these two. The sum
 * is found on demand and dropped when a line is added. byteSum takes the bytes in large steps
 * first and leaves the remainder to smaller ones.
 */
#include "core/varfile/CalcLines.h"

#include "core/document/EditorSurface.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace drova {

namespace {

// After each line: the calculator's line break and the next line's mark.
constexpr std::string_view kLineEnd = "\r ";

// Called before trimming, so the column is the one in the line as given.
void checkForNul(std::string_view line, int number) {
    if (const auto at = line.find('\0'); at != std::string_view::npos)
        throw NulCharacterError({number, static_cast<int>(at)});
}

} // namespace

CalcLines CalcLines::of(const EditorSurface& lines) {
    CalcLines out;
    const int count = lines.lineCount();
    for (int i = 0; i < count; ++i) {
        const std::string line = lines.line(i);
        checkForNul(line, i);
        out.add(trimForCalculator(line));
    }
    return out;
}

CalcLines CalcLines::of(const std::vector<std::string>& lines) {
    CalcLines out;
    // Counted from the untrimmed lines, to make room for the buffer in one go.
    std::size_t bytes = 0;
    for (const std::string& line : lines)
        bytes += line.size() + kLineEnd.size();
    out.reserve(bytes, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        checkForNul(lines[i], static_cast<int>(i));
        out.add(trimForCalculator(lines[i]));
    }
    return out;
}

void CalcLines::add(std::string_view line) {
    // A sum found earlier does not cover the new line.
    sum_.reset();
    starts_.push_back(bytes_.size());
    bytes_.append(line).append(kLineEnd);
}

void CalcLines::reserve(std::size_t bytes, std::size_t lines) {
    bytes_.reserve(bytes);
    starts_.reserve(lines);
}

std::string_view CalcLines::line(std::size_t i) const {
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : bytes_.size();
    return std::string_view(bytes_).substr(starts_[i], end - starts_[i] - kLineEnd.size());
}

std::uint64_t CalcLines::markedSum() const {
    if (!sum_)
        sum_ = byteSum(bytes_);
    return *sum_;
}

std::vector<std::string> CalcLines::all() const {
    std::vector<std::string> lines;
    lines.reserve(count());
    for (std::size_t i = 0; i < count(); ++i)
        lines.emplace_back(line(i));
    return lines;
}

std::uint64_t byteSum(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::uint64_t total = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen at a time: each half's bytes added into one 64-bit lane.
    __m128i lanes = _mm_setzero_si128();
    // The sum of differences from zero is the sum of the bytes themselves, at most 8 * 255 = 2040
    // a lane in each step. At most 15 bytes remain afterwards.
    for (; size - i >= 16; i += 16)
        lanes = _mm_add_epi64(lanes,
                              _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)),
                                           _mm_setzero_si128()));
    total = static_cast<std::uint64_t>(_mm_cvtsi128_si64(lanes)) +
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(lanes, lanes)));
#endif
    // Eight at a time: four 16-bit lanes, folded before any can overflow.
    constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FFull;
    constexpr std::size_t kWordsPerFold = 128; // 128 * 2 * 255 < 65536
    while (size - i >= 8) {
        const std::size_t words = std::min((size - i) / 8, kWordsPerFold);
        std::uint64_t lanes = 0;
        for (std::size_t k = 0; k < words; ++k, i += 8) {
            std::uint64_t w;
            // Copied because p + i need not be aligned for a 64-bit read. The machine's byte order
            // does not matter, as each byte counts the same.
            std::memcpy(&w, p + i, 8);
            // Each lane takes an even byte and its odd neighbour, so bytes 1 and 2 add 3 to it,
            // and a word adds at most 510.
            lanes += (w & kEvenBytes) + ((w >> 8) & kEvenBytes);
        }
        total +=
            (lanes & 0xFFFF) + ((lanes >> 16) & 0xFFFF) + ((lanes >> 32) & 0xFFFF) + (lanes >> 48);
    }
    // Fewer than eight bytes are left here.
    for (; i < size; ++i)
        total += p[i];
    return total;
}

} // namespace drova
