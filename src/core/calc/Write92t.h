#pragma once

#include "core/calc/CalcModel.h"
#include "core/files/ReplaceFile.h"

#include <filesystem>
#include <string>

namespace drova {

class EditorSurface;

struct WriteResult {
    enum class Status { Written, TextTooLarge, NulCharacter, WriteFailed };
    Status status = Status::Written;
    std::string message; // says what went wrong; empty when written

    explicit operator bool() const { return status == Status::Written; }
};

// Writes the document's lines as a calculator text variable of the given name
// (at most 8 characters are used) in folder "main". An existing file is
// replaced only by a complete new one; on any failure it stays as it was.
WriteResult Write92t(const std::filesystem::path& targetPath, const std::string& variableName,
                     const EditorSurface& lines, CalcModel model = CalcModel::TI92,
                     const ReplaceOptions& options = {});

} // namespace drova
