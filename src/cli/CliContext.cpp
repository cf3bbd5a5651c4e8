/*
 * Carries one run's options, output streams, file identities and imported book through the verbs.
 * A verb asks mayWrite before it writes a file and calls wrote afterwards; the two lists of
 * identities behind those calls keep an output from landing on an input or on an earlier output.
 * readText picks the imported bytes, the UTF-8 path or the raw path, and then applies the same
 * size and NUL checks to whichever ran. fail answers false, so a method can say why and give up in
 * one return.
 */
#include "cli/CliContext.h"

#include "core/calculator/CalcNames.h"
#include "core/charset/CalcCharset.h"
#include "core/export/ExportLines.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/text/TextFile.h"
#include "core/varfile/TextVariableImage.h"

#include <algorithm>

#include <variant>

#include <cerrno>
#include <cstring>

namespace drova::cli {

namespace fs = std::filesystem;

CliContext::CliContext(const Options& options, std::ostream& out, std::ostream& err)
    : o_(options), out_(out), err_(err) {
    // Taken before anything is written, so that mayWrite compares file identities, not spellings:
    // ./a.txt and a.txt count as one file. An input without an identity is left out here.
    for (const auto& input : o_.inputs)
        if (const auto id = fileIdOf(pathOf(input)))
            inputs_.push_back(*id);
}

bool CliContext::fail(const std::string& file, const std::string& why) {
    // Names and reasons may hold control characters: never raw to a terminal.
    err_ << kProgram << ": " << printable(file) << ": " << printable(why) << "\n";
    return false;
}

bool CliContext::writeStandardOutput(std::string_view bytes) {
    // Cleared so that a failure that sets no errno is not explained by an older, unrelated error.
    errno = 0;
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A write that only filled the buffer fails here, not above, so the stream is tested after the
    // flush.
    out_.flush();
    if (out_)
        return true;
    // Copied at once, since translate and the calls after it may change errno.
    const int error = errno;
    return fail(translate("standard output"),
                error ? formatMessage(translate("cannot be written: %1"), {std::strerror(error)})
                      : std::string(translate("cannot be written")));
}

ReplaceOptions CliContext::replacing() const {
    ReplaceOptions options;
    options.mayReplace = o_.force;
    return options;
}

bool CliContext::mayWrite(const std::string& target) {
    // No identity is taken to mean that nothing is there yet, which leaves nothing to protect.
    const auto id = fileIdOf(pathOf(target));
    if (!id)
        return true;
    // Tested ahead of the force option, so --force replaces older files but not an input or an
    // output of this run.
    if (std::find(inputs_.begin(), inputs_.end(), *id) != inputs_.end())
        return fail(target, translate("is one of the input files; name another output with -o"));
    if (std::find(written_.begin(), written_.end(), *id) != written_.end())
        return fail(target, translate("was written by this run already, from another input"));
    if (!o_.force)
        return fail(target, translate("exists already (use --force to replace it)"));
    return true;
}

void CliContext::wrote(const std::string& target) {
    // The file has to exist by now to have an identity; called before the write, a new file would
    // go unrecorded.
    if (const auto id = fileIdOf(pathOf(target)))
        written_.push_back(*id);
}

bool CliContext::readUtf8(const std::string& input, ExportLines& lines) {
    const auto read = readFileBytes(pathOf(input));
    if (const auto* why = std::get_if<ReadFailure>(&read))
        return fail(input, why->reason);
    const std::string& bytes = std::get<std::string>(read);
    const auto text = textOfFile(bytes, utf8EncodingOf(bytes));
    if (!text)
        return fail(input, translate("is not valid UTF-8; without --utf8 its bytes are exported as "
                                     "calculator characters"));
    // Refused before lines gets its first byte, so the text goes whole or not at all.
    if (const auto bad = firstUnencodable(*text))
        return fail(input, formatMessage(translate("%1; nothing was written"), {describe(*bad)}));
    lines.add(encodeCalc(*text).bytes);
    return true;
}

bool CliContext::readBytes(const std::string& input, ExportLines& lines) {
    Utf8Sniffer sniffer;
    if (auto why = readRegularFile(pathOf(input), [&](std::string_view b) {
            sniffer.add(b);
            return lines.add(b);
        }))
        return fail(input, why->reason);
    // A text that is too large was not read to its end, and readText refuses it anyway, so no
    // guess about it is printed. The warning alone does not make the read fail.
    if (!lines.tooLarge() && sniffer.looksLikeUtf8())
        err_ << kProgram << ": " << printable(input) << ": "
             << translate("warning: this looks like UTF-8 text; its bytes were exported as they "
                          "are (use --utf8 to read it as UTF-8)")
             << "\n";
    return true;
}

void CliContext::warnAboutName(const std::string& name) {
    const NameCheck check = checkCalcName(name);
    if (check.verdict != NameCheck::Verdict::Ok)
        err_ << kProgram << ": "
             << formatMessage(translate("warning: %1"), {printable(check.message)}) << "\n";
}

// Holds one book at a time: a second call replaces the first. The input is kept as spelled, and
// imported compares that spelling.
void CliContext::useImported(const std::string& input, std::string bytes,
                             std::vector<ContentsEntry> chapters, HeldImages pictures) {
    importedInput_ = input;
    importedBytes_ = std::move(bytes);
    importedChapters_ = std::move(chapters);
    importedPictures_ = std::move(pictures);
}

PicturePlace CliContext::picturePlaceOf(const std::string& input) const {
    // Made absolute first, since the parent of a bare story.txt is an empty path.
    return {fs::absolute(pathOf(input)).parent_path(),
            imported(input) ? importedPictures_ : HeldImages()};
}

const std::vector<ContentsEntry>& CliContext::chaptersOf(const std::string& input) const {
    // Static because a reference is returned, which has to outlive the call.
    static const std::vector<ContentsEntry> none;
    return imported(input) ? importedChapters_ : none;
}

const std::string* CliContext::imported(const std::string& input) const {
    // Before useImported the stored name is empty, and the first test keeps an empty input from
    // matching it. The pointer leads into this context, so a later useImported changes what it
    // shows.
    return !importedInput_.empty() && input == importedInput_ ? &importedBytes_ : nullptr;
}

bool CliContext::readText(const std::string& input, ExportLines& lines) {
    if (const std::string* bytes = imported(input))
        lines.add(*bytes);
    else if (!(o_.utf8 ? readUtf8(input, lines) : readBytes(input, lines)))
        return false;
    // Both checks come ahead of finish and cover the imported bytes too; size is told first, as
    // reading may have stopped before a NUL was reached.
    if (lines.tooLarge())
        return fail(input, formatMessage(translate("the text is too large for the calculator: its "
                                                   "data exceeds %1 bytes, the limit of a text "
                                                   "variable; reading stopped there (use --split "
                                                   "to write it as several variables)"),
                                         {std::to_string(kMaxTextDataSize)}));
    if (lines.nul())
        return fail(input, formatMessage(translate("%1 Nothing was written."),
                                         {NulCharacterError(*lines.nul()).what()}));
    lines.finish();
    return true;
}

// Calculator bytes as the terminal shows them.
std::string shown(std::string_view calcBytes) {
    return printable(encodeUtf8(decodeCalc(calcBytes)));
}

// The name the editor proposes for the file: "my.story" gives "mystory".
// A file name that gives none ("2024.txt") is taken as it is, and warned of;
// one with no character the calculator has ("日本語.txt") gives "text".
std::string defaultName(const std::string& input, std::ostream* warnings) {
    const std::string stem = nameOf(pathOf(input).stem());
    const NameFromFile proposed = proposedNameOfFile(stem);
    std::string name = proposed.name;
    // Falls back in two steps: the characters kept from the stem, cut to kVariableNameSize, then
    // the fixed word.
    if (name.empty())
        name = proposed.kept.empty() ? std::string("text")
                                     : proposed.kept.substr(0, kVariableNameSize);
    if (warnings && !proposed.leftOut.empty())
        *warnings << kProgram << ": "
                  << formatMessage(
                         translate("warning: %1: the calculator has no %2 for a "
                                   "variable's name; the variable is named \"%3\" "
                                   "(-n names it)"),
                         {printable(input), printable(encodeUtf8(proposed.leftOut)), shown(name)})
                  << "\n";
    return name;
}

std::string defaultOutput(const Options& o, const std::string& input) {
    // With no --model, story.txt becomes story.92t; with --to-text, story.92t becomes story.txt.
    const std::string extension =
        o.toText.on ? ".txt" : textExtensionOf(o.model.value_or(CalcModel::TI92));
    return nameOf(pathOf(input).replace_extension(extension));
}

std::optional<CableChoice> CliContext::cable() {
    const auto chosen = cableFromText(o_.send.cable);
    if (!chosen)
        fail(o_.send.cable, translate("is no cable this program knows, or its port is not "
                                      "1, 2, 3 or 4 (see --help)"));
    return chosen;
}

bool CliContext::failWithoutLink() {
    return fail(o_.send.cable, translate("this build of drova-export cannot talk to a calculator"));
}

bool CliContext::failLink(const std::string& what, LinkResult result) {
    if (result.status == LinkResult::Status::NoCable)
        result.message +=
            std::string(" ") + translate("--cable chooses it (--help lists the cables).");
    if (result.status == LinkResult::Status::WouldReplace)
        result.message += std::string(" ") + translate("Nothing was sent; --force replaces.");
    return fail(what, result.fullMessage());
}

} // namespace drova::cli
