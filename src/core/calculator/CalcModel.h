#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

// The calculators whose link files share the single-variable text layout.
enum class CalcModel { TI92, TI89, TI92P, V200 };

// Every model, the TI-92 first.
const std::vector<CalcModel>& allCalcModels();

// The 8-byte signature that opens a link file for the model.
std::string signatureOf(CalcModel model);
// The file extension, with its dot, that link software expects for a text variable.
std::string textExtensionOf(CalcModel model);
// The file extension, with its dot, of a group file of several variables.
std::string groupExtensionOf(CalcModel model);
// The type bytes of a text variable (TEXT) and a picture variable (PIC).
inline constexpr unsigned char kTextVariableType = 0x0B;
inline constexpr unsigned char kPictureVariableType = 0x10;
// The file extension, with its dot, of a picture variable's file.
std::string pictureExtensionOf(CalcModel model);
// The name people know the calculator by: "TI-92", "Voyage 200".
std::string displayNameOf(CalcModel model);
// The short form the command line takes: "92", "89", "92p", "v200".
std::string optionNameOf(CalcModel model);

std::optional<CalcModel> modelFromOptionName(std::string_view name);
// The model whose text-file or group-file extension this is (with its dot,
// any case).
std::optional<CalcModel> modelFromExtension(std::string_view extension);
bool isGroupExtension(std::string_view extension);

} // namespace drova
