/*
 * Fetches the calculator's current screen through the link cable, enlarges it by a whole factor
 * and saves it as a PNG. The file is replaced only once the picture has been received and encoded,
 * so a failed transfer leaves an old one alone. Without DROVA_HAVE_LINK the function just returns
 * failWithoutLink().
 */
#include "cli/Verbs.h"

#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/screen/ScreenPng.h"
#ifdef DROVA_HAVE_LINK
#include "link/CalcContents.h"
#endif

namespace drova::cli {

#ifdef DROVA_HAVE_LINK
namespace {

// Each pixel `scale` pixels across and down.
ScreenBitmap scaled(const ScreenBitmap& screen, int scale) {
    ScreenBitmap out(screen.width() * scale, screen.height() * scale);
    // Whole-number division repeats the source pixels: at scale 3, columns 0 to 2 show column 0
    // and columns 3 to 5 show column 1.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y, screen.dark(x / scale, y / scale));
    return out;
}

} // namespace

// The calculator's screen as it is now, in the preview's colours.
bool saveScreenshot(CliContext& ctx) {
    const Options& o = ctx.options();
    const std::string& target = *o.calculator.screenshot;
    const auto cable = ctx.cable();
    // The target is settled before the transfer, so a refusal costs none; without a cable mayWrite
    // is not even asked.
    if (!cable || !ctx.mayWrite(target))
        return false;
    const ReceivedScreen shot = receiveScreen(*cable, ctx.model());
    if (!shot.result)
        return ctx.failLink(cableText(*cable), shot.result);
    const auto png = screenPng(scaled(shot.screen, o.calculator.scale));
    if (!png)
        return ctx.fail(target, translate("the picture could not be encoded"));
    if (const auto error = replaceFile(pathOf(target), *png, ctx.replacing()))
        return ctx.fail(target, *error);
    ctx.wrote(target);
    // The size printed is the calculator's own, before scaling: a 240x128 screen at scale 2 is
    // encoded from a 480x256 bitmap but reported as 240x128.
    ctx.out() << translate("the calculator's screen") << " -> " << printable(target) << " ("
              << shot.screen.width() << "x" << shot.screen.height() << ")\n";
    return true;
}
#else
bool saveScreenshot(CliContext& ctx) {
    return ctx.failWithoutLink();
}
#endif

} // namespace drova::cli
