/*
 * Runs the command line from its words to its exit code: parse, then the first mode whose option
 * is set. An import, a thumbnail, the calculator's modes and a group without --split work on the
 * run as a whole, before the loop; the other verbs are picked anew for each input. The order of
 * the blocks is therefore the precedence when several options are set. One CliContext carries the
 * options and both streams to the verbs.
 */
#include "cli/ExportCli.h"

#include "ProgramVersion.h"
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/Verbs.h"
#include "core/files/InputFile.h"
#include "core/messages/Translation.h"

#include <ostream>

namespace drova {

using namespace cli;

int runExportCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    try {
        o = parse(args);
    } catch (const UsageError& e) {
        err << kProgram << ": " << printable(e.message) << "\n"
            << translate("Try 'drova-export --help' for more information.") << "\n";
        return 2;
    }
    if (o.help) {
        out << usage();
        return 0;
    }
    if (o.version) {
        out << kProgram << " " << kProgramVersion << "\n";
        return 0;
    }
    CliContext ctx(o, out, err);
#ifdef DROVA_HAVE_BOOKS
    // The import goes before the other modes because it may be only the first step: "--import BOOK
    // --check" writes the text, fails importsOnly, and goes on to the loop. A failed import ends
    // the run.
    if (o.book.file) {
        try {
            if (!importBook(ctx))
                return 1;
        } catch (const std::exception& e) {
            err << kProgram << ": " << printable(*o.book.file) << ": " << printable(e.what())
                << "\n";
            return 1;
        }
        if (importsOnly(o))
            return 0;
    }
#endif
    if (o.thumbnail.on) {
        try {
            return writeThumbnail(ctx) ? 0 : 1;
        } catch (const std::exception& e) {
            err << kProgram << ": " << printable(o.inputs.front()) << ": " << printable(e.what())
                << "\n";
            return 1;
        }
    }
    if (o.calculator.list || o.calculator.receive || o.calculator.screenshot) {
        try {
            return (o.calculator.list      ? listCalculator(ctx)
                    : o.calculator.receive ? receiveFromCalculator(ctx)
                                           : saveScreenshot(ctx))
                       ? 0
                       : 1;
        } catch (const std::exception& e) {
            err << kProgram << ": " << printable(e.what()) << "\n";
            return 1;
        }
    }
    // With --split the group is made from the parts of an input, in exportText, so only the
    // unsplit group is taken here.
    if (o.group.file && !o.split) {
        try {
            return writeGroup(ctx) ? 0 : 1;
        } catch (const std::exception& e) {
            err << kProgram << ": " << printable(*o.group.file) << ": " << printable(e.what())
                << "\n";
            return 1;
        }
    }
    // One object for the whole loop, so that finish() can close the work of all the inputs.
    ToText toText(ctx);
    // One verb for every input.
    const auto one = [&](const std::string& input) {
        if (o.check.on)
            return checkText(ctx, input);
        if (o.picture.on)
            return writePicture(ctx, input);
        if (o.picture.toImage)
            return writeImage(ctx, input);
        if (o.screens.folder)
            return writeScreens(ctx, input);
        return o.toText.on ? toText.one(input) : exportText(ctx, input);
    };
    bool allWritten = true;
    for (const auto& input : o.inputs) {
        // The one boundary: whatever a file's work throws (a file system error,
        // memory) fails that file with its reason, and the others go on.
        try {
            // one(input) must stay left of &&: the other way round, a first failure would
            // short-circuit the calls for the later inputs. If the first of two fails, the second
            // is still written, and the exit code is 1.
            allWritten = one(input) && allWritten;
        } catch (const std::exception& e) {
            err << kProgram << ": " << printable(input) << ": " << printable(e.what()) << "\n";
            allWritten = false;
        }
    }
    try {
        // Called even when an input failed, for the same reason on the left.
        allWritten = toText.finish() && allWritten;
    } catch (const std::exception& e) {
        err << kProgram << ": " << printable(e.what()) << "\n";
        allWritten = false;
    }
    return allWritten ? 0 : 1;
}

} // namespace drova
