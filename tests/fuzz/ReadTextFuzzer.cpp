// libFuzzer target: the calculator text reader must answer every input with a
// result or an error, reading nothing outside the buffer.
#include "core/varfile/TextVariableReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Byte 9, which the reader ignores, picks the extension it is told, so the
    // signature/extension pairing gets explored without spoiling the file.
    static constexpr std::string_view kExtensions[] = {"", ".92t", ".89t", ".9xt", ".v2t", ".txt"};
    const std::string_view extension = size > 9 ? kExtensions[data[9] % 6] : "";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const drova::ReadTextResult r = drova::readTextVariable(bytes, extension);
    if (r) {
        // What the reader gives back must come from the buffer.
        std::size_t textBytes = 0;
        for (const auto& line : r.variable.lines)
            textBytes += line.size();
        if (textBytes > size || r.variable.name.size() > 8 || r.variable.folder.size() > 8 ||
            r.variable.markedLines > r.variable.lines.size())
            std::abort();
    } else if (r.message.empty() || !r.variable.lines.empty()) {
        std::abort();
    }
    return 0;
}
