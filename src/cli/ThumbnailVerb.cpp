#include "cli/Verbs.h"

#include "core/files/Paths.h"
#include "core/files/ReplaceFile.h"
#include "core/messages/Translation.h"
#include "core/screen/ScreenLayout.h"
#include "core/screen/ScreenPng.h"

namespace drova::cli {

// The first screen of the file's first text, as the calculator's reader
// shows it, fitted in --size pixels. A file manager runs it on every file it
// shows: it reads the one file (never pictures beside it) and writes OUT.
bool writeThumbnail(CliContext& ctx) {
    const Options& o = ctx.options();
    const std::string& input = o.inputs.at(0);
    const std::string& target = o.inputs.at(1);
    ToText reader(ctx);
    const auto variables = reader.readCalculatorFile(input);
    if (!variables)
        return false;
    if (variables->empty())
        return ctx.fail(input, translate("holds no text"));
    const TextVariable& first = variables->front();
    const auto screens = renderScreens(first.lines, screenSizeOf(first.model));
    if (screens.empty())
        return ctx.fail(input, translate("holds no text"));
    const auto png = screenPngWithin(screens.front(), o.thumbnail.size);
    if (!png)
        return ctx.fail(target, translate("the picture could not be encoded"));
    // The file manager names a fresh file for each thumbnail: it is written
    // whole or not at all, as every file here.
    if (auto why = replaceFile(pathOf(target), *png))
        return ctx.fail(target, *why);
    return true;
}

} // namespace drova::cli
