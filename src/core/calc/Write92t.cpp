#include "core/calc/Write92t.h"

#include "core/calc/TextVariableImage.h"
#include "core/files/ReplaceFile.h"

namespace drova {

WriteResult Write92t(const std::filesystem::path& targetPath, const std::string& variableName,
                     const EditorSurface& lines, CalcModel model, const ReplaceOptions& options) {
    std::vector<unsigned char> image;
    try {
        image = textVariableImage(variableName, lines, model);
    } catch (const TextTooLargeError& e) {
        return {WriteResult::Status::TextTooLarge, e.what()};
    } catch (const NulCharacterError& e) {
        return {WriteResult::Status::NulCharacter, e.what()};
    }
    if (auto error = replaceFile(
            targetPath, {reinterpret_cast<const char*>(image.data()), image.size()}, options))
        return {WriteResult::Status::WriteFailed, *error};
    return {};
}

} // namespace drova
