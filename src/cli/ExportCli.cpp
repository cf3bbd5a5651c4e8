#include "ExportCli.h"

#include "../export/AtomicFile.h"
#include "../export/CalcModel.h"
#include "../export/TextVariableImage.h"
#include "../export/TextVariableReader.h"
#include "../export/Write92t.h"
#include "../mainwindow/MemorySurface.h"

#include <filesystem>
#include <fstream>
#include <iterator>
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

std::optional<std::string> readFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return "is a folder";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fs::exists(path, ec) ? "cannot be read" : "no such file";
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        return "cannot be read";
    return std::nullopt;
}

std::string defaultName(const std::string& input) {
    return fs::path(input).stem().string().substr(0, kVariableNameSize);
}

std::string defaultOutput(const Options& o, const std::string& input) {
    const std::string extension =
        o.toText ? ".txt" : textExtensionOf(o.model.value_or(CalcModel::TI92));
    return fs::path(input).replace_extension(extension).string();
}

bool exportOne(const Options& o, const std::string& input, std::ostream& out, std::ostream& err) {
    const std::string target = o.output.value_or(defaultOutput(o, input));
    const std::string name = o.name.value_or(defaultName(input));
    std::string bytes;
    if (auto why = readFile(input, bytes)) {
        err << kProgram << ": " << input << ": " << *why << "\n";
        return false;
    }
    std::error_code ec;
    if (!o.force && fs::exists(target, ec)) {
        err << kProgram << ": " << target << ": exists already (use --force to replace it)\n";
        return false;
    }
    const MemorySurface document(bytes);
    if (const WriteResult r = Write92t(target, name, document, o.model.value_or(CalcModel::TI92));
        !r) {
        err << kProgram << ": " << input << ": " << r.message << "\n";
        return false;
    }
    out << input << " -> " << target << " (" << name << ")\n";
    return true;
}

std::vector<unsigned char> textFileBytes(const std::vector<std::string>& lines) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            bytes.insert(bytes.end(), {'\r', '\n'});
        bytes.insert(bytes.end(), lines[i].begin(), lines[i].end());
    }
    return bytes;
}

bool toTextOne(const Options& o, const std::string& input, std::ostream& out, std::ostream& err) {
    const std::string target = o.output.value_or(defaultOutput(o, input));
    std::string bytes;
    if (auto why = readFile(input, bytes)) {
        err << kProgram << ": " << input << ": " << *why << "\n";
        return false;
    }
    const ReadTextResult r = readTextVariable(bytes, fs::path(input).extension().string());
    if (!r) {
        err << kProgram << ": " << input << ": " << r.message << "\n";
        return false;
    }
    std::error_code ec;
    if (!o.force && fs::exists(target, ec)) {
        err << kProgram << ": " << target << ": exists already (use --force to replace it)\n";
        return false;
    }
    if (auto error = replaceFileAtomically(target, textFileBytes(r.variable.lines))) {
        err << kProgram << ": " << target << ": " << *error << "\n";
        return false;
    }
    out << input << " -> " << target << " (" << displayNameOf(r.variable.model) << " "
        << r.variable.folder << "\\" << r.variable.name << ")\n";
    if (r.variable.markedLines > 0)
        err << kProgram << ": " << input << ": " << r.variable.markedLines
            << " line(s) had a command mark of the calculator's editor and became plain "
               "lines\n";
    return true;
}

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
    bool allWritten = true;
    for (const auto& input : o.inputs)
        allWritten = (o.toText ? toTextOne(o, input, out, err) : exportOne(o, input, out, err)) &&
                     allWritten;
    return allWritten ? 0 : 1;
}

} // namespace drova
