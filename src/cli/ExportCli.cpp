#include "cli/ExportCli.h"

#include "ProgramVersion.h"

#include "core/calculator/CalcModel.h"
#include "core/calculator/CalcNames.h"
#include "core/calculator/PartNames.h"
#include "core/charset/CalcCharset.h"
#include "core/document/LineBreaks.h"
#include "core/document/MemorySurface.h"
#include "core/export/ExportLines.h"
#include "core/export/SplitExport.h"
#include "core/files/InputFile.h"
#include "core/files/Paths.h"
#include "core/files/ReplaceFile.h"
#include "core/screen/CalcPicture.h"
#include "core/screen/ScreenLayout.h"
#include "core/screen/ScreenPng.h"
#include "core/tags/TextProblems.h"
#include "core/text/TextFile.h"
#include "core/varfile/GroupFile.h"
#include "core/varfile/TextVariableImage.h"
#include "core/varfile/TextVariableReader.h"
#include "core/varfile/Write92t.h"
#ifdef DROVA_HAVE_LINK
#include "link/SendText.h"
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>

namespace drova {

namespace {

// Past this many, --check and the export's warnings count the rest.
constexpr std::size_t kMaxProblemsShown = 1000;

namespace fs = std::filesystem;

constexpr const char* kProgram = "drova-export";

constexpr const char* kUsage =
    "Usage: drova-export [--model MODEL] [-n NAME] [-o OUT] [--split] [--utf8] [--force] INPUT...\n"
    "       drova-export --group OUT [--model MODEL] [-n NAME]... [--folder F] [--split] INPUT...\n"
    "       drova-export --to-text [-o OUT] [--join] [--utf8] [--force] FILE...\n"
    "       drova-export --screens DIR [--model MODEL] [--utf8] [--force] INPUT\n"
    "       drova-export --check [--utf8] INPUT...\n"
    "       drova-export --send [--cable CABLE[:PORT]] [--model MODEL] [-n NAME] [--split] INPUT\n"
    "Writes each text file INPUT as a calculator text variable file, or with\n"
    "--group all of them as one group file, or with --to-text each calculator\n"
    "text or group file FILE back as text, or with --screens the calculator's\n"
    "screens of INPUT as pictures.\n"
    "\n"
    "  -m, --model MODEL calculator: 92 (TI-92, .92t, the default), 89 (TI-89,\n"
    "                    .89t), 92p (TI-92 Plus, .9xt) or v200 (Voyage 200, .v2t)\n"
    "  -n, --name NAME   variable name on the calculator (at most 8 characters;\n"
    "                    default: made from the input's file name, as the\n"
    "                    editor proposes it)\n"
    "  -o, --output OUT  file to write (one input only; default: the input with\n"
    "                    its extension replaced by the model's, or by .txt);\n"
    "                    - writes to standard output\n"
    "  -p, --split       a text too large for one variable is cut into parts\n"
    "                    (NAME1, NAME2, ...), each written as its own file named\n"
    "                    after its variable, beside OUT, or into the group file\n"
    "  -g, --group OUT   write one group file (.92g, .89g, .9xg, .v2g) that link\n"
    "                    software sends at once: the parts of a split INPUT, or\n"
    "                    one variable per INPUT, named after its file or by the\n"
    "                    -n options in order\n"
    "      --folder F    the calculator folder of the group's variables (main)\n"
    "  -t, --to-text     read calculator text files (.92t, .89t, .9xt, .v2t) and\n"
    "                    group files and write their text with CR LF line\n"
    "                    breaks, one file per variable (named after it) for a\n"
    "                    group\n"
    "  -j, --join        with --to-text: join the parts of a split text (in the\n"
    "                    order given, from group or single files) into one text\n"
    "  -s, --screens DIR draw each screen of INPUT as the calculator's reader\n"
    "                    lays it out into DIR/page-001.png, page-002.png, ...\n"
    "                    (DIR is made if missing; pictures of &P tags are\n"
    "                    looked for beside INPUT)\n"
    "      --send        send INPUT to the calculator through the cable, as it\n"
    "                    would be exported (with --split, its parts as one group)\n"
    "      --cable C[:P] the cable for --send and its port (1 to 4): silverlink\n"
    "                    (the default), usb, graylink, blacklink, parallel, or\n"
    "                    the virtual vti and tie (to an emulator)\n"
    "  -c, --check       write nothing: print each problem of the INPUTs (a tag\n"
    "                    left open, misplaced or unknown, a missing picture, a\n"
    "                    NUL, a text too large) as FILE:LINE:COLUMN: message;\n"
    "                    exit status 1 when there is any\n"
    "  -u, --utf8        read the text files as UTF-8 (with --to-text: write\n"
    "                    them as UTF-8); otherwise each byte is a calculator\n"
    "                    character\n"
    "  -f, --force       replace an output file that exists\n"
    "  -h, --help        show this help\n"
    "      --version     show the version\n"
    "\n"
    "Lines lose their leading and trailing spaces and tabs, as on export from the\n"
    "editor; every calculator symbol stays.\n"
    "The name is given in UTF-8 and written in the calculator's characters; a\n"
    "name the calculator would change or refuse is warned about.\n"
    "Exit status: 0 all files written (or, with --check, no problem), 1 a file\n"
    "failed (or a problem was found), 2 bad usage.\n";

struct Options {
    std::vector<std::string> names;
    std::optional<std::string> group;
    std::string folder = "main";
    bool split = false;
    bool join = false;
    bool send = false;
    std::string cable = "silverlink:1";
    std::optional<std::string> output;
    std::optional<CalcModel> model;
    std::optional<std::string> screens;
    bool toText = false;
    bool check = false;
    bool utf8 = false;
    bool force = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> inputs;
};

struct UsageError {
    std::string message;
};

// The -n name as the command line gives it (UTF-8), in calculator bytes;
// its length is counted in characters.
std::string calcName(const std::string& given) {
    const auto text = decodeUtf8(given);
    if (!text)
        throw UsageError{"the variable name \"" + printable(given) + "\" is not UTF-8"};
    const CalcEncoding name = encodeCalc(*text);
    if (name.firstBad)
        throw UsageError{"the variable name \"" + printable(given) + "\" has \"" +
                         printable(encodeUtf8(text->substr(*name.firstBad, 1))) + "\" (" +
                         codePointName((*text)[*name.firstBad]) +
                         "), which is not a calculator character"};
    if (text->size() > kVariableNameSize)
        throw UsageError{"the variable name \"" + printable(given) +
                         "\" is longer than 8 characters"};
    return name.bytes;
}

Options parse(const std::vector<std::string>& args) {
    Options o;
    bool onlyInputs = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= args.size())
                throw UsageError{"option " + a + " needs a value"};
            return args[++i];
        };
        if (onlyInputs || a == "-" || a.empty() || a[0] != '-')
            o.inputs.push_back(a);
        else if (a == "--")
            onlyInputs = true;
        else if (a == "-n" || a == "--name")
            o.names.push_back(value());
        else if (a == "-p" || a == "--split")
            o.split = true;
        else if (a == "-g" || a == "--group")
            o.group = value();
        else if (a == "--folder")
            o.folder = value();
        else if (a == "-j" || a == "--join")
            o.join = true;
        else if (a == "--send")
            o.send = true;
        else if (a == "--cable")
            o.cable = value();
        else if (a == "-u" || a == "--utf8")
            o.utf8 = true;
        else if (a == "-o" || a == "--output")
            o.output = value();
        else if (a == "-m" || a == "--model") {
            const std::string m = value();
            o.model = modelFromOptionName(m);
            if (!o.model)
                throw UsageError{"unknown model \"" + m + "\" (use 92, 89, 92p or v200)"};
        } else if (a == "-s" || a == "--screens")
            o.screens = value();
        else if (a == "-t" || a == "--to-text")
            o.toText = true;
        else if (a == "-c" || a == "--check")
            o.check = true;
        else if (a == "-f" || a == "--force")
            o.force = true;
        else if (a == "-h" || a == "--help")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else
            throw UsageError{"unknown option " + a};
    }
    if (o.help || o.version)
        return o;
    if (o.inputs.empty())
        throw UsageError{"no input file given"};
    const bool named = !o.names.empty();
    if (o.output && o.inputs.size() > 1 && !o.join)
        throw UsageError{"-o takes one input file only"};
    if (o.send && (o.toText || o.screens || o.check || o.group || o.output))
        throw UsageError{"--send goes to the calculator: no --to-text, --screens, --check, "
                         "--group or -o"};
    if (o.send && o.inputs.size() > 1)
        throw UsageError{"--send takes one input file"};
    if (o.join && !o.toText)
        throw UsageError{"--join goes with --to-text"};
    if ((o.split || o.group) && (o.toText || o.screens || o.check))
        throw UsageError{"--split and --group write calculator files: no --to-text, --screens "
                         "or --check"};
    if (o.group && o.output)
        throw UsageError{"--group names the file to write: no -o"};
    if (o.group && o.split && o.inputs.size() > 1)
        throw UsageError{"--split with --group takes one input file only"};
    if (o.names.size() > 1 && !(o.group && !o.split))
        throw UsageError{"one -n per input goes with --group only"};
    if (o.group && !o.split && named && o.names.size() != o.inputs.size())
        throw UsageError{"--group takes one -n per input, or none"};
    if (o.toText && (named || o.model))
        throw UsageError{"--to-text takes no variable name or model: the file has them"};
    if (o.screens && (o.toText || named || o.output))
        throw UsageError{"--screens takes no --to-text, variable name or output file"};
    if (o.check && (o.toText || o.screens || named || o.output || o.model || o.force))
        throw UsageError{"--check takes only --utf8 and the input files"};
    if (o.screens && o.inputs.size() > 1)
        throw UsageError{"--screens takes one input file only"};
    if (o.group && *o.group == "-")
        throw UsageError{"--group writes a file: give its name (\"-\" is standard output "
                         "only for -o)"};
    if (o.screens && *o.screens == "-")
        throw UsageError{"--screens writes a folder of pictures: give its name (\"-\" is "
                         "standard output only for -o)"};
#ifdef DROVA_HAVE_LINK
    if (!o.cable.empty() && !cableFromText(o.cable))
        throw UsageError{
            "--cable \"" + printable(o.cable) +
            "\" is no cable this program knows, or its port is not 1, 2, 3 or 4 "
            "(silverlink, usb, graylink, blacklink, parallel, vti or tie; see --help)"};
#endif
    // A name the calculator refuses is refused here, as the editor's name
    // dialog refuses it; one it would only lower is kept, with a warning.
    for (std::string& name : o.names) {
        name = calcName(name);
        if (const NameCheck check = checkCalcName(name); !check.accepted())
            throw UsageError{"the variable name \"" + printable(encodeUtf8(decodeCalc(name))) +
                             "\": " + check.message};
    }
    o.folder = calcName(o.folder);
    if (const NameCheck check = checkCalcName(o.folder); !check.accepted())
        throw UsageError{"the folder name \"" + printable(encodeUtf8(decodeCalc(o.folder))) +
                         "\": " + check.message};
    return o;
}

// Calculator bytes as the terminal shows them.
std::string shown(std::string_view calcBytes) {
    return printable(encodeUtf8(decodeCalc(calcBytes)));
}

// The name the editor proposes for the file: "my.story" gives "mystory".
// A file name that gives none ("2024.txt") is taken as it is, and warned of.
std::string defaultName(const std::string& input) {
    const std::string stem = nameOf(pathOf(input).stem());
    std::string calc = stem;
    if (const auto text = decodeUtf8(stem)) {
        const CalcEncoding name = encodeCalc(*text);
        if (!name.firstBad)
            calc = name.bytes;
    }
    if (std::string proposed = proposedCalcName(calc); !proposed.empty())
        return proposed;
    return calc.substr(0, kVariableNameSize);
}

std::string defaultOutput(const Options& o, const std::string& input) {
    const std::string extension =
        o.toText ? ".txt" : textExtensionOf(o.model.value_or(CalcModel::TI92));
    return nameOf(pathOf(input).replace_extension(extension));
}

// One run over the inputs: no output may be one of the inputs, or a file that
// another input of the same run has written, whatever names lead to it.
class Run {
public:
    Run(const Options& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err) {
        for (const auto& input : o.inputs)
            if (const auto id = fileIdOf(pathOf(input)))
                inputs_.push_back(*id);
    }

    bool one(const std::string& input) {
        if (o_.check)
            return check(input);
        if (o_.screens)
            return screens(input, *o_.screens);
        return o_.toText ? toText(input) : toCalculator(input);
    }

private:
    // --check: the problems of one text, in the compiler's format that editors,
    // grep and CI read. Answers false when there is any.
    bool check(const std::string& input) { return printProblems(input, out_, ""); }

    // The problems of a text, one a line; answers false when there is any.
    bool printProblems(const std::string& input, std::ostream& to, const std::string& prefix) {
        std::string bytes;
        if (auto why = readRegularFile(pathOf(input), [&](std::string_view b) {
                bytes.append(b);
                return true;
            }))
            return fail(input, why->reason);
        std::vector<TextProblem> problems;
        if (o_.utf8) {
            const auto text = textOfFile(bytes, utf8EncodingOf(bytes));
            if (!text)
                return fail(input, "is not valid UTF-8");
            if (const auto bad = firstUnencodable(*text)) // the text before it is checked still
                problems.push_back({bad->line, bad->column, noCalcCodeMessage(bad->code)});
            bytes = encodeCalc(*text).bytes;
        }
        const MemorySurface document(bytes);
        std::vector<std::string> lines;
        for (int i = 0; i < document.lineCount(); ++i)
            lines.push_back(document.line(i));
        PicturesBeside pictures(fs::absolute(pathOf(input)).parent_path());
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
            to << prefix << printable(input) << ": and " << total - found.size()
               << " more problem(s)\n";
        return problems.empty();
    }

    bool fail(const std::string& file, const std::string& why) {
        // Names and reasons may hold control characters: never raw to a terminal.
        err_ << kProgram << ": " << printable(file) << ": " << printable(why) << "\n";
        return false;
    }

    // Without --force a file that appears while we write (another run, say)
    // is never replaced.
    ReplaceOptions replacing() const {
        ReplaceOptions options;
        options.mayReplace = o_.force;
        return options;
    }

    bool mayWrite(const std::string& target) {
        const auto id = fileIdOf(pathOf(target));
        if (!id)
            return true;
        if (std::find(inputs_.begin(), inputs_.end(), *id) != inputs_.end())
            return fail(target, "is one of the input files; name another output with -o");
        if (std::find(written_.begin(), written_.end(), *id) != written_.end())
            return fail(target, "was written by this run already, from another input");
        if (!o_.force)
            return fail(target, "exists already (use --force to replace it)");
        return true;
    }

    void wrote(const std::string& target) {
        if (const auto id = fileIdOf(pathOf(target)))
            written_.push_back(*id);
    }

    // Reads a UTF-8 input and feeds its calculator bytes to `lines`.
    bool readUtf8(const std::string& input, ExportLines& lines) {
        std::string bytes;
        if (auto why = readRegularFile(pathOf(input), [&](std::string_view b) {
                bytes.append(b);
                return true;
            }))
            return fail(input, why->reason);
        const auto text = textOfFile(bytes, utf8EncodingOf(bytes));
        if (!text)
            return fail(input, "is not valid UTF-8; without --utf8 its bytes are exported as "
                               "calculator characters");
        if (const auto bad = firstUnencodable(*text))
            return fail(input, describe(*bad) + "; nothing was written");
        lines.add(encodeCalc(*text).bytes);
        return true;
    }

    bool readBytes(const std::string& input, ExportLines& lines) {
        Utf8Sniffer sniffer;
        if (auto why = readRegularFile(pathOf(input), [&](std::string_view b) {
                sniffer.add(b);
                return lines.add(b);
            }))
            return fail(input, why->reason);
        if (!lines.tooLarge() && sniffer.looksLikeUtf8())
            err_ << kProgram << ": " << printable(input)
                 << ": warning: this looks like UTF-8 text; its bytes were exported as they are "
                    "(use --utf8 to read it as UTF-8)\n";
        return true;
    }

    void warnAboutName(const std::string& name) {
        const NameCheck check = checkCalcName(name);
        if (check.verdict != NameCheck::Verdict::Ok)
            err_ << kProgram << ": warning: " << printable(check.message) << "\n";
    }

    // -o -: the file's bytes go to standard output, the report to standard error.
    bool writeToStandardOutput(const std::string& input, const std::string& name,
                               const MemorySurface& document) {
        std::vector<unsigned char> image;
        try {
            image = textVariableImage(name, document, model());
        } catch (const TextTooLargeError& e) {
            return fail(input, e.what());
        }
        out_.write(reinterpret_cast<const char*>(image.data()),
                   static_cast<std::streamsize>(image.size()));
        out_.flush();
        if (!out_)
            return fail("standard output", "cannot be written");
        err_ << printable(input) << " -> standard output (" << shown(name) << ")\n";
        warnAboutName(name);
        return true;
    }

    bool toCalculator(const std::string& input) {
        const std::string target = o_.output.value_or(defaultOutput(o_, input));
        const std::string name = o_.names.empty() ? defaultName(input) : o_.names.front();
        ExportLines lines(o_.split ? SIZE_MAX : kMaxTextDataSize);
        if (!readText(input, lines))
            return false;
        if (o_.send)
            return send(input, name, lines);
        if (o_.group)
            return toGroupOfParts(input, name, lines);
        if (o_.split && dataSizeOf(lines.lines()) > kMaxTextDataSize)
            return toPartFiles(input, name, lines, target);
        const MemorySurface document(lines.text());
        if (target == "-")
            return writeToStandardOutput(input, name, document);
        if (!mayWrite(target))
            return false;
        if (const WriteResult r = Write92t(pathOf(target), name, document, model(), replacing());
            !r)
            return fail(input, r.message);
        wrote(target);
        out_ << printable(input) << " -> " << printable(target) << " (" << shown(name) << ")\n";
        warnAboutName(name);
        // Written all the same: what the calculator will not show as meant.
        printProblems(input, err_, std::string(kProgram) + ": warning: ");
        return true;
    }

    CalcModel model() const { return o_.model.value_or(CalcModel::TI92); }

#ifdef DROVA_HAVE_LINK
    // --send: the file export would write, in a folder of its own that goes
    // away after, sent through the cable.
    bool send(const std::string& input, const std::string& name, const ExportLines& lines) {
        const auto cable = cableFromText(o_.cable);
        if (!cable)
            return fail(o_.cable, "is no cable this program knows, or its port is not 1, 2, 3 "
                                  "or 4 (see --help)");
        const LinkResult sent =
            sendText(*cable, model(), name, lines.lines(), pictureFolderOf(input));
        if (!sent)
            return fail(input, sent.fullMessage());
        out_ << printable(input) << " -> " << displayNameOf(model()) << " (" << shown(name)
             << (dataSizeOf(lines.lines()) > kMaxTextDataSize ? ", in parts" : "") << ") through "
             << cableTitle(cable->kind) << " port " << cable->port << "\n";
        warnAboutName(name);
        return true;
    }
#else
    bool send(const std::string& input, const std::string&, const ExportLines&) {
        return fail(input, "this build of drova-export cannot send to a calculator");
    }
#endif

    // The pictures of a text's &P tags are beside it.
    static fs::path pictureFolderOf(const std::string& input) {
        return fs::absolute(pathOf(input)).parent_path();
    }

    static std::size_t dataSizeOf(const std::vector<std::string>& lines) {
        return textDataSize(lines);
    }

    std::vector<NamedPart> partsOf(const std::string& input, const std::string& name,
                                   const ExportLines& lines) const {
        return exportParts(lines.lines(), name, model(), pictureFolderOf(input));
    }

    static std::string namesOf(const std::vector<NamedPart>& parts) {
        std::string names;
        for (const NamedPart& p : parts)
            names += (names.empty() ? "" : ", ") + shown(p.name);
        return names;
    }

    // --split: each part in its own file beside the output, all or none.
    bool toPartFiles(const std::string& input, const std::string& name, const ExportLines& lines,
                     const std::string& target) {
        if (target == "-")
            return fail(input, "a split text is several files: it cannot go to standard output");
        const auto parts = partsOf(input, name, lines);
        const auto targets = partFiles(pathOf(target), parts, model());
        for (const auto& t : targets)
            if (!mayWrite(nameOf(t)))
                return false;
        // With --force, the parts of an earlier, longer split of this name go
        // too, or the folder would hold a set mixed from two texts.
        const auto stale = o_.force ? staleParts(targets, parts, model()) : std::vector<fs::path>();
        if (const WriteResult r = writePartFiles(targets, parts, model(), replacing()); !r)
            return fail(input, r.message);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            wrote(nameOf(targets[i]));
            out_ << printable(input) << " -> " << printable(nameOf(targets[i])) << " ("
                 << shown(parts[i].name) << ", part " << i + 1 << " of " << parts.size() << ")\n";
        }
        for (const fs::path& old : stale) {
            std::error_code error;
            if (!fs::remove(old, error) && error)
                return fail(nameOf(old),
                            "a part of the earlier split could not be removed: " + error.message());
            out_ << printable(nameOf(old)) << ": removed, a part of the earlier split\n";
        }
        warnAboutName(parts.front().name);
        return true;
    }

    // --group with --split: the parts (or the one text that fits) in one group file.
    bool toGroupOfParts(const std::string& input, const std::string& name,
                        const ExportLines& lines) {
        const std::string& target = *o_.group;
        const auto parts = partsOf(input, name, lines);
        if (!mayWrite(target))
            return false;
        if (const WriteResult r =
                writePartGroup(pathOf(target), parts, model(), o_.folder, replacing());
            !r)
            return fail(input, r.message);
        wrote(target);
        out_ << printable(input) << " -> " << printable(target) << " (" << parts.size()
             << " part(s) in " << shown(o_.folder) << ": " << namesOf(parts) << ")\n";
        warnAboutName(parts.front().name);
        return true;
    }

    // Reads a text input into the lines the calculator gets.
    bool readText(const std::string& input, ExportLines& lines) {
        if (!(o_.utf8 ? readUtf8(input, lines) : readBytes(input, lines)))
            return false;
        if (lines.tooLarge())
            return fail(input, "the text is too large for the calculator: its data exceeds " +
                                   std::to_string(kMaxTextDataSize) +
                                   " bytes, the limit of a text variable; reading stopped "
                                   "there (use --split to write it as several variables)");
        if (lines.nul())
            return fail(input, std::string(NulCharacterError(*lines.nul()).what()) +
                                   " Nothing was written.");
        lines.finish();
        return true;
    }

    bool screens(const std::string& input, const std::string& folder) {
        ExportLines lines;
        if (!readText(input, lines))
            return false;
        std::error_code error;
        if (fs::exists(pathOf(folder), error) && !fs::is_directory(pathOf(folder), error))
            return fail(folder, "is not a folder: --screens writes its pages into one");
        if (!fs::is_directory(pathOf(folder), error) &&
            !fs::create_directory(pathOf(folder), error))
            return fail(folder, error ? error.message() : "is not a folder");
        PicturesBeside pictures(fs::absolute(pathOf(input)).parent_path());
        const CalcModel model = o_.model.value_or(CalcModel::TI92);
        const ScreenSize size = screenSizeOf(model);
        const auto pages = renderScreens(
            lines.lines(), size, [&](std::string_view path) { return pictures.find(path); });
        for (std::size_t i = 0; i < pages.size(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "page-%03zu.png", i + 1);
            const std::string target = nameOf(pathOf(folder) / name);
            const auto png = screenPng(pages[i]);
            if (!png)
                return fail(target, "the picture could not be encoded");
            if (!mayWrite(target))
                return false;
            if (auto why = replaceFile(pathOf(target), *png, replacing()))
                return fail(target, *why);
            wrote(target);
        }
        // With --force, the pages of an earlier, longer text go: pictures of
        // ours (a PNG of that name), from the next number on.
        for (std::size_t k = pages.size() + 1; o_.force; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "page-%03zu.png", k);
            const fs::path old = pathOf(folder) / name;
            std::string head;
            if (readRegularFile(old,
                                [&](std::string_view piece) {
                                    head.append(
                                        piece.substr(0, 8 - std::min<std::size_t>(head.size(), 8)));
                                    return head.size() < 8;
                                }) ||
                head != "\x89PNG\r\n\x1a\n")
                break;
            std::error_code error;
            if (!fs::remove(old, error) && error)
                return fail(nameOf(old),
                            "a page of the earlier text could not be removed: " + error.message());
        }
        out_ << printable(input) << " -> " << printable(folder) << " (" << pages.size()
             << " screen(s) of " << size.width << " x " << size.height << ", "
             << displayNameOf(model) << ")\n";
        return true;
    }

public:
    // --group without --split: every input one variable of one group file.
    bool group() {
        std::vector<ExportLines> texts;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < o_.inputs.size(); ++i) {
            const std::string& input = o_.inputs[i];
            texts.emplace_back();
            if (!readText(input, texts.back()))
                return false;
            names.push_back(o_.names.empty() ? defaultName(input) : o_.names[i]);
            for (std::size_t k = 0; k < i; ++k)
                if (calcLowercase(names[k]) == calcLowercase(names[i]))
                    return fail(input, "gives the variable name \"" + shown(names[i]) + "\", as " +
                                           o_.inputs[k] + " does; name them with one -n per input");
        }
        const std::string& target = *o_.group;
        if (!mayWrite(target))
            return false;
        std::vector<MemorySurface> surfaces;
        surfaces.reserve(texts.size());
        std::vector<GroupText> group;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            surfaces.emplace_back(texts[i].text());
            group.push_back({o_.folder, names[i], &surfaces.back()});
        }
        if (const WriteResult r = writeGroupFile(pathOf(target), group, model(), replacing()); !r)
            return fail(target, r.message);
        wrote(target);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            out_ << printable(o_.inputs[i]) << " -> " << printable(target) << " ("
                 << shown(o_.folder) << "\\" << shown(names[i]) << ")\n";
            warnAboutName(names[i]);
        }
        return true;
    }

private:
    // The variables of a calculator text or group file.
    std::optional<std::vector<TextVariable>> readCalculatorFile(const std::string& input) {
        // A group of many texts is large, but not this large.
        constexpr std::size_t kMaxFile = 64u << 20;
        std::string bytes;
        if (auto why = readRegularFile(pathOf(input), [&](std::string_view b) {
                bytes.append(b);
                return bytes.size() <= kMaxFile;
            })) {
            fail(input, why->reason);
            return std::nullopt;
        }
        if (bytes.size() > kMaxFile) {
            fail(input, "is too large to be a calculator text or group file");
            return std::nullopt;
        }
        ReadTextsResult r = readTextVariables(bytes, nameOf(pathOf(input).extension()));
        if (!r) {
            fail(input, r.message);
            return std::nullopt;
        }
        for (const TextVariable& v : r.variables)
            if (v.markedLines > 0)
                err_ << kProgram << ": " << printable(input) << ": " << shown(v.name) << ": "
                     << v.markedLines
                     << " line(s) had a command mark of the calculator's editor and became "
                        "plain lines\n";
        return std::move(r.variables);
    }

    std::string textOf(const std::vector<std::string>& lines) const {
        const std::string joined = joinLines(lines, "\r\n");
        return o_.utf8 ? encodeUtf8(decodeCalc(joined)) : joined;
    }

    bool writeText(const std::string& input, const std::string& target, const std::string& text,
                   const std::string& what) {
        if (target == "-") {
            out_ << text;
            out_.flush();
            if (!out_)
                return fail("standard output", "cannot be written");
            err_ << printable(input) << " -> standard output\n";
            return true;
        }
        if (!mayWrite(target))
            return false;
        if (auto error = replaceFile(pathOf(target), text, replacing()))
            return fail(target, *error);
        wrote(target);
        out_ << printable(input) << " -> " << printable(target) << " (" << what << ")\n";
        return true;
    }

    static std::string whatOf(const TextVariable& v) {
        return displayNameOf(v.model) + " " + shown(v.folder) + "\\" + shown(v.name);
    }

    // A variable's name as a file name, when it can be one as it stands.
    static std::optional<std::string> fileNameOf(const std::string& name) {
        const std::string shownName = encodeUtf8(decodeCalc(name));
        if (shownName.empty() || shownName.find_first_of("/\\:*?\"<>|.") != std::string::npos ||
            std::any_of(shownName.begin(), shownName.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            return std::nullopt;
        return shownName + ".txt";
    }

    bool toText(const std::string& input) {
        auto variables = readCalculatorFile(input);
        if (!variables) {
            joinFailed_ = o_.join; // the join writes nothing then
            return false;
        }
        if (o_.join) {
            for (TextVariable& v : *variables)
                toJoin_.push_back(std::move(v));
            return true;
        }
        if (variables->size() == 1)
            return writeText(input, o_.output.value_or(defaultOutput(o_, input)),
                             textOf(variables->front().lines), whatOf(variables->front()));
        if (o_.output)
            return fail(input, "holds " + std::to_string(variables->size()) +
                                   " texts: leave out -o to write one file for each, or join "
                                   "the parts of a split text with --join");
        // Every name is checked before anything is written: all or none.
        for (const TextVariable& v : *variables)
            if (!fileNameOf(v.name))
                return fail(input, "the variable name \"" + shown(v.name) +
                                       "\" cannot be a file name; nothing was written");
        bool all = true;
        for (const TextVariable& v : *variables) {
            const std::string target =
                nameOf(pathOf(input).parent_path() / pathOf(*fileNameOf(v.name)));
            all = writeText(input, target, textOf(v.lines), whatOf(v)) && all;
        }
        return all;
    }

public:
    // --join: the parts read from every input, joined into one text.
    bool finish() {
        if (!o_.join)
            return true;
        const std::string& first = o_.inputs.front();
        if (joinFailed_ || toJoin_.empty())
            return false; // each input has said why; a join of the others would mislead
        // The parts in the order of their numbers: one stem, 1 to n, each once.
        std::vector<std::string> names;
        for (const TextVariable& v : toJoin_)
            names.push_back(v.name);
        const PartOrder order = orderOfParts(names);
        if (!order.problem.empty())
            return fail(first, "the texts read are not the parts of one split text: " +
                                   shown(order.problem) + "; nothing was written");
        std::vector<std::vector<std::string>> parts;
        for (const std::size_t index : order.order)
            parts.push_back(toJoin_[index].lines);
        const auto whole = joinParts(parts);
        if (!whole)
            return fail(first, "the texts read are not the parts of one split text, in order "
                               "(each part but the last ends with the split's mark #W#W); "
                               "nothing was written");
        if (endsAsSplitPart(parts.back()) && !lastPartIsLast(toJoin_[order.order.back()].name))
            return false;
        std::string stem = nameOf(pathOf(first).stem());
        while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9' && stem.size() > 1)
            stem.pop_back();
        const std::string target =
            o_.output.value_or(nameOf(pathOf(first).parent_path() / pathOf(stem + ".txt")));
        return writeText(first, target, textOf(*whole),
                         std::to_string(parts.size()) + " part(s) joined");
    }

private:
    // The last part read ends as a part that is not the last does. When the
    // part after it lies beside the inputs, it was left out: refused. When
    // none does, the text may end so itself: joined, with a warning.
    bool lastPartIsLast(const std::string& last) {
        std::string stem = last;
        while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9')
            stem.pop_back();
        const std::string number = last.substr(stem.size());
        if (number.empty() || number.size() > 6)
            return true;
        const std::string next = stem + std::to_string(std::stoul(number) + 1);
        for (const std::string& input : o_.inputs)
            for (const CalcModel model : allCalcModels()) {
                const fs::path beside =
                    fs::absolute(pathOf(input)).parent_path() /
                    pathOf(encodeUtf8(decodeCalc(next)) + textExtensionOf(model));
                std::error_code error;
                if (fs::is_regular_file(beside, error))
                    return fail(o_.inputs.front(), "the part after the last one read, " +
                                                       shown(next) + ", is beside the inputs (" +
                                                       printable(nameOf(beside)) +
                                                       "): join it too; nothing was written");
            }
        err_ << kProgram << ": warning: the last part read, " << shown(last)
             << ", ends with the split's mark #W#W as a part that is not the last does: if a "
                "part after it is missing, the joined text is cut short\n";
        return true;
    }

    const Options& o_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<FileId> inputs_;
    std::vector<FileId> written_;
    std::vector<TextVariable> toJoin_;
    bool joinFailed_ = false;
};

} // namespace

int runExportCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    try {
        o = parse(args);
    } catch (const UsageError& e) {
        err << kProgram << ": " << printable(e.message) << "\n"
            << "Try 'drova-export --help' for more information.\n";
        return 2;
    }
    if (o.help) {
        out << kUsage;
        return 0;
    }
    if (o.version) {
        out << kProgram << " " << kProgramVersion << "\n";
        return 0;
    }
    Run run(o, out, err);
    if (o.group && !o.split) {
        try {
            return run.group() ? 0 : 1;
        } catch (const std::exception& e) {
            err << kProgram << ": " << printable(*o.group) << ": " << printable(e.what()) << "\n";
            return 1;
        }
    }
    bool allWritten = true;
    for (const auto& input : o.inputs) {
        // The one boundary: whatever a file's work throws (a file system error,
        // memory) fails that file with its reason, and the others go on.
        try {
            allWritten = run.one(input) && allWritten;
        } catch (const std::exception& e) {
            err << kProgram << ": " << printable(input) << ": " << printable(e.what()) << "\n";
            allWritten = false;
        }
    }
    try {
        allWritten = run.finish() && allWritten;
    } catch (const std::exception& e) {
        err << kProgram << ": " << printable(e.what()) << "\n";
        allWritten = false;
    }
    return allWritten ? 0 : 1;
}

} // namespace drova
