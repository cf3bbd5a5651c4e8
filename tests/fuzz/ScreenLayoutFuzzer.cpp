// libFuzzer target: the preview's layout must take any text, and laying out
// an edited text step by step must draw what laying it out afresh draws.
// The quick page measure the splitter uses must find the layout's page starts,
// and the display state after each line the tags give.
// The input is two versions of a text separated by a 0xFF byte, lines by '\n'.
#include "core/screen/PageStarts.h"
#include "core/screen/ScreenLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.emplace_back(text.substr(start, end - start));
    lines.emplace_back(text.substr(start));
    return lines;
}

const drova::ScreenBitmap kPicture(37, 150); // taller than a screen
const drova::PictureLookup kPictures = [](std::string_view path) {
    return path.size() % 2 ? &kPicture : nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = bytes.find('\xFF');
    const auto before = linesOf(bytes.substr(0, cut));
    const auto after = cut == std::string_view::npos ? before : linesOf(bytes.substr(cut + 1));
    for (const drova::ScreenSize size :
         {drova::ScreenSize{240, 128}, drova::ScreenSize{160, 100}}) {
        drova::ScreenLayout stepwise(size, kPictures);
        stepwise.update(before);
        stepwise.update(after);
        drova::ScreenLayout fresh(size, kPictures);
        fresh.update(after);
        if (stepwise.pageCount() != fresh.pageCount())
            std::abort();
        for (int page = 0; page < fresh.pageCount(); ++page)
            if (!(stepwise.renderPage(page) == fresh.renderPage(page)))
                std::abort();
        for (int line = 0; line < static_cast<int>(after.size()); ++line) {
            const drova::ScreenPlace place =
                fresh.placeOf(line, static_cast<int>(after[line].size()));
            if (place.page < 0 || place.page >= fresh.pageCount() || place.y < 0 ||
                place.y >= size.height)
                std::abort();
        }
        const std::vector<std::string_view> views(after.begin(), after.end());
        drova::LineStates states;
        const auto starts = drova::linesStartingPages(views, size, kPictures, &states);
        drova::DisplayState followed;
        for (int line = 0; line < static_cast<int>(after.size()); ++line) {
            if (starts[static_cast<std::size_t>(line)] != (fresh.lineStart(line).y == 0))
                std::abort();
            drova::followTags(followed, views[static_cast<std::size_t>(line)]);
            if (!(states.after(static_cast<std::size_t>(line)) == followed))
                std::abort();
        }
    }
    return 0;
}
