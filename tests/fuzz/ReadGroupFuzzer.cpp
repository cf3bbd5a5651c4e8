// libFuzzer target: the group file reader must answer every input with its
// texts or an error, reading nothing outside the buffer.
#include "core/varfile/TextVariableReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const drova::ReadTextsResult r = drova::readTextVariables(bytes, ".92g");
    if (r) {
        std::size_t textBytes = 0;
        for (const auto& v : r.variables) {
            for (const auto& line : v.lines)
                textBytes += line.size();
            if (v.name.size() > 8 || v.folder.size() > 8)
                std::abort();
        }
        if (r.variables.empty() || textBytes > size)
            std::abort();
    } else if (r.message.empty() || !r.variables.empty()) {
        std::abort();
    }
    return 0;
}
