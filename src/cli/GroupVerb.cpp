#include "cli/Verbs.h"

#include "core/calculator/CalcNames.h"
#include "core/document/MemorySurface.h"
#include "core/export/ExportLines.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/varfile/GroupFile.h"

namespace drova::cli {

bool writeGroup(CliContext& ctx) {
    const Options& o = ctx.options();
    std::ostream& out = ctx.out();
    std::vector<ExportLines> texts;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < o.inputs.size(); ++i) {
        const std::string& input = o.inputs[i];
        texts.emplace_back();
        if (!ctx.readText(input, texts.back()))
            return false;
        names.push_back(o.names.empty() ? defaultName(input, &ctx.err()) : o.names[i]);
        for (std::size_t k = 0; k < i; ++k)
            if (calcLowercase(names[k]) == calcLowercase(names[i]))
                return ctx.fail(input,
                                formatMessage(translate("gives the variable name \"%1\", as %2 "
                                                        "does; name them with one -n "
                                                        "per input"),
                                              {shown(names[i]), o.inputs[k]}));
    }
    const std::string& target = *o.group.file;
    if (!ctx.mayWrite(target))
        return false;
    std::vector<MemorySurface> surfaces;
    surfaces.reserve(texts.size());
    std::vector<GroupText> group;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        surfaces.emplace_back(texts[i].text());
        group.push_back({o.group.folder, names[i], &surfaces.back()});
    }
    if (const WriteResult r = writeGroupFile(pathOf(target), group, ctx.model(), ctx.replacing());
        !r)
        return ctx.fail(target, r.message);
    ctx.wrote(target);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out << printable(o.inputs[i]) << " -> " << printable(target) << " ("
            << shown(o.group.folder) << "\\" << shown(names[i]) << ")\n";
        ctx.warnAboutName(names[i]);
    }
    return true;
}

} // namespace drova::cli
