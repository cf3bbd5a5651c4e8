#pragma once

#include "core/calculator/CalcModel.h"
#include "core/varfile/TextVariableReader.h"

#include <string>

namespace drova {

// A variable as the calculator sends it: where it is, its type, its data
// (as a file holds it after its header).
struct VariableData {
    std::string folder; // calculator bytes
    std::string name;
    int type = 0;
    std::string data;
};

// The variable's text, read as Import reads its file.
ReadTextResult textOfVariable(CalcModel model, const VariableData& variable);

// The variable as a file a user can use: a text as the calculator's bytes
// with CR LF breaks (".txt", as --to-text writes it), a picture as a PNG,
// anything else as its calculator file, which ends with `otherExtension`.
struct UsableFile {
    std::string bytes;
    std::string extension; // ".txt", ".png", or otherExtension
    std::string error;     // why it could not be made; empty when made
};
UsableFile usableFileOf(CalcModel model, const VariableData& variable,
                        const std::string& otherExtension);

} // namespace drova
