/*
 * Writes a calculator file in two steps, first the whole image in memory and then the replacement
 * of the target, and reports either step's failure as a WriteResult.
 */
#include "core/calc/Write92t.h"

#include "core/calc/TextVariableImage.h"
#include "core/files/ReplaceFile.h"

namespace drova {

WriteResult writeCalcFile(const std::filesystem::path& target,
                          const std::function<std::vector<unsigned char>()>& image,
                          const ReplaceOptions& options) {
    std::vector<unsigned char> bytes;
    try {
        // Built inside the try, before the target is touched: text that is too large or holds a
        // NUL returns here with replaceFile never called. Other exceptions go on to the caller.
        bytes = image();
    } catch (const TextTooLargeError& e) {
        return {WriteResult::Status::TextTooLarge, e.what()};
    } catch (const NulCharacterError& e) {
        return {WriteResult::Status::NulCharacter, e.what()};
    }
    if (auto error = replaceFile(
            target, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, options))
        return {WriteResult::Status::WriteFailed, *error};
    return {};
}

WriteResult Write92t(const std::filesystem::path& targetPath, const std::string& variableName,
                     const EditorSurface& lines, CalcModel model, const ReplaceOptions& options) {
    return writeCalcFile(
        targetPath, [&] { return textVariableImage(variableName, lines, model); }, options);
}

} // namespace drova
