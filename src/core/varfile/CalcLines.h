#pragma once

#include "core/varfile/TextVariableImage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

class EditorSurface;

// Lines as a text variable holds them, each followed by its line break mark,
// all in one buffer: a long text's parts are built and written with one copy
// of their bytes, not one string per line.
class CalcLines {
public:
    CalcLines() = default;
    // Each line trimmed as the calculator gets it. Throws NulCharacterError.
    static CalcLines of(const EditorSurface& lines);
    static CalcLines of(const std::vector<std::string>& lines);

    // Adds a line as it stands: the caller has trimmed it and checked it for NUL.
    void add(std::string_view line);
    void reserve(std::size_t bytes, std::size_t lines);

    std::size_t count() const { return starts_.size(); }
    std::string_view line(std::size_t i) const;
    std::vector<std::string> all() const;
    // The variable's data size: the lines, their marks and the two ends.
    std::size_t dataSize() const { return kTextDataOwnSize + bytes_.size(); }
    // Every line followed by its line break mark.
    std::string_view marked() const { return bytes_; }
    // The plain sum of those bytes, kept once found.
    std::uint64_t markedSum() const;

private:
    std::string bytes_;
    std::vector<std::size_t> starts_;
    mutable std::optional<std::uint64_t> sum_;
};

// The plain sum of `bytes`, as checksums take it.
std::uint64_t byteSum(std::string_view bytes);

} // namespace drova
