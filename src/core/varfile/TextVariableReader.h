#pragma once

#include "core/calculator/CalcModel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

// A calculator text variable as read from a link file.
struct TextVariable {
    CalcModel model = CalcModel::TI92;
    std::string folder;
    std::string name;
    std::vector<std::string> lines;
    // Lines whose mark byte was not a space (command lines of the calculator's
    // own editor); they come back as plain lines, without the mark.
    std::size_t markedLines = 0;
};

enum class ReadError {
    None,
    BadTable,
    NotCalculatorFile,
    Truncated,
    GroupFile,
    NotText,
    LengthMismatch,
    BadChecksum,
    EmptyData,
    NoEndMark,
};

struct ReadTextResult {
    ReadError error = ReadError::None;
    std::string message; // says what is wrong; empty when read
    TextVariable variable;

    explicit operator bool() const { return error == ReadError::None; }
};

// Reads a single-variable text file of any model of the family. The extension
// (with its dot) tells a Voyage 200 file from a TI-92 Plus one, which share a
// signature. Reads only within `bytes`, whatever they hold.
ReadTextResult readTextVariable(std::string_view bytes, std::string_view extension = {});

struct ReadTextsResult {
    ReadError error = ReadError::None;
    std::string message; // says what is wrong; empty when read
    std::vector<TextVariable> variables;

    explicit operator bool() const { return error == ReadError::None; }
};

// Reads a single-variable text file or a group file of text variables, as
// link software writes them: every entry a text with its checksum, one after
// the other, each folder entry followed by its variables. Anything else is
// refused with the reason, and nothing is taken from a file refused.
ReadTextsResult readTextVariables(std::string_view bytes, std::string_view extension = {});

} // namespace drova
