#include "cli/CliOptions.h"

#include "core/calculator/CalcNames.h"
#include "core/charset/CalcCharset.h"
#include "core/files/InputFile.h"
#include "core/messages/Translation.h"
#ifdef DROVA_HAVE_BOOKS
#include "core/book/PlainTextBook.h"
#endif
#ifdef DROVA_HAVE_LINK
#include "link/SendText.h"
#endif

namespace drova::cli {

std::string usage() {
    // Four blocks, each translated whole; the options keep their names.
    return std::string(translate(
               "Usage: drova-export [--model MODEL] [-n NAME] [-o OUT] [--split] [--utf8] "
               "[--force] INPUT...\n"
               "       drova-export --group OUT [--model MODEL] [-n NAME]... [--folder F] "
               "[--split] INPUT...\n"
               "       drova-export --to-text [-o OUT] [--join] [--utf8] [--force] FILE...\n"
               "       drova-export --screens DIR [--model MODEL] [--utf8] [--force] INPUT\n"
               "       drova-export --check [--utf8] INPUT...\n"
               "       drova-export --send [--cable CABLE[:PORT]] [--model MODEL] [-n NAME] "
               "[--split] INPUT\n"
               "       drova-export --import BOOK [-o OUT.txt] [--encoding E] [--report] [VERB "
               "OPTIONS]\n")) +
           translate("Writes each text file INPUT as a calculator text variable file, or with\n"
                     "--group all of them as one group file, or with --to-text each calculator\n"
                     "text or group file FILE back as text, or with --screens the calculator's\n"
                     "screens of INPUT as pictures.\n"
                     "A verb may come first, for its option: export, check, send, to-text, join\n"
                     "(--to-text --join), screens DIR, group OUT, import BOOK (drova-export check\n"
                     "story.txt).\n") +
           "\n" +
           translate(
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
               "  -i, --import BOOK read an e-book (.epub), a web page (.html, .htm, .xhtml),\n"
               "                    Markdown (.md) or a plain-text book (any other name) and\n"
               "                    write it as a calculator text: chapters, emphasis and\n"
               "                    accents kept, characters the calculator lacks replaced;\n"
               "                    alone, into OUT.txt (default: BOOK's name with .txt);\n"
               "                    with --split, --group, --send, --check, --screens,\n"
               "                    --model or -n, straight to that verb\n"
               "      --encoding E  a plain-text book's encoding: utf-8, windows-1252 or\n"
               "                    latin-1 (default: guessed)\n"
               "      --report      with --import: list every character written otherwise\n"
               "      --strong-inverse with --import: strong text inverse, not underlined\n"
               "  -f, --force       replace an output file that exists\n"
               "  -h, --help        show this help\n"
               "      --version     show the version\n") +
           "\n" +
           translate(
               "Lines lose their leading and trailing spaces and tabs, as on export from the\n"
               "editor; every calculator symbol stays.\n"
               "The name is given in UTF-8 and written in the calculator's characters; a\n"
               "name the calculator would change or refuse is warned about.\n"
               "Exit status: 0 all files written (or, with --check, no problem), 1 a file\n"
               "failed (or a problem was found), 2 bad usage.\n");
}

namespace {

// The -n name as the command line gives it (UTF-8), in calculator bytes;
// its length is counted in characters.
std::string calcName(const std::string& given) {
    const auto text = decodeUtf8(given);
    if (!text)
        throw UsageError{
            formatMessage(translate("the variable name \"%1\" is not UTF-8"), {printable(given)})};
    const CalcEncoding name = encodeCalc(*text);
    if (name.firstBad)
        throw UsageError{formatMessage(
            translate("the variable name \"%1\" has \"%2\" (%3), which is not a calculator "
                      "character"),
            {printable(given), printable(encodeUtf8(text->substr(*name.firstBad, 1))),
             codePointName((*text)[*name.firstBad])})};
    if (text->size() > kVariableNameSize)
        throw UsageError{formatMessage(
            translate("the variable name \"%1\" is longer than 8 characters"), {printable(given)})};
    return name.bytes;
}

// A verb named first, as the options it stands for.
std::vector<std::string> withVerbAsOptions(const std::vector<std::string>& args) {
    if (args.empty())
        return args;
    const std::string& verb = args.front();
    std::vector<std::string> words;
    if (verb == "export")
        ;
    else if (verb == "check" || verb == "send" || verb == "to-text")
        words = {"--" + verb};
    else if (verb == "join")
        words = {"--to-text", "--join"};
    else if ((verb == "screens" || verb == "group" || verb == "import") && args.size() > 1)
        words = {"--" + verb, args[1]};
    else
        return args;
    const bool takesValue = verb == "screens" || verb == "group" || verb == "import";
    words.insert(words.end(), args.begin() + (takesValue ? 2 : 1), args.end());
    return words;
}

} // namespace

Options parse(const std::vector<std::string>& given) {
    const std::vector<std::string> args = withVerbAsOptions(given);
    Options o;
    bool onlyInputs = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= args.size())
                throw UsageError{formatMessage(translate("option %1 needs a value"), {a})};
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
                throw UsageError{formatMessage(
                    translate("unknown model \"%1\" (use 92, 89, 92p or v200)"), {m})};
        } else if (a == "-s" || a == "--screens")
            o.screens = value();
        else if (a == "-t" || a == "--to-text")
            o.toText = true;
        else if (a == "-c" || a == "--check")
            o.check = true;
        else if (a == "-i" || a == "--import") {
            o.importBook = value();
            o.inputs.push_back(*o.importBook);
        } else if (a == "--encoding")
            o.encoding = value();
        else if (a == "--report")
            o.report = true;
        else if (a == "--strong-inverse")
            o.strongInverse = true;
        else if (a == "-f" || a == "--force")
            o.force = true;
        else if (a == "-h" || a == "--help")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else
            throw UsageError{formatMessage(translate("unknown option %1"), {a})};
    }
    if (o.help || o.version)
        return o;
    if (o.inputs.empty())
        throw UsageError{translate("no input file given")};
    const bool named = !o.names.empty();
    if ((o.encoding || o.report || o.strongInverse) && !o.importBook)
        throw UsageError{translate("--encoding, --report and --strong-inverse go with --import")};
    if (o.importBook && o.inputs.size() > 1)
        throw UsageError{translate("--import takes the book as its one input")};
    if (o.importBook && (o.toText || o.utf8))
        throw UsageError{
            translate("--import reads a book: no --to-text or --utf8 (a plain-text book's "
                      "encoding is guessed, or given with --encoding)")};
#ifdef DROVA_HAVE_BOOKS
    if (o.encoding && !bookEncodingNamed(*o.encoding))
        throw UsageError{
            formatMessage(translate("unknown encoding \"%1\" (use utf-8, windows-1252 or latin-1)"),
                          {printable(*o.encoding)})};
#else
    if (o.importBook)
        throw UsageError{translate("this drova-export was built without the book readers: --import "
                                   "works in the Linux build")};
#endif
    if (o.output && o.inputs.size() > 1 && !o.join)
        throw UsageError{translate("-o takes one input file only")};
    if (o.send && (o.toText || o.screens || o.check || o.group || o.output))
        throw UsageError{
            translate("--send goes to the calculator: no --to-text, --screens, --check, "
                      "--group or -o")};
    if (o.send && o.inputs.size() > 1)
        throw UsageError{translate("--send takes one input file")};
    if (o.join && !o.toText)
        throw UsageError{translate("--join goes with --to-text")};
    if ((o.split || o.group) && (o.toText || o.screens || o.check))
        throw UsageError{
            translate("--split and --group write calculator files: no --to-text, --screens "
                      "or --check")};
    if (o.group && o.output)
        throw UsageError{translate("--group names the file to write: no -o")};
    if (o.group && o.split && o.inputs.size() > 1)
        throw UsageError{translate("--split with --group takes one input file only")};
    if (o.names.size() > 1 && !(o.group && !o.split))
        throw UsageError{translate("one -n per input goes with --group only")};
    if (o.group && !o.split && named && o.names.size() != o.inputs.size())
        throw UsageError{translate("--group takes one -n per input, or none")};
    if (o.toText && (named || o.model))
        throw UsageError{translate("--to-text takes no variable name or model: the file has them")};
    if (o.screens && (o.toText || named || o.output))
        throw UsageError{translate("--screens takes no --to-text, variable name or output file")};
    if (o.check && (o.toText || o.screens || named || o.output || o.model || o.force))
        throw UsageError{translate("--check takes only --utf8 and the input files")};
    if (o.screens && o.inputs.size() > 1)
        throw UsageError{translate("--screens takes one input file only")};
    if (o.group && *o.group == "-")
        throw UsageError{translate("--group writes a file: give its name (\"-\" is standard output "
                                   "only for -o)")};
    if (o.screens && *o.screens == "-")
        throw UsageError{translate("--screens writes a folder of pictures: give its name (\"-\" is "
                                   "standard output only for -o)")};
#ifdef DROVA_HAVE_LINK
    if (!o.cable.empty() && !cableFromText(o.cable))
        throw UsageError{formatMessage(
            translate("--cable \"%1\" is no cable this program knows, or its port is not 1, 2, 3 "
                      "or 4 (silverlink, usb, graylink, blacklink, parallel, vti or tie; see "
                      "--help)"),
            {printable(o.cable)})};
#endif
    // A name the calculator refuses is refused here, as the editor's name
    // dialog refuses it; one it would only lower is kept, with a warning.
    for (std::string& name : o.names) {
        name = calcName(name);
        if (const NameCheck check = checkCalcName(name); !check.accepted())
            throw UsageError{
                formatMessage(translate("the variable name \"%1\": %2"),
                              {printable(encodeUtf8(decodeCalc(name))), check.message})};
    }
    o.folder = calcName(o.folder);
    if (const NameCheck check = checkCalcName(o.folder); !check.accepted())
        throw UsageError{
            formatMessage(translate("the folder name \"%1\": %2"),
                          {printable(encodeUtf8(decodeCalc(o.folder))), check.message})};
    return o;
}

} // namespace drova::cli
