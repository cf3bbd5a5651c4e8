/*
 * Turns a variable received from a calculator into text or into a file for the user. It first
 * rebuilds the single-variable file around the received data, so that the readers of files serve
 * here too and their checks apply. Failures come back in the result's message.
 */
#include "core/varfile/ReceivedVariableFile.h"

#include "core/document/LineBreaks.h"
#include "core/messages/Translation.h"
#include "core/screen/CalcPicture.h"
#include "core/screen/ScreenPng.h"
#include "core/varfile/SingleVariableHeader.h"

namespace drova {

namespace {

std::vector<unsigned char> fileOf(CalcModel model, const VariableData& v) {
    return singleVariableFile(model, v.folder, v.name, static_cast<unsigned char>(v.type), v.data);
}

// Only a view: the vector must stay alive while the readers use it, hence the named local in each
// caller.
std::string_view bytesOf(const std::vector<unsigned char>& file) {
    return {reinterpret_cast<const char*>(file.data()), file.size()};
}

} // namespace

ReadTextResult textOfVariable(CalcModel model, const VariableData& variable) {
    const auto file = fileOf(model, variable);
    return readTextVariable(bytesOf(file), textExtensionOf(model));
}

UsableFile usableFileOf(CalcModel model, const VariableData& v, const std::string& otherExtension) {
    const auto file = fileOf(model, v);
    if (v.type == kTextVariableType) {
        const ReadTextResult text = readTextVariable(bytesOf(file), textExtensionOf(model));
        // On failure bytes and extension stay empty and the reader's message becomes the error.
        if (!text)
            return {{}, {}, text.message};
        return {joinLines(text.variable.lines, "\r\n"), ".txt", {}};
    }
    if (v.type == kPictureVariableType) {
        const CalcPictureRead picture = readCalcPicture(bytesOf(file));
        if (!picture.picture)
            return {{}, {}, picture.error};
        if (auto png = screenPng(*picture.picture))
            return {std::move(*png), ".png", {}};
        return {{}, {}, translate("the picture could not be encoded")};
    }
    return {std::string(bytesOf(file)), otherExtension, {}};
}

} // namespace drova
