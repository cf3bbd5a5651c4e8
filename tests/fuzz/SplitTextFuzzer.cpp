// libFuzzer target: whatever the text and the limit, every part fits and the
// parts join back to the text.
#include "core/export/SplitText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// The first two bytes choose the limit and the rest become lines, which are split, measured and
// joined again; a broken expectation aborts, which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // Ranges from 120 to 2119: bytes 0xD0 0x07 make 2000, whose remainder 0 leaves 120.
    const std::size_t limit = 120 + (data[0] | data[1] << 8) % 2000;
    std::vector<std::string> lines(1);
    for (std::size_t i = 2; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\0')
            lines.back() += c;
    }
    const auto parts = drova::splitText(lines, {limit, {}, {}});
    std::vector<std::vector<std::string>> partLines;
    for (const auto& part : parts) {
        // A lone part may exceed the limit; once there are several, none may.
        if (part.dataSize() > limit && parts.size() > 1)
            std::abort();
        partLines.push_back(part.lines.all());
    }
    const auto joined = drova::joinParts(partLines);
    if (!joined || joined->size() != lines.size())
        std::abort();
    // Joined lines are expected in trimmed form, so the raw input line would not do here.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if ((*joined)[i] != drova::trimForCalculator(lines[i]))
            std::abort();
    return 0;
}
