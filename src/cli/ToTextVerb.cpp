/*
 * Turns calculator text and group files back into plain text files and joins the parts of a split
 * text. one() handles a single input: it writes that input's texts at once or, with --join, only
 * collects them in toJoin_ and notes where each came from in joinSources_. finish() has to run
 * after the last one(): it puts the collected parts in order, checks that they belong together and
 * writes the whole. An input that cannot be read sets joinFailed_, which keeps finish() from
 * writing a join with a part missing.
 */
#include "cli/Verbs.h"

#include "core/export/SplitExport.h"

#include "core/calculator/CalcModel.h"
#include "core/calculator/PartNames.h"
#include "core/charset/CalcCharset.h"
#include "core/document/LineBreaks.h"
#include "core/export/SplitText.h"
#include "core/files/InputFile.h"
#include "core/files/Paths.h"
#include "core/files/ReplaceFile.h"
#include "core/messages/Translation.h"

#include <algorithm>

namespace drova::cli {

namespace {

namespace fs = std::filesystem;

std::string whatOf(const TextVariable& v) {
    return displayNameOf(v.model) + " " + shown(v.folder) + "\\" + shown(v.name);
}

// A variable's name as a file name, when it can be one as it stands.
std::optional<std::string> fileNameOf(const std::string& name) {
    const std::string shownName = encodeUtf8(decodeCalc(name));
    // The test runs on the decoded name, as that is what the file system gets. The dot is refused
    // along with the characters Windows forbids, so a name can be neither .. nor bring an
    // extension of its own. Control characters are compared as unsigned char, because UTF-8 bytes
    // above 0x7F are negative where char is signed and would pass for them.
    if (shownName.empty() || shownName.find_first_of("/\\:*?\"<>|.") != std::string::npos ||
        std::any_of(shownName.begin(), shownName.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return std::nullopt;
    return shownName + ".txt";
}

} // namespace

// The streams are kept by reference, so the context must outlive this object.
ToText::ToText(CliContext& ctx) : ctx_(ctx), o_(ctx.options()), out_(ctx.out()), err_(ctx.err()) {}

// The variables of a calculator text or group file.
std::optional<std::vector<TextVariable>> ToText::readCalculatorFile(const std::string& input) {
    // A group of many texts is large, but not this large.
    constexpr std::size_t kMaxFile = 64u << 20;
    std::string bytes;
    // Returning false stops the reading once the limit of 64 MiB is passed, so a huge file is
    // never held whole. Stopping this way is not a failure to read, which is why the size is
    // tested separately below.
    if (auto why = readRegularFile(pathOf(input), [&](std::string_view b) {
            bytes.append(b);
            return bytes.size() <= kMaxFile;
        })) {
        ctx_.fail(input, why->reason);
        return std::nullopt;
    }
    if (bytes.size() > kMaxFile) {
        ctx_.fail(input, translate("is too large to be a calculator text or group file"));
        return std::nullopt;
    }
    ReadTextsResult r = readTextVariables(bytes, nameOf(pathOf(input).extension()));
    if (!r) {
        ctx_.fail(input, r.message);
        return std::nullopt;
    }
    // A changed line is only a warning: it goes to the error stream and the texts are still
    // returned.
    for (const TextVariable& v : r.variables)
        if (v.markedLines > 0)
            err_ << kProgram << ": " << printable(input) << ": " << shown(v.name) << ": "
                 << formatMessage(translatePlural("%1 line had a command mark of the "
                                                  "calculator's editor and became a plain line",
                                                  "%1 lines had a command mark of the "
                                                  "calculator's editor and became plain lines",
                                                  v.markedLines),
                                  {std::to_string(v.markedLines)})
                 << "\n";
    // A member of a local object is not moved from by itself: without std::move all the texts
    // would be copied.
    return std::move(r.variables);
}

// The lines are in the calculator's charset and stay so in the file; only the UTF-8 option has
// them converted, after joining.
std::string ToText::textOf(const std::vector<std::string>& lines) const {
    const std::string joined = joinLines(lines, "\r\n");
    return o_.utf8 ? encodeUtf8(decodeCalc(joined)) : joined;
}

bool ToText::writeText(const std::string& input, const std::string& target, const std::string& text,
                       const std::string& what) {
    // Standard output carries the text itself here, so the line about it goes to the error stream
    // instead of out_.
    if (target == "-") {
        if (!ctx_.writeStandardOutput(text))
            return false;
        err_ << printable(input) << " -> " << translate("standard output") << "\n";
        return true;
    }
    if (!ctx_.mayWrite(target))
        return false;
    if (auto error = replaceFile(pathOf(target), text, ctx_.replacing()))
        return ctx_.fail(target, *error);
    ctx_.wrote(target);
    out_ << printable(input) << " -> " << printable(target) << " (" << what << ")\n";
    return true;
}

bool ToText::one(const std::string& input) {
    auto variables = readCalculatorFile(input);
    if (!variables) {
        joinFailed_ = o_.toText.join; // the join writes nothing then
        return false;
    }
    // Nothing is written for a join yet. An input that holds only a book's contents still counts
    // as a success here, and finish() returns false if toJoin_ is empty at the end.
    if (o_.toText.join) {
        for (TextVariable& v : *variables) {
            if (isContentsVariable(v.lines)) { // a split book's, not a part of its text
                out_ << printable(input) << ": " << shown(v.name) << ": "
                     << translate("the book's contents, left out of the join") << "\n";
                continue;
            }
            toJoin_.push_back(std::move(v));
            joinSources_.push_back(input);
        }
        return true;
    }
    // A single text takes its file name from -o or the input, so its variable name need not be
    // usable as a file name.
    if (variables->size() == 1)
        return writeText(input, o_.output.value_or(defaultOutput(o_, input)),
                         textOf(variables->front().lines), whatOf(variables->front()));
    if (o_.output)
        return ctx_.fail(input,
                         formatMessage(translate("holds %1 texts: leave out -o to write one file "
                                                 "for each, or join the parts of a split text "
                                                 "with --join"),
                                       {std::to_string(variables->size())}));
    // Every name and target is checked before anything is written, and the
    // files are written all or none.
    std::vector<std::string> targets;
    for (const TextVariable& v : *variables) {
        if (!fileNameOf(v.name))
            return ctx_.fail(input, formatMessage(translate("the variable name \"%1\" cannot be a "
                                                            "file name; nothing was written"),
                                                  {shown(v.name)}));
        // The files go beside the input, not into the current folder: a text named notes in
        // books/all gives books/notes.txt.
        const std::string target =
            nameOf(pathOf(input).parent_path() / pathOf(*fileNameOf(v.name)));
        // Texts of the same name can come from different calculator folders, but the folder is not
        // part of the target. Each earlier variable has added exactly one target, so the position
        // found here is also the index of the earlier variable that the message names.
        const auto same = std::find(targets.begin(), targets.end(), target);
        if (same != targets.end())
            return ctx_.fail(
                input, formatMessage(translate("holds two texts named \"%1\" (%2 and %3): both "
                                               "would be %4; nothing was written"),
                                     {shown(v.name),
                                      whatOf((*variables)[std::size_t(same - targets.begin())]),
                                      whatOf(v), printable(target)}));
        targets.push_back(target);
    }
    // A loop of its own, so that a refusal for the last target comes before the first file is
    // written.
    for (const std::string& target : targets)
        if (!ctx_.mayWrite(target))
            return false;
    std::vector<std::string> texts;
    std::vector<FileBytes> files;
    // All texts are in place before files is begun, so the strings no longer move while its
    // entries are made from them.
    for (std::size_t i = 0; i < targets.size(); ++i)
        texts.push_back(textOf((*variables)[i].lines));
    for (std::size_t i = 0; i < targets.size(); ++i)
        files.emplace_back(pathOf(targets[i]), texts[i]);
    if (auto error = replaceFiles(files, ctx_.replacing()))
        return ctx_.fail(input, *error + "; " + translate("nothing was written"));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        ctx_.wrote(targets[i]);
        out_ << printable(input) << " -> " << printable(targets[i]) << " ("
             << whatOf((*variables)[i]) << ")\n";
    }
    return true;
}

// --join: the parts read from every input, joined into one text.
bool ToText::finish() {
    // Without --join, one() has already written each input's texts.
    if (!o_.toText.join)
        return true;
    const std::string& first = o_.inputs.front();
    if (joinFailed_ || toJoin_.empty())
        return false; // each input has said why; a join of the others would mislead
    // The parts in the order of their numbers: one stem, 1 to n, each once.
    std::vector<std::string> names;
    // The names keep the order of toJoin_, so the indexes in order.order also lead to the parts
    // there: book2 read before book1 gives 1, 0.
    for (const TextVariable& v : toJoin_)
        names.push_back(v.name);
    const PartOrder order = orderOfParts(names);
    if (!order.problem.empty())
        return ctx_.fail(first, formatMessage(translate("the texts read are not the parts of one "
                                                        "split text: %1; nothing was written"),
                                              {shown(order.problem)}));
    // Comes before the joining, as a part from another text can have a fitting number and a proper
    // ending and would not show up later.
    if (!partsLieTogether())
        return false;
    std::vector<std::vector<std::string>> parts;
    for (const std::size_t index : order.order)
        parts.push_back(toJoin_[index].lines);
    // Empty when joinParts finds that the parts do not follow on one another; the message below
    // tells the user which rule was broken.
    const auto whole = joinParts(parts);
    if (!whole)
        return ctx_.fail(first, translate("the texts read are not the parts of one split text, "
                                          "in order (each part but the last ends with the "
                                          "split's mark #W#W); nothing was written"));
    // Only a last part that ends with the split's mark needs the closer look. toJoin_ was found
    // not empty above, so there is a last part to ask about.
    if (endsAsSplitPart(parts.back()) && !lastPartIsLast(toJoin_[order.order.back()].name))
        return false;
    std::string stem = nameOf(pathOf(first).stem());
    // The part number at the end goes, but one character always stays: book12 gives book.txt, and
    // 12 gives 1.txt. The name is that of the first input on the command line, which need not be
    // part 1.
    while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9' && stem.size() > 1)
        stem.pop_back();
    const std::string target =
        o_.output.value_or(nameOf(pathOf(first).parent_path() / pathOf(stem + ".txt")));
    return writeText(
        first, target, textOf(*whole),
        formatMessage(translatePlural("%1 part joined", "%1 parts joined", parts.size()),
                      {std::to_string(parts.size())}));
}

namespace {

// A file that cannot be read gives nothing, which partsLieTogether() does not count as a conflict.
std::optional<std::string> bytesOf(const fs::path& file) {
    std::string bytes;
    if (readRegularFile(file, [&](std::string_view piece) {
            bytes.append(piece);
            return bytes.size() <= (64u << 20);
        }))
        return std::nullopt;
    return bytes;
}

} // namespace

// A part read from another folder than the first input's, while a file of
// its name with other bytes lies beside the first: the join would take a
// part of another text without a word. Refused.
bool ToText::partsLieTogether() {
    // A bare file name has an empty parent path; made absolute, it compares equal to the same
    // folder written out in full. A folder spelled in two ways counts as another one, but that
    // only costs a comparison, since the file beside is then the same file with the same bytes.
    const fs::path home = fs::absolute(pathOf(o_.inputs.front())).parent_path();
    for (const std::string& source : joinSources_) {
        const fs::path file = fs::absolute(pathOf(source));
        if (file.parent_path() == home)
            continue;
        const fs::path beside = home / file.filename();
        std::error_code error;
        // With no file of that name beside the first input there is nothing to mix up, so parts
        // from several folders may be joined. The error code keeps a path that cannot be examined
        // from throwing: it counts as absent.
        if (!fs::is_regular_file(beside, error))
            continue;
        const auto theirs = bytesOf(beside), ours = bytesOf(file);
        // An identical copy is no conflict; only two files that were both read and differ stop the
        // join.
        if (theirs && ours && *theirs != *ours)
            return ctx_.fail(
                source,
                formatMessage(translate("comes from another folder than the other "
                                        "parts, beside which lies another %1 (%2): "
                                        "join the parts of one folder; nothing was "
                                        "written"),
                              {printable(nameOf(file.filename())), printable(nameOf(beside))}));
    }
    return true;
}

// The last part read ends as a part that is not the last does. When the
// part after it lies beside the inputs, it was left out: refused. When
// none does, the text may end so itself: joined, with a warning.
bool ToText::lastPartIsLast(const std::string& last) {
    // Splits the name into its stem and the number at its end: notes12 becomes notes and 12.
    std::string stem = last;
    while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9')
        stem.pop_back();
    const std::string number = last.substr(stem.size());
    // A name without a number has no next part to look for. The limit of six digits also keeps
    // std::stoul within its range, where a longer number could make it throw.
    if (number.empty() || number.size() > 6)
        return true;
    // Counted as a number, not as text, so notes9 is followed by notes10.
    const std::string next = stem + std::to_string(std::stoul(number) + 1);
    for (const std::string& input : o_.inputs)
        for (const CalcModel model : allCalcModels()) {
            // Looks in the folder of each input and under the extension of each model, as the
            // missing part may lie beside any of the inputs and be saved for another model than
            // the rest.
            const fs::path beside = fs::absolute(pathOf(input)).parent_path() /
                                    pathOf(encodeUtf8(decodeCalc(next)) + textExtensionOf(model));
            std::error_code error;
            if (fs::is_regular_file(beside, error))
                return ctx_.fail(o_.inputs.front(),
                                 formatMessage(translate("the part after the last one read, %1, "
                                                         "is beside the inputs (%2): join it "
                                                         "too; nothing was written"),
                                               {shown(next), printable(nameOf(beside))}));
        }
    // Goes to the error stream without failing: the true below lets finish() write the joined
    // text.
    err_ << kProgram << ": "
         << formatMessage(translate("warning: the last part read, %1, ends with the split's mark "
                                    "#W#W as a part that is not the last does: if a part after "
                                    "it is missing, the joined text is cut short"),
                          {shown(last)})
         << "\n";
    return true;
}

} // namespace drova::cli
