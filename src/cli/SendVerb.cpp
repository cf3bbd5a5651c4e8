#include "cli/Verbs.h"

#include "core/export/ExportLines.h"
#include "core/files/InputFile.h"
#include "core/grammar/CalcLine.h"
#include "core/messages/Translation.h"
#include "core/varfile/TextVariableImage.h"
#ifdef DROVA_HAVE_LINK
#include "link/SendText.h"
#endif

namespace drova::cli {

#ifdef DROVA_HAVE_LINK
// The file export would write, in a folder of its own that goes away after,
// sent through the cable.
bool sendText(CliContext& ctx, const std::string& input, const std::string& name,
              const ExportLines& lines) {
    std::ostream& out = ctx.out();
    const auto cable = ctx.cable();
    if (!cable)
        return false;
    const Options& o = ctx.options();
    // Never a variable of the calculator's replaced unasked: --force asks it.
    LinkResult sent =
        drova::sendText(*cable, ctx.model(), name, lines.lines(), ctx.picturePlaceOf(input),
                        nullptr, ctx.chaptersOf(input), {o.force, o.group.folder});
    if (!sent)
        return ctx.failLink(input, sent);
    const bool inParts = needsParts(lines.lines());
    out << printable(input) << " -> "
        << formatMessage(
               inParts ? translate("%1 (%2, in parts) through %3 port %4")
                       : translate("%1 (%2) through %3 port %4"),
               {displayNameOf(ctx.model()),
                o.group.folder == "main" ? shown(name) : shown(o.group.folder) + "\\" + shown(name),
                cableTitle(cable->kind), std::to_string(cable->port)})
        << "\n";
    ctx.warnAboutName(name);
    return true;
}
#else
bool sendText(CliContext& ctx, const std::string& input, const std::string&, const ExportLines&) {
    return ctx.fail(input, translate("this build of drova-export cannot send to a calculator"));
}
#endif

} // namespace drova::cli
