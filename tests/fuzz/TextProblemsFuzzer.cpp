// libFuzzer target: the problem finder answers any text, binary too, within
// its limit, every problem at a place that exists in the text.
#include "core/tags/TextProblems.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(data[i]);
    }
    constexpr std::size_t kLimit = 20;
    const auto problems = drova::findProblems(
        lines, [](std::string_view path) { return path.size() % 2 == 0; }, kLimit);
    if (problems.size() > kLimit)
        std::abort();
    for (const auto& p : problems) {
        if (p.line < 0 || static_cast<std::size_t>(p.line) >= lines.size() || p.column < 0 ||
            static_cast<std::size_t>(p.column) > lines[p.line].size() || p.message.empty())
            std::abort();
    }
    return 0;
}
