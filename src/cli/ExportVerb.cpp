/*
 * Writes the text of one input as calculator variables, where the options say. exportText reads
 * the lines once and hands them to a single route: the cable, a group of parts, separate part
 * files, standard output or one file. The routes that write files here ask ctx.mayWrite first and
 * call ctx.wrote only after the write succeeded. A false result fails this input alone, as
 * runExportCli goes on with the next.
 */
#include "cli/Verbs.h"

#include "core/charset/CalcCharset.h"
#include "core/document/MemorySurface.h"
#include "core/export/ExportLines.h"
#include "core/export/SplitExport.h"
#include "core/export/TextPictures.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/varfile/TextVariableImage.h"
#include "core/varfile/WriteTextVariable.h"

namespace drova::cli {

namespace {

namespace fs = std::filesystem;

// -o -: the file's bytes go to standard output, the report to standard error.
bool writeToStandardOutput(CliContext& ctx, const std::string& input, const std::string& name,
                           const MemorySurface& document) {
    std::ostream& err = ctx.err();
    std::vector<unsigned char> image;
    // The whole image is built before the first byte goes out, so a text that is too large leaves
    // standard output empty. Other exceptions pass through to the handler in runExportCli.
    try {
        image = textVariableImage(name, document, ctx.model());
    } catch (const TextTooLargeError& e) {
        return ctx.fail(input, e.what());
    }
    // The size goes with the pointer because the image is binary: a zero byte in it must not end
    // the output.
    if (!ctx.writeStandardOutput({reinterpret_cast<const char*>(image.data()), image.size()}))
        return false;
    err << printable(input) << " -> " << translate("standard output") << " (" << shown(name)
        << ")\n";
    ctx.warnAboutName(name);
    return true;
}

// Both split routes cut through here, so part files and a group get the same parts for the same
// text and options.
std::vector<NamedPart> partsOf(CliContext& ctx, const std::string& input, const std::string& name,
                               const ExportLines& lines) {
    return exportParts(lines.lines(), name, ctx.model(), ctx.picturePlaceOf(input),
                       ctx.chaptersOf(input));
}

// ", with the pictures main\logo, main\map", where a group carries some.
std::string picturesSaid(const std::vector<TextPicture>& pictures) {
    std::string said;
    for (const TextPicture& p : pictures)
        said += (said.empty() ? "" : ", ") + shown(p.folder) + "\\" + shown(p.name);
    // No pictures gives an empty string, so the caller can append the result as it is. The count
    // is passed first although the English text uses only %2: without it the names would move to
    // %1.
    return said.empty()
               ? said
               : ", " + formatMessage(translatePlural("with the picture %2", "with the pictures %2",
                                                      pictures.size()),
                                      {std::to_string(pictures.size()), said});
}

std::string namesOf(const std::vector<NamedPart>& parts) {
    std::string names;
    for (const NamedPart& p : parts)
        names += (names.empty() ? "" : ", ") + shown(p.name);
    return names;
}

// --split: each part in its own file beside the output, all or none.
bool toPartFiles(CliContext& ctx, const std::string& input, const std::string& name,
                 const ExportLines& lines, const std::string& target) {
    const Options& o = ctx.options();
    std::ostream& out = ctx.out();
    // Refused before the text is cut and before any file is touched.
    if (target == "-")
        return ctx.fail(
            input, translate("a split text is several files: it cannot go to standard output"));
    const auto parts = partsOf(ctx, input, name, lines);
    // The report below pairs targets[i] with parts[i], so both must keep the same order.
    const auto targets = partFiles(pathOf(target), parts, ctx.model());
    // All the targets are asked about before the first is written: a refusal for the third part
    // leaves the first two unwritten as well.
    for (const auto& t : targets)
        if (!ctx.mayWrite(nameOf(t)))
            return false;
    // With --force, the parts of an earlier split of this name go too, or
    // the folder would hold a set mixed from two texts.
    SplitWritten written;
    if (o.force) {
        written = replaceSplitParts(targets, parts, ctx.model(), name, ctx.replacing());
    } else {
        // Only the result is filled in this branch, so the report on removed files below has
        // nothing to say.
        written.result = writePartFiles(targets, parts, ctx.model(), ctx.replacing());
    }
    if (!written.result)
        return ctx.fail(input, written.result.message);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        ctx.wrote(nameOf(targets[i]));
        out << printable(input) << " -> " << printable(nameOf(targets[i])) << " ("
            << shown(parts[i].name) << ", "
            << formatMessage(translate("part %1 of %2"),
                             {std::to_string(i + 1), std::to_string(parts.size())})
            << ")\n";
    }
    for (const fs::path& old : written.removed)
        out << printable(nameOf(old)) << ": " << translate("removed, a part of the earlier split")
            << "\n";
    // By now the new parts are written and reported, but the input still counts as failed, since
    // an old part remains beside them.
    if (!written.removalError.empty())
        return ctx.fail(nameOf(written.notRemoved),
                        formatMessage(translate("a part of the earlier split could not be "
                                                "removed: %1"),
                                      {written.removalError}));
    // front() needs at least one part. Only the first part's name is checked for the warning.
    ctx.warnAboutName(parts.front().name);
    return true;
}

// --group with --split: the parts (or the one text that fits) in one group file.
bool toGroupOfParts(CliContext& ctx, const std::string& input, const std::string& name,
                    const ExportLines& lines) {
    const Options& o = ctx.options();
    std::ostream& out = ctx.out();
    // Needs o.group.file to be set, which exportText tests before it calls this.
    const std::string& target = *o.group.file;
    const auto parts = partsOf(ctx, input, name, lines);
    if (!ctx.mayWrite(target))
        return false;
    // Collected from all the lines, not part by part, and written with the parts into the one
    // group file, under the same folder.
    const auto pictures =
        picturesOfText(lines.lines(), ctx.picturePlaceOf(input), ctx.model(), o.group.folder);
    if (const WriteResult r = writePartGroup(pathOf(target), parts, ctx.model(), o.group.folder,
                                             ctx.replacing(), pictures);
        !r)
        return ctx.fail(input, r.message);
    ctx.wrote(target);
    out << printable(input) << " -> " << printable(target) << " ("
        << formatMessage(translatePlural("%1 part in %2: %3", "%1 parts in %2: %3", parts.size()),
                         {std::to_string(parts.size()), shown(o.group.folder), namesOf(parts)})
        << picturesSaid(pictures) << ")\n";
    ctx.warnAboutName(parts.front().name);
    return true;
}

} // namespace

// The order of the tests decides the route: sending wins over a group, and a group over part
// files. Each route returns at once, so an input is never written twice.
bool exportText(CliContext& ctx, const std::string& input) {
    const Options& o = ctx.options();
    std::ostream& out = ctx.out();
    std::ostream& err = ctx.err();
    const std::string target = o.output.value_or(defaultOutput(o, input));
    const std::string name = o.names.empty() ? defaultName(input, &ctx.err()) : o.names.front();
    // With --split the size limit is lifted, since a text over kMaxTextDataSize is then cut into
    // parts instead of having to fit in one variable.
    ExportLines lines(o.split ? SIZE_MAX : kMaxTextDataSize);
    if (!ctx.readText(input, lines))
        return false;
    if (o.send.on)
        return sendText(ctx, input, name, lines);
    if (o.group.file)
        return toGroupOfParts(ctx, input, name, lines);
    // A text that needs no parts falls through and is written as one file even with --split. So
    // "--split -o -" works for a short text, and is refused only for one that must be cut.
    if (o.split && needsParts(lines.lines()))
        return toPartFiles(ctx, input, name, lines, target);
    const MemorySurface document(lines.text());
    if (target == "-")
        return writeToStandardOutput(ctx, input, name, document);
    // Asked only after the "-" case has returned, as standard output has no file to replace.
    if (!ctx.mayWrite(target))
        return false;
    if (const WriteResult r =
            writeTextVariable(pathOf(target), name, document, ctx.model(), ctx.replacing());
        !r)
        return ctx.fail(input, r.message);
    ctx.wrote(target);
    out << printable(input) << " -> " << printable(target) << " (" << shown(name) << ")\n";
    // The warnings leave the result true, so they do not change the exit code.
    ctx.warnAboutName(name);
    // Written all the same: what the calculator will not show as meant.
    printProblems(ctx, input, err, std::string(kProgram) + ": " + translate("warning: "));
    return true;
}

} // namespace drova::cli
