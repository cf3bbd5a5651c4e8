#include "cli/Verbs.h"

#include "core/messages/Translation.h"
#ifdef DROVA_HAVE_LINK
#include "link/CalcContents.h"
#endif

namespace drova::cli {

#ifdef DROVA_HAVE_LINK
// One line a variable, the fields apart by a space, that a script splits:
// "main\notes TEXT 1234".
bool listCalculator(CliContext& ctx) {
    const auto cable = ctx.cable();
    if (!cable)
        return false;
    const CalcListing listing = drova::listCalculator(*cable, ctx.model());
    if (!listing.result)
        return ctx.failLink(cableText(*cable), listing.result);
    for (const CalcVariable& v : listing.variables)
        ctx.out() << shown(v.folder) << "\\" << shown(v.name) << " "
                  << variableTypeName(ctx.model(), v.type) << " " << v.size << "\n";
    return true;
}
#else
bool listCalculator(CliContext& ctx) {
    return ctx.failWithoutLink();
}
#endif

} // namespace drova::cli
