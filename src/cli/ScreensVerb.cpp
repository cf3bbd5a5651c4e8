/*
 * Draws a text as the calculator's screens and saves them as numbered PNG files in one folder. The
 * text is read first, then the folder is checked or made, and all pages are drawn in memory before
 * the first is written. The pages are then encoded and written one by one, so an error midway
 * leaves the earlier ones on disk. With --force a last pass removes higher-numbered pages that are
 * already there.
 */
#include "cli/Verbs.h"

#include "core/export/ExportLines.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/screen/CalcPicture.h"
#include "core/screen/ScreenLayout.h"
#include "core/screen/ScreenPng.h"

#include <cstdio>

namespace drova::cli {

namespace fs = std::filesystem;

bool writeScreens(CliContext& ctx, const std::string& input) {
    const Options& o = ctx.options();
    std::ostream& out = ctx.out();
    const std::string& folder = *o.screens.folder;
    ExportLines lines;
    if (!ctx.readText(input, lines))
        return false;
    std::error_code error;
    if (fs::exists(pathOf(folder), error) && !fs::is_directory(pathOf(folder), error))
        return ctx.fail(folder, translate("is not a folder: --screens writes its pages into one"));
    // Makes one level only: the parent folder has to exist. The error code is that of the last
    // call, so its message tells why the folder could not be made.
    if (!fs::is_directory(pathOf(folder), error) && !fs::create_directory(pathOf(folder), error))
        return ctx.fail(folder, error ? error.message() : translate("is not a folder"));
    // With no model named, the pages have the size of the TI-92's screen.
    const CalcModel model = o.model.value_or(CalcModel::TI92);
    const ScreenSize size = screenSizeOf(model);
    PicturesBeside pictures(ctx.picturePlaceOf(input), size.width, size.height);
    const auto pages = renderScreens(lines.lines(), size,
                                     [&](std::string_view path) { return pictures.find(path); });
    for (std::size_t i = 0; i < pages.size(); ++i) {
        char name[32];
        // At least three digits, so that names sort by page: index 0 gives page-001.png, index 999
        // gives page-1000.png. Even a 20-digit number fits: 5 + 20 + 4 characters and the closing
        // zero make 30 of the 32.
        std::snprintf(name, sizeof name, "page-%03zu.png", i + 1);
        const std::string target = nameOf(pathOf(folder) / name);
        const auto png = screenPng(pages[i]);
        if (!png)
            return ctx.fail(target, translate("the picture could not be encoded"));
        if (!ctx.mayWrite(target))
            return false;
        if (auto why = replaceFile(pathOf(target), *png, ctx.replacing()))
            return ctx.fail(target, *why);
        ctx.wrote(target);
    }
    // With --force, the pages of an earlier, longer text go: pictures of
    // ours (a PNG of that name), from the next number on.
    for (std::size_t k = pages.size() + 1; o.force; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "page-%03zu.png", k);
        const fs::path old = pathOf(folder) / name;
        std::string head;
        // The pass ends at the first number whose file cannot be read or does not begin with the
        // PNG signature. After 3 new pages, with old pages 4, 5 and 7 there, 4 and 5 go and 7
        // stays because of the gap.
        if (readRegularFile(old,
                            [&](std::string_view piece) {
                                // Takes only what is still missing of the 8 signature bytes:
                                // pieces of 5 and 10 bytes add 5 and then 3. Returning false then
                                // stops the reading, so a large file is not read whole.
                                head.append(
                                    piece.substr(0, 8 - std::min<std::size_t>(head.size(), 8)));
                                return head.size() < 8;
                            }) ||
            head != "\x89PNG\r\n\x1a\n")
            break;
        std::error_code error;
        // A false result without an error means the file was already gone, which is no failure.
        if (!fs::remove(old, error) && error)
            return ctx.fail(nameOf(old),
                            formatMessage(translate("a page of the earlier text could not be "
                                                    "removed: %1"),
                                          {error.message()}));
    }
    out << printable(input) << " -> " << printable(folder) << " ("
        << formatMessage(translatePlural("%1 screen of %2 x %3, %4", "%1 screens of %2 x %3, %4",
                                         pages.size()),
                         {std::to_string(pages.size()), std::to_string(size.width),
                          std::to_string(size.height), displayNameOf(model)})
        << ")\n";
    return true;
}

} // namespace drova::cli
