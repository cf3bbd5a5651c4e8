/*
 * Builds the whole file image in memory before touching the disk, so a text that is too large
 * leaves the target as it was. Both failures become a status with a message.
 */
#include "Write92t.h"

#include "AtomicFile.h"
#include "TextVariableImage.h"

namespace drova {

WriteResult Write92t(const std::string& targetPath, const std::string& variableName,
                     const EditorSurface& lines, CalcModel model) {
    std::vector<unsigned char> image;
    try {
        image = textVariableImage(variableName, lines, model);
    } catch (const TextTooLargeError& e) {
        return {WriteResult::Status::TextTooLarge, e.what()};
    }
    if (auto error = replaceFileAtomically(targetPath, image))
        return {WriteResult::Status::WriteFailed, *error};
    return {};
}

} // namespace drova
