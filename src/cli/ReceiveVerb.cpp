/*
 * Fetches the named variables from the calculator through the link cable and saves each as a file
 * of its own. The work goes in stages: check the folder, open the cable, receive everything,
 * convert each variable and ask about its target, and only then write all files in one step. A
 * build without DROVA_HAVE_LINK gets a version that just returns failWithoutLink().
 */
#include "cli/Verbs.h"

#include "core/charset/CalcCharset.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/varfile/ReceivedVariableFile.h"
#ifdef DROVA_HAVE_LINK
#include "link/CalcContents.h"
#endif

#include <filesystem>

namespace drova::cli {

#ifdef DROVA_HAVE_LINK
namespace {

// Packs one received variable as a file for the model, with the extension of its type; a failure
// comes back in the result's error text, which the caller has to test.
UsableFile fileOf(const ReceivedVariable& got, CalcModel model) {
    const CalcVariable& v = got.variable;
    return usableFileOf(model, {v.folder, v.name, v.type, got.data},
                        variableFileExtension(model, v.type));
}

} // namespace

// Each variable named, into a file of its name here (or -o: the file for
// one, the folder for several); all of them written, or none.
bool receiveFromCalculator(CliContext& ctx) {
    namespace fs = std::filesystem;
    const Options& o = ctx.options();
    // With one input -o is the file itself, with two or more it is a folder. That folder must
    // already exist, as none is made here, and it is checked before the cable is opened.
    const bool intoFolder = o.output && o.inputs.size() > 1;
    if (intoFolder && !fs::is_directory(pathOf(*o.output)))
        return ctx.fail(*o.output, translate("is not a folder: several variables go into one"));
    const auto cable = ctx.cable();
    if (!cable)
        return false;
    const Received got = drova::receiveFromCalculator(*cable, ctx.model(), o.inputs);
    if (!got.result)
        return ctx.failLink(cableText(*cable), got.result);
    std::vector<std::string> contents;
    std::vector<std::string> targets;
    contents.reserve(got.variables.size());
    for (const ReceivedVariable& v : got.variables) {
        UsableFile made = fileOf(v, ctx.model());
        const std::string path = shown(v.variable.folder) + "\\" + shown(v.variable.name);
        if (!made.error.empty())
            return ctx.fail(path, made.error);
        // The name arrives in the calculator's charset and becomes UTF-8 before it can serve as a
        // file name.
        const std::string stem = encodeUtf8(decodeCalc(v.variable.name));
        const std::string target = intoFolder ? nameOf(pathOf(*o.output) / pathOf(stem + made.extension))
                                   : o.output ? *o.output
                                              : stem + made.extension;
        // This loop only asks and collects: a refusal at the third variable leaves the first two
        // unwritten as well.
        if (!ctx.mayWrite(target))
            return false;
        contents.push_back(std::move(made.bytes));
        targets.push_back(target);
    }
    std::vector<FileBytes> files;
    for (std::size_t i = 0; i < targets.size(); ++i)
        files.emplace_back(pathOf(targets[i]), contents[i]);
    // The files are written in one step, so an error is reported under the first target.
    if (const auto error = replaceFiles(files, ctx.replacing()))
        return ctx.fail(targets.front(), *error);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        ctx.wrote(targets[i]);
        // The loop above added one target per variable, in order, so the same index fits both
        // lists.
        const CalcVariable& v = got.variables[i].variable;
        ctx.out() << shown(v.folder) << "\\" << shown(v.name) << " -> " << printable(targets[i])
                  << "\n";
    }
    return true;
}
#else
bool receiveFromCalculator(CliContext& ctx) {
    return ctx.failWithoutLink();
}
#endif

} // namespace drova::cli
