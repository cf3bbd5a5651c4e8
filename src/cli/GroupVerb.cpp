/*
 * Reads every input text, gives each a distinct variable name and packs them, with the pictures
 * they name, into one group file. Reading and naming come first, then the permission to write the
 * target, then the building of the group, so a failure in any of these returns before the file is
 * written. The group entries hold only pointers to the surfaces and pictures, which must therefore
 * stay alive and in place until writeGroupFile returns.
 */
#include "cli/Verbs.h"

#include "core/calculator/CalcNames.h"
#include "core/document/MemorySurface.h"
#include "core/export/ExportLines.h"
#include "core/export/TextPictures.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/varfile/GroupFile.h"

#include <algorithm>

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
        // As soon as one name is given with -n, o.names is read at the index of each input, so it
        // needs one name per input.
        names.push_back(o.names.empty() ? defaultName(input, &ctx.err()) : o.names[i]);
        // Compared with each earlier name after calcLowercase, so Notes and notes clash; the
        // message names both inputs.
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
    // Without the reserve a later emplace_back could move the surfaces and leave the pointers in
    // group dangling.
    surfaces.reserve(texts.size());
    std::vector<GroupText> group;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        surfaces.emplace_back(texts[i].text());
        group.push_back({o.group.folder, names[i], &surfaces.back()});
    }
    // The pictures the texts name, each once, in the folder its tag says.
    std::vector<TextPicture> pictures;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (TextPicture& p : picturesOfText(texts[i].lines(), ctx.picturePlaceOf(o.inputs[i]),
                                             ctx.model(), o.group.folder))
            if (std::none_of(pictures.begin(), pictures.end(), [&](const TextPicture& q) {
                    return q.folder == p.folder && q.name == p.name;
                }))
                pictures.push_back(std::move(p));
    // Pointers into pictures are taken only here, when the vector has stopped growing.
    for (const TextPicture& p : pictures)
        group.push_back({p.folder, p.name, nullptr, nullptr, &p.picture});
    if (const WriteResult r = writeGroupFile(pathOf(target), group, ctx.model(), ctx.replacing());
        !r)
        return ctx.fail(target, r.message);
    ctx.wrote(target);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out << printable(o.inputs[i]) << " -> " << printable(target) << " ("
            << shown(o.group.folder) << "\\" << shown(names[i]) << ")\n";
        ctx.warnAboutName(names[i]);
    }
    for (const TextPicture& p : pictures)
        out << shown(p.folder) << "\\" << shown(p.name) << " -> " << printable(target) << " ("
            << p.picture.width() << "x" << p.picture.height() << ")\n";
    return true;
}

} // namespace drova::cli
