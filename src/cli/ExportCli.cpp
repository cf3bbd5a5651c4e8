#include "cli/ExportCli.h"

#include "core/export/CalcModel.h"
#include "core/export/ExportLines.h"
#include "core/export/InputFile.h"
#include "core/export/ReplaceFile.h"
#include "core/export/TextVariableImage.h"
#include "core/export/TextVariableReader.h"
#include "core/export/Write92t.h"
#include "core/mainwindow/LineBreaks.h"
#include "core/mainwindow/MemorySurface.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>

namespace drova {

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "drova-export";
constexpr const char* kVersion = "1.0.0";

constexpr const char* kUsage =
    "Usage: drova-export [--model MODEL] [-n NAME] [-o OUT] [--force] INPUT...\n"
    "       drova-export --to-text [-o OUT] [--force] FILE...\n"
    "Writes each text file INPUT as a calculator text variable file, or with\n"
    "--to-text each calculator text file FILE back as a text file.\n"
    "\n"
    "  -m, --model MODEL calculator: 92 (TI-92, .92t, the default), 89 (TI-89,\n"
    "                    .89t), 92p (TI-92 Plus, .9xt) or v200 (Voyage 200, .v2t)\n"
    "  -n, --name NAME   variable name on the calculator (at most 8 characters;\n"
    "                    default: the input's file name without its extension)\n"
    "  -o, --output OUT  file to write (one input only; default: the input with\n"
    "                    its extension replaced by the model's, or by .txt)\n"
    "  -t, --to-text     read calculator text files (.92t, .89t, .9xt, .v2t) and\n"
    "                    write their text with CR LF line breaks\n"
    "  -f, --force       replace an output file that exists\n"
    "  -h, --help        show this help\n"
    "      --version     show the version\n"
    "\n"
    "Lines lose their leading and trailing blanks, as on export from the editor.\n"
    "Exit status: 0 all files written, 1 a file failed, 2 bad usage.\n";

struct Options {
    std::optional<std::string> name;
    std::optional<std::string> output;
    std::optional<CalcModel> model;
    bool toText = false;
    bool force = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> inputs;
};

struct UsageError {
    std::string message;
};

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
            o.name = value();
        else if (a == "-o" || a == "--output")
            o.output = value();
        else if (a == "-m" || a == "--model") {
            const std::string m = value();
            o.model = modelFromOptionName(m);
            if (!o.model)
                throw UsageError{"unknown model \"" + m + "\" (use 92, 89, 92p or v200)"};
        } else if (a == "-t" || a == "--to-text")
            o.toText = true;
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
    if (o.output && o.inputs.size() > 1)
        throw UsageError{"-o takes one input file only"};
    if (o.toText && (o.name || o.model))
        throw UsageError{"--to-text takes no variable name or model: the file has them"};
    if (o.name && o.name->size() > kVariableNameSize)
        throw UsageError{"the variable name \"" + *o.name + "\" is longer than 8 characters"};
    return o;
}

std::string defaultName(const std::string& input) {
    return fs::path(input).stem().string().substr(0, kVariableNameSize);
}

std::string defaultOutput(const Options& o, const std::string& input) {
    const std::string extension =
        o.toText ? ".txt" : textExtensionOf(o.model.value_or(CalcModel::TI92));
    return fs::path(input).replace_extension(extension).string();
}

// One run over the inputs: no output may be one of the inputs, or a file that
// another input of the same run has written, whatever names lead to it.
class Run {
public:
    Run(const Options& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err) {
        for (const auto& input : o.inputs)
            if (const auto id = fileIdOf(input))
                inputs_.push_back(*id);
    }

    bool one(const std::string& input) { return o_.toText ? toText(input) : toCalculator(input); }

private:
    bool fail(const std::string& file, const std::string& why) {
        err_ << kProgram << ": " << file << ": " << why << "\n";
        return false;
    }

    bool mayWrite(const std::string& target) {
        const auto id = fileIdOf(target);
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
        if (const auto id = fileIdOf(target))
            written_.push_back(*id);
    }

    bool toCalculator(const std::string& input) {
        const std::string target = o_.output.value_or(defaultOutput(o_, input));
        const std::string name = o_.name.value_or(defaultName(input));
        ExportLines lines;
        if (auto why = readRegularFile(input, [&](std::string_view b) { return lines.add(b); }))
            return fail(input, *why);
        if (lines.tooLarge())
            return fail(input, "the text is too large for the calculator: its data exceeds " +
                                   std::to_string(kMaxTextDataSize) +
                                   " bytes, the limit of a text variable; reading stopped there");
        lines.finish();
        if (!mayWrite(target))
            return false;
        const MemorySurface document(lines.text());
        if (const WriteResult r =
                Write92t(target, name, document, o_.model.value_or(CalcModel::TI92));
            !r)
            return fail(input, r.message);
        wrote(target);
        out_ << input << " -> " << target << " (" << printable(name) << ")\n";
        return true;
    }

    bool toText(const std::string& input) {
        const std::string target = o_.output.value_or(defaultOutput(o_, input));
        // A calculator file holds at most 16-bit lengths; more is not one.
        constexpr std::size_t kMaxFile = 0x10000 + kTextFileOverhead;
        std::string bytes;
        if (auto why = readRegularFile(input, [&](std::string_view b) {
                bytes.append(b);
                return bytes.size() <= kMaxFile;
            }))
            return fail(input, *why);
        if (bytes.size() > kMaxFile)
            return fail(input, "is too large to be a calculator text file");
        const ReadTextResult r = readTextVariable(bytes, fs::path(input).extension().string());
        if (!r)
            return fail(input, r.message);
        if (!mayWrite(target))
            return false;
        if (auto error = replaceFile(target, joinLines(r.variable.lines, "\r\n")))
            return fail(target, *error);
        wrote(target);
        out_ << input << " -> " << target << " (" << displayNameOf(r.variable.model) << " "
             << printable(r.variable.folder) << "\\" << printable(r.variable.name) << ")\n";
        if (r.variable.markedLines > 0)
            err_ << kProgram << ": " << input << ": " << r.variable.markedLines
                 << " line(s) had a command mark of the calculator's editor and became plain "
                    "lines\n";
        return true;
    }

    const Options& o_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<FileId> inputs_;
    std::vector<FileId> written_;
};

} // namespace

int runExportCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    try {
        o = parse(args);
    } catch (const UsageError& e) {
        err << kProgram << ": " << e.message << "\n"
            << "Try 'drova-export --help' for more information.\n";
        return 2;
    }
    if (o.help) {
        out << kUsage;
        return 0;
    }
    if (o.version) {
        out << kProgram << " " << kVersion << "\n";
        return 0;
    }
    Run run(o, out, err);
    bool allWritten = true;
    for (const auto& input : o.inputs)
        allWritten = run.one(input) && allWritten;
    return allWritten ? 0 : 1;
}

} // namespace drova
