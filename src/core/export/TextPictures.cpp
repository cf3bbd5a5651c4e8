/*
 * Gathers the pictures a text's tags name, so that they can travel with it. Each picture tag is
 * reduced to a lowercase folder and name, and the first tag for a pair looks the picture up at the
 * model's screen size. What is found is copied into the result in order of first mention.
 */
#include "core/export/TextPictures.h"

#include "core/calculator/CalcNames.h"
#include "core/grammar/TagTokens.h"
#include "core/screen/CalcPicture.h"
#include "core/screen/ScreenLayout.h"

#include <set>

namespace drova {

std::vector<TextPicture> picturesOfText(const std::vector<std::string>& lines,
                                        const PicturePlace& pictureFolder, CalcModel model,
                                        const std::string& textFolder) {
    std::vector<TextPicture> pictures;
    if (pictureFolder.empty())
        return pictures;
    const ScreenSize screen = screenSizeOf(model);
    PicturesBeside beside(pictureFolder, screen.width, screen.height);
    std::set<std::pair<std::string, std::string>> taken;
    for (const std::string& line : lines)
        forEachTagToken(line, [&](const TagToken& token) {
            if (token.kind != TokenKind::Picture || token.path.empty())
                return;
            // Names as the calculator keeps them, which knows no capitals in them.
            const std::string name = calcLowercase(std::string(pictureNameOf(token.path)));
            // The last backslash ends the folder, so a\b\c lies in a\b; a path without one takes
            // the text's own folder.
            const std::size_t slash = token.path.rfind('\\');
            const std::string folder = calcLowercase(
                slash == std::string_view::npos ? textFolder
                                                : std::string(token.path.substr(0, slash)));
            // Noted before the lookup, so a missing picture is searched for only once too.
            if (!taken.insert({folder, name}).second)
                return;
            if (const ScreenBitmap* picture = beside.find(token.path))
                pictures.push_back({folder, name, *picture});
        });
    return pictures;
}

} // namespace drova
