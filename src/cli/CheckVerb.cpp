/*
 * Prints the problems of one input, each as file, line, column and message, and answers whether
 * there were none. The bytes come from the imported book, when the input is that book, or else
 * from the file, turned into calculator characters with --utf8; they are then split into lines and
 * searched. checkText is the same run sent to the context's output without a prefix.
 */
#include "cli/Verbs.h"

#include "core/charset/CalcCharset.h"
#include "core/document/MemorySurface.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/screen/CalcPicture.h"
#include "core/tags/TextProblems.h"
#include "core/text/TextFile.h"

#include <variant>

namespace drova::cli {

namespace {

namespace fs = std::filesystem;

// Past this many, --check and the export's warnings count the rest.
constexpr std::size_t kMaxProblemsShown = 1000;

} // namespace

bool checkText(CliContext& ctx, const std::string& input) {
    return printProblems(ctx, input, ctx.out(), "");
}

bool printProblems(CliContext& ctx, const std::string& input, std::ostream& to,
                   const std::string& prefix) {
    const Options& o = ctx.options();
    std::string bytes;
    // These are calculator bytes already, which is why the UTF-8 step below passes over an
    // imported input.
    if (const std::string* imported = ctx.imported(input)) {
        bytes = *imported;
    } else {
        auto read = readFileBytes(pathOf(input));
        if (const auto* why = std::get_if<ReadFailure>(&read))
            return ctx.fail(input, why->reason);
        bytes = std::move(std::get<std::string>(read));
    }
    std::vector<TextProblem> problems;
    if (o.utf8 && !ctx.imported(input)) {
        const auto text = textOfFile(bytes, utf8EncodingOf(bytes));
        if (!text)
            return ctx.fail(input, translate("is not valid UTF-8"));
        if (const auto bad = firstUnencodable(*text)) // the text before it is checked still
            problems.push_back({bad->line, bad->column, noCalcCodeMessage(bad->code)});
        bytes = encodeCalc(*text).bytes;
    }
    const MemorySurface document(bytes);
    std::vector<std::string> lines;
    for (int i = 0; i < document.lineCount(); ++i)
        lines.push_back(document.line(i));
    PicturesBeside pictures(ctx.picturePlaceOf(input));
    // Counts past the limit: with 1005 problems, found holds 1000 and the last line printed says 5
    // more.
    std::size_t total = 0;
    const auto found = findProblems(
        lines, [&](std::string_view path) { return pictures.find(path) != nullptr; },
        kMaxProblemsShown, &total);
    problems.insert(problems.end(), found.begin(), found.end());
    for (const TextProblem& p : problems)
        to << prefix << printable(input) << ":" << p.line + 1 << ":" << p.column + 1 << ": "
           << printable(p.message) << "\n";
    // Never cut off silently.
    if (total > found.size())
        to << prefix << printable(input) << ": "
           << formatMessage(translatePlural("and %1 more problem", "and %1 more problems",
                                            total - found.size()),
                            {std::to_string(total - found.size())})
           << "\n";
    return problems.empty();
}

} // namespace drova::cli
