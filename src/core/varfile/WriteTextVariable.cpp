/*
 * Builds calculator files in memory and puts them on disk, turning the build errors it expects and
 * a failed replacement into a WriteResult. The single-text writer wraps its image in a callback,
 * the single-file writer turns that into a list of one, and the list version does the work. The
 * callback runs to its end before replaceFiles() is called, so a build that throws leaves the
 * targets untouched.
 */
#include "core/varfile/WriteTextVariable.h"

#include "core/varfile/GroupFile.h"

#include "core/files/ReplaceFile.h"
#include "core/varfile/FileImage.h"
#include "core/varfile/TextVariableImage.h"

namespace drova {

WriteResult writeCalcFiles(const std::vector<std::filesystem::path>& targets,
                           const std::function<std::vector<FileImage>()>& images,
                           const ReplaceOptions& options) {
    std::vector<FileImage> bytes;
    try {
        bytes = images();
    } catch (const TextTooLargeError& e) {
        return {WriteResult::Status::TextTooLarge, e.what()};
    } catch (const NulCharacterError& e) {
        return {WriteResult::Status::NulCharacter, e.what()};
    } catch (const GroupTooLargeError& e) {
        // A group too large shares its status with a text too large; the message tells them apart.
        return {WriteResult::Status::TextTooLarge, e.what()};
    }
    // Target and image are paired by their position in the two lists.
    std::vector<FileBytes> files;
    for (std::size_t i = 0; i < targets.size() && i < bytes.size(); ++i)
        files.push_back({targets[i], bytes[i].pieces()});
    if (auto error = replaceFiles(files, options))
        return {WriteResult::Status::WriteFailed, *error};
    return {};
}

WriteResult writeCalcFile(const std::filesystem::path& target,
                          const std::function<FileImage()>& image, const ReplaceOptions& options) {
    return writeCalcFiles(
        {target},
        [&] {
            std::vector<FileImage> images;
            images.push_back(image()); // moved, not copied
            return images;
        },
        options);
}

WriteResult writeTextVariable(const std::filesystem::path& targetPath,
                              const std::string& variableName, const EditorSurface& lines,
                              CalcModel model, const ReplaceOptions& options) {
    return writeCalcFile(
        targetPath, [&] { return textVariableFile(variableName, lines, model); }, options);
}

} // namespace drova
