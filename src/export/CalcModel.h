#pragma once

#include <string>

namespace drova {

// The calculators whose link files share the single-variable text layout.
enum class CalcModel { TI92 };

// The 8-byte signature that opens a link file for the model.
std::string signatureOf(CalcModel model);
// The file extension, with its dot, that link software expects for a text variable.
std::string textExtensionOf(CalcModel model);

} // namespace drova
