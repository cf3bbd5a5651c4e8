#pragma once

#include "core/calculator/CalcModel.h"
#include "core/files/ReplaceFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace drova {

class EditorSurface;
class FileImage;

struct WriteResult {
    enum class Status { Written, TextTooLarge, NulCharacter, WriteFailed };
    Status status = Status::Written;
    std::string message; // says what went wrong; empty when written

    explicit operator bool() const { return status == Status::Written; }
};

// Writes the bytes `image` builds, turning what the text cannot hold
// (TextTooLargeError, NulCharacterError) and a failed write into a result.
WriteResult writeCalcFile(const std::filesystem::path& target,
                          const std::function<FileImage()>& image, const ReplaceOptions& options);

// The same for several files, which are written as one: all or none.
WriteResult writeCalcFiles(const std::vector<std::filesystem::path>& targets,
                           const std::function<std::vector<FileImage>()>& images,
                           const ReplaceOptions& options);

// Writes the document's lines as a calculator text variable of the given name
// (at most 8 characters are used) in folder "main", for the model's
// calculator (its file type and signature): the one writer for every model.
// An existing file is replaced only by a complete new one; on any failure it
// stays as it was.
WriteResult writeTextVariable(const std::filesystem::path& targetPath,
                              const std::string& variableName, const EditorSurface& lines,
                              CalcModel model = CalcModel::TI92,
                              const ReplaceOptions& options = {});

} // namespace drova
