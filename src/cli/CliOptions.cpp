/*
 * Turns the words of the command line into an Options value, or throws UsageError with a sentence
 * for the user. A first word that names a verb is settled before CLI11 runs, since it decides
 * which subcommand is enabled and how the rules are declared. Grammar binds most options straight
 * to fields of Options; parse then converts the strings that remain, checks counts and ranges, and
 * last turns the names into calculator bytes. One table of rules serves twice: CLI11 refuses lines
 * by it, and brokenRule walks it for the message and for what CLI11 could not be told.
 */
#include "cli/CliOptions.h"

#include <CLI/CLI.hpp>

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

#include <algorithm>
#include <map>
#include <memory>

namespace drova::cli {

// Written by hand, not drawn from the declarations in Grammar: a new option, verb or default has
// to be added here as well. Each block is looked up for translation on its own, and the plain
// newlines between them stay outside the translated text.
std::string usage() {
    // Seven blocks, each translated whole; the options keep their names.
    return std::string(translate(
               "Usage: drova-export [--model MODEL] [-n NAME] [-o OUT] [--split] [--utf8] "
               "[--force] INPUT...\n"
               "       drova-export --group OUT [--model MODEL] [-n NAME]... [--folder F] "
               "[--split] INPUT...\n"
               "       drova-export --to-text [-o OUT] [--join] [--utf8] [--force] FILE...\n"
               "       drova-export --screens DIR [--model MODEL] [--utf8] [--force] INPUT\n"
               "       drova-export --check [--utf8] INPUT...\n"
               "       drova-export --send [--cable CABLE[:PORT]] [--model MODEL] [-n NAME] "
               "[--folder F] [--split] [--force] INPUT\n"
               "       drova-export --import BOOK [-o OUT.txt] [--encoding E] [--report] [VERB "
               "OPTIONS]\n"
               "       drova-export picture [-n NAME] [-m MODEL] [-o OUT] [--width W | --height H] "
               "[--threshold [LEVEL]] [--invert] IMAGE...\n"
               "       drova-export to-image [-o OUT.png] PICTURE...\n")) +
           translate("Writes each text file INPUT as a calculator text variable file, or with\n"
                     "--group all of them as one group file, or with --to-text each calculator\n"
                     "text or group file FILE back as text, or with --screens the calculator's\n"
                     "screens of INPUT as pictures.\n"
                     "A verb may come first, for its option: export, check, send, to-text, join\n"
                     "(--to-text --join), screens DIR, group OUT, import BOOK, picture, to-image\n"
                     "(drova-export check story.txt).\n") +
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
               "      --folder F    the calculator folder of the group's variables, or of\n"
               "                    the text --send sends (main)\n"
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
               "                    write it as a calculator text: chapters, emphasis,\n"
               "                    accents and pictures kept, characters the calculator\n"
               "                    lacks replaced; alone, into OUT.txt (default: BOOK's\n"
               "                    name with .txt), the pictures' images beside it;\n"
               "                    with --split, --group, --send, --check, --screens,\n"
               "                    --model or -n, straight to that verb\n"
               "      --encoding E  a plain-text book's encoding: utf-8, windows-1252 or\n"
               "                    latin-1 (default: guessed)\n"
               "      --report      with --import: list every character written otherwise\n"
               "      --strong-inverse with --import: strong text inverse, not underlined\n"
               "      --joined-paragraphs with --import: no empty line between paragraphs\n"
               "      --picture     make each IMAGE (PNG, JPEG, GIF, BMP) a calculator picture\n"
               "                    (.92i, .89i, .9xi, .v2i), fitted inside the model's\n"
               "                    screen, its shape kept, dithered (the verb picture)\n"
               "      --width W, --height H  with picture: that size instead, the other\n"
               "                    side from the image's shape\n"
               "      --threshold [LEVEL]  with picture: dark below LEVEL (0-255, 128), for\n"
               "                    line art, instead of dithering\n"
               "      --invert      with picture: dark for light\n"
               "      --to-image    write each calculator picture file back as a PNG (the\n"
               "                    verb to-image)\n"
               "  -f, --force       replace an output file that exists; with --send, a\n"
               "                    variable of the same name on the calculator\n"
               "  -h, --help        show this help\n"
               "      --version     show the version\n") +
           "\n" +
           translate("The calculator's side, through --cable and --model:\n"
                     "  list              what the calculator holds, a line a variable:\n"
                     "                    folder\\name TYPE SIZE\n"
                     "  receive NAME...   the variables back (folder\\name, or name in main): a\n"
                     "                    text as --to-text writes it, a picture as a PNG,\n"
                     "                    anything else as its calculator file; -o names the\n"
                     "                    file, or the folder for several\n"
                     "  screenshot OUT    the calculator's screen as a PNG; --scale N draws each\n"
                     "                    pixel N pixels across (1 to 8)\n") +
           "\n" +
           translate("For file managers:\n"
                     "  thumbnail FILE OUT [--size N]  the first screen of a calculator text or\n"
                     "                    group FILE as the calculator shows it, a PNG fitted in\n"
                     "                    N pixels (1 to 256, 128)\n") +
           "\n" +
           translate(
               "Lines lose their leading and trailing spaces and tabs, as on export from the\n"
               "editor; every calculator symbol stays.\n"
               "The name is given in UTF-8 and written in the calculator's characters; a\n"
               "name the calculator would change or refuse is warned about.\n"
               "Exit status: 0 all files written (or, with --check, no problem), 1 a file\n"
               "failed (or a problem was found), 2 bad usage.\n") +
           "\n" +
           translate("Examples:\n"
                     "  drova-export story.txt  story.92t, the variable \"story\"\n"
                     "  drova-export -m 89 --split book.txt  book1.89t, book2.89t...\n"
                     "  drova-export check story.txt  the problems, as a compiler lists them\n"
                     "  drova-export import book.epub -m 92p  a book as a TI-92 Plus text\n"
                     "  drova-export send --cable silverlink story.txt  to the calculator\n"
                     "  drova-export receive notes -o notes.txt  a text back from it\n");
}

namespace {

// The -n name as the command line gives it (UTF-8), in calculator bytes;
// its length is counted in characters.
std::string calcName(const std::string& given) {
    // Each test needs the one before it: there are characters to look at only once the UTF-8 is
    // decoded, and the length is worth telling only when each of them has a calculator character.
    // The result is in calculator bytes, so it must not be passed through here a second time.
    const auto text = decodeUtf8(given);
    if (!text)
        throw UsageError{
            formatMessage(translate("the variable name \"%1\" is not UTF-8"), {printable(given)})};
    // firstBad indexes the decoded characters, not the bytes of given, so the message can quote
    // that one character and its code point.
    const CalcEncoding name = encodeCalc(*text);
    if (name.firstBad)
        throw UsageError{formatMessage(
            translate("the variable name \"%1\" has \"%2\" (%3), which is not a calculator "
                      "character"),
            {printable(given), printable(encodeUtf8(text->substr(*name.firstBad, 1))),
             codePointName((*text)[*name.firstBad])})};
    // Counts text, not given: a name of eight letters like é is sixteen bytes in UTF-8 and still
    // fits.
    if (text->size() > kVariableNameSize)
        throw UsageError{formatMessage(
            translate("the variable name \"%1\" is longer than 8 characters"), {printable(given)})};
    return name.bytes;
}

// --help is today's text, translated, for the program and every verb.
class UsageFormatter : public CLI::Formatter {
public:
    std::string make_help(const CLI::App*, std::string, CLI::AppFormatMode) const override {
        return usage();
    }
};

// The verbs, each as a subcommand and as the option it also is (given
// anywhere): the options a verb named first stands for.
struct Verb {
    const char* name;
    const char* value; // the verb's own value, as its option takes it; none: a flag
    // Grammar::given counts these as on the line when the verb is used. A verb with a value needs
    // that value's option first here, since refuse names the front one when the value is missing.
    std::vector<const char*> options;
};
const std::vector<Verb>& verbs() {
    // Built once and handed out by reference: verbNamed returns pointers into this vector, and
    // declareVerbs finds the chosen verb by comparing addresses, so a copy would break the match.
    // A new verb takes a row here and a branch in declareVerbs for its flag or, if it has a value,
    // a case in parse.
    static const std::vector<Verb> all = {
        {"export", nullptr, {}},
        {"check", nullptr, {"--check"}},
        {"send", nullptr, {"--send"}},
        {"to-text", nullptr, {"--to-text"}},
        {"join", nullptr, {"--to-text", "--join"}},
        {"screens", "DIR", {"--screens"}},
        {"group", "OUT", {"--group"}},
        {"import", "BOOK", {"--import"}},
        {"picture", nullptr, {"--picture"}},
        {"to-image", nullptr, {"--to-image"}},
        {"list", nullptr, {"--list"}},
        {"receive", nullptr, {"--receive"}},
        {"screenshot", "OUT", {"--screenshot"}},
        {"thumbnail", nullptr, {"--thumbnail"}},
    };
    return all;
}

// What options may not go together, and what one needs: CLI11 refuses a
// line that breaks one (excludes, needs), and the first broken rule here
// says why, in the user's words. "INPUT" is the input files.
struct Rule {
    std::vector<const char*> any; // the rule holds when one of these is given
    // One of these given beside one of any breaks the rule. Names within any are not compared with
    // each other, so --split and --group may stand together.
    std::vector<const char*> excludes;
    std::vector<const char*> needs; // one of them
    // Kept untranslated, as the table is built only once; the code that throws it translates it
    // then.
    const char* message;
};
const std::vector<Rule>& rules() {
    // Order matters when a line breaks several rules, as brokenRule answers with the first.
    // --split --check -o x story.txt breaks both the rule of --split and that of --check; the one
    // of --split stands higher, so its message is shown. Names are written as Grammar declares
    // them, because declare and given look them up there.
    static const std::vector<Rule> all = {
        {{"--encoding", "--report", "--strong-inverse"},
         {},
         {"--import"},
         translatableText("--encoding, --report and --strong-inverse go with --import")},
        {{"--joined-paragraphs"},
         {},
         {"--import"},
         translatableText("--joined-paragraphs goes with --import")},
        {{"--import"}, {"INPUT"}, {}, translatableText("--import takes the book as its one input")},
        {{"--import"},
         {"--to-text", "--utf8"},
         {},
         translatableText("--import reads a book: no --to-text or --utf8 (a plain-text book's "
                          "encoding is guessed, or given with --encoding)")},
        {{"--send"},
         {"--to-text", "--screens", "--check", "--group", "--output"},
         {},
         translatableText("--send goes to the calculator: no --to-text, --screens, --check, "
                          "--group or -o")},
        {{"--join"}, {}, {"--to-text"}, translatableText("--join goes with --to-text")},
        {{"--split", "--group"},
         {"--to-text", "--screens", "--check"},
         {},
         translatableText("--split and --group write calculator files: no --to-text, --screens "
                          "or --check")},
        {{"--group"}, {"--output"}, {}, translatableText("--group names the file to write: no -o")},
        {{"--to-text"},
         {"--name", "--model"},
         {},
         translatableText("--to-text takes no variable name or model: the file has them")},
        {{"--screens"},
         {"--to-text", "--name", "--output"},
         {},
         translatableText("--screens takes no --to-text, variable name or output file")},
        {{"--check"},
         {"--to-text", "--screens", "--name", "--output", "--model", "--force"},
         {},
         translatableText("--check takes only --utf8 and the input files")},
        {{"--picture"},
         {"--to-text", "--screens", "--check", "--group", "--send", "--split", "--import",
          "--to-image", "--utf8"},
         {},
         translatableText("picture makes picture files of images: no other verb, --split or "
                          "--utf8")},
        {{"--width", "--height", "--threshold", "--invert"},
         {},
         {"--picture"},
         translatableText("--width, --height, --threshold and --invert go with picture")},
        {{"--width"}, {"--height"}, {}, translatableText("give --width or --height, not both")},
        {{"--list"},
         {"INPUT", "--to-text", "--screens", "--check", "--group", "--send", "--split", "--import",
          "--picture", "--to-image", "--name", "--output", "--utf8", "--receive", "--screenshot",
          "--force"},
         {},
         translatableText("list takes only --cable and -m")},
        {{"--receive"},
         {"--to-text", "--screens", "--check", "--group", "--send", "--split", "--import",
          "--picture", "--to-image", "--name", "--utf8", "--screenshot"},
         {},
         translatableText("receive takes the variables' names, --cable, -m, -o and --force")},
        {{"--screenshot"},
         {"INPUT", "--to-text", "--screens", "--check", "--group", "--send", "--split", "--import",
          "--picture", "--to-image", "--name", "--output", "--utf8"},
         {},
         translatableText("screenshot takes only --cable, -m, --scale and --force")},
        {{"--scale"}, {}, {"--screenshot"}, translatableText("--scale goes with screenshot")},
        {{"--thumbnail"},
         {"--to-text", "--screens", "--check", "--group", "--send", "--split", "--import",
          "--picture", "--to-image", "--name", "--output", "--utf8", "--model", "--list",
          "--receive", "--screenshot", "--force"},
         {"INPUT"},
         translatableText("thumbnail takes the file, the picture to write and --size")},
        {{"--size"}, {}, {"--thumbnail"}, translatableText("--size goes with thumbnail")},
        {{"--to-image"},
         {"--to-text", "--screens", "--check", "--group", "--send", "--split", "--import", "--name",
          "--model", "--utf8"},
         {},
         translatableText("--to-image takes only picture files, -o and --force")},
    };
    return all;
}

// The pointer leads into the table of verbs() and is null for a word that names no verb. Matching
// is exact, so Check or check.txt is a file.
const Verb* verbNamed(const std::string& word) {
    for (const Verb& v : verbs())
        if (word == v.name)
            return &v;
    return nullptr;
}

// The verb a line names first; a verb with a value is one only when the
// value follows (else the word is a file's name).
const Verb* verbFirst(const std::vector<std::string>& args) {
    if (args.empty())
        return nullptr;
    // screens alone is therefore a file named screens, while screens out story.txt is the verb
    // with out as its DIR. A verb without a value is one even when it stands alone, and a missing
    // input is left to checkCounts.
    const Verb* verb = verbNamed(args.front());
    return verb && verb->value && args.size() < 2 ? nullptr : verb;
}

// The command line's grammar: every option on the program (so that each
// may come anywhere, also after a verb), each verb a subcommand that falls
// through to them.
class Grammar {
public:
    // The order counts: the defaults set on the program reach only options declared after them,
    // and declare looks up the options and the verb's subcommand, so both must exist before the
    // rules are gone through.
    Grammar(Options& o, const Verb* verb) : verb_(verb) {
        app_.formatter(std::make_shared<UsageFormatter>());
        // Without a name this takes CLI11's own help flag away, leaving -h and --help free to be
        // declared as plain flags; parse then decides when help is answered.
        app_.set_help_flag();
        app_.allow_extras(); // an unknown option is said as ours, below
        // "/x" is a path, never an option, on Windows too.
        app_.allow_windows_style_options(false);
        app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        declareCommon(o);
        declareVerbs(o);
        for (const Rule& rule : rules())
            declare(rule);
    }

    // Parses the words in order; the exceptions are CLI11's.
    void parse(const std::vector<std::string>& args) {
        // CLI11 takes a vector of words from its back, so the first word has to stand last.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app_.parse(reversed);
    }

    // Whether an option, or a verb that stands for it, was given.
    bool given(const std::string& option) const {
        // For check story.txt, asking for --check is answered yes here although the option itself
        // was not typed, so the rules can speak of options alone and still cover the verbs.
        if (verb_ &&
            std::find(verb_->options.begin(), verb_->options.end(), option) != verb_->options.end())
            return true;
        const CLI::Option* opt = app_.get_option_no_throw(option);
        return opt && opt->count() > 0;
    }
    // Looks through what CLI11 left over because of allow_extras. A lone - is not taken for an
    // option, and words without a leading dash are passed over.
    std::optional<std::string> unknownOption() const {
        for (const std::string& word : app_.remaining())
            if (word.size() > 1 && word[0] == '-')
                return word;
        return std::nullopt;
    }
    // The spelling of `option` last given, as the user typed it.
    std::string typed(const std::string& option, const std::vector<std::string>& args) const {
        // CLI11 reports the long name; for a line that ends in -m this turns --model back into -m.
        // The search runs from the end, so the last use counts, and option itself is the answer
        // when no whole word matches.
        const CLI::Option* opt = app_.get_option_no_throw(option);
        for (auto word = args.rbegin(); opt && word != args.rend(); ++word)
            if (opt->check_name(*word))
                return *word;
        return option;
    }
    const Rule* brokenRule() const {
        for (const Rule& rule : rules()) {
            const auto any = [&](const std::vector<const char*>& names) {
                return std::any_of(names.begin(), names.end(),
                                   [&](const char* n) { return given(n); });
            };
            // For check -o x story.txt, the verb gives --check and the line gives --output, so the
            // rule of --check is the answer. An empty needs asks for nothing. The pointer leads
            // into the static table and stays valid.
            if (any(rule.any) && (any(rule.excludes) || (!rule.needs.empty() && !any(rule.needs))))
                return &rule;
        }
        return nullptr;
    }

private:
    void declareCommon(Options& o) {
        // The names go into a vector, and without allow_extra_args(false) one -n would also take
        // the words after its name: in -n a one.txt, one.txt must stay an input. TakeAll keeps a
        // name for each -n, which --group needs when it gets one per input.
        app_.add_option("-n,--name", o.names)
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        app_.add_option("-m,--model", model_);
        app_.add_option("-o,--output", o.output);
        app_.add_flag("-p,--split", o.split);
        app_.add_flag("-u,--utf8", o.utf8);
        app_.add_flag("-f,--force", o.force);
        // An ordinary flag, so the rest of the line is still parsed and an unknown option beside
        // it is reported.
        app_.add_flag("-h,--help", o.help);
        app_.add_flag("--version", o.version);
        app_.add_option("INPUT", o.inputs);
    }
    void declareVerbs(Options& o) {
        app_.add_option("-g,--group", o.group.file);
        app_.add_option("--folder", o.group.folder);
        app_.add_flag("-t,--to-text", o.toText.on);
        app_.add_flag("-j,--join", o.toText.join);
        app_.add_option("-s,--screens", o.screens.folder);
        app_.add_flag("--send", o.send.on);
        app_.add_option("--cable", o.send.cable);
        app_.add_flag("-c,--check", o.check.on);
        app_.add_option("-i,--import", o.book.file);
        app_.add_option("--encoding", o.book.encoding);
        app_.add_flag("--report", o.book.report);
        app_.add_flag("--strong-inverse", o.book.strongInverse);
        app_.add_flag("--joined-paragraphs", o.book.joinedParagraphs);
        app_.add_flag("--picture", o.picture.on);
        app_.add_option("--width", o.picture.width);
        app_.add_option("--height", o.picture.height);
        // A level may follow; a word that is no number is the next input.
        app_.add_option("--threshold", threshold_)->expected(0, 1);
        app_.add_flag("--invert", o.picture.invert);
        app_.add_flag("--to-image", o.picture.toImage);
        app_.add_flag("--list", o.calculator.list);
        app_.add_flag("--receive", o.calculator.receive);
        app_.add_option("--screenshot", o.calculator.screenshot);
        app_.add_option("--scale", o.calculator.scale);
        app_.add_flag("--thumbnail", o.thumbnail.on);
        app_.add_option("--size", o.thumbnail.size);
        for (const Verb& verb : verbs()) {
            CLI::App* sub = app_.add_subcommand(verb.name);
            // Passes what the subcommand does not know to the program, so check --utf8 story.txt
            // fills the same o.utf8 and o.inputs as the line with --check.
            sub->fallthrough();
            if (&verb != verb_) {
                // Disabled, the word is an input like any other: export check reads a file named
                // check.
                sub->disabled(); // only the first word may be a verb
                continue;
            }
            verbApp_ = sub;
            // The value lands in verbValue_, whichever verb it is; parse carries it to the field
            // of the verb's option.
            if (verb.value)
                sub->add_option(verb.value, verbValue_)->required();
            // Using the verb leaves its option untouched in CLI11, so the flag is set by hand;
            // join sets two, since it stands for --to-text --join. export has none to set, and
            // verbs with a value are left to parse.
            if (std::string(verb.name) == "to-text" || std::string(verb.name) == "join")
                o.toText.on = true;
            if (std::string(verb.name) == "join")
                o.toText.join = true;
            if (std::string(verb.name) == "check")
                o.check.on = true;
            if (std::string(verb.name) == "send")
                o.send.on = true;
            if (std::string(verb.name) == "picture")
                o.picture.on = true;
            if (std::string(verb.name) == "to-image")
                o.picture.toImage = true;
            if (std::string(verb.name) == "list")
                o.calculator.list = true;
            if (std::string(verb.name) == "receive")
                o.calculator.receive = true;
            if (std::string(verb.name) == "thumbnail")
                o.thumbnail.on = true;
        }
        app_.require_subcommand(0, 1);
    }
    // An option the verb given first stands for is the verb's subcommand here.
    bool standsFor(const char* option) const {
        return verb_ && std::find_if(verb_->options.begin(), verb_->options.end(),
                                     [&](const char* o) { return std::string(o) == option; }) !=
                            verb_->options.end();
    }
    void declare(const Rule& rule) {
        for (const char* name : rule.any) {
            // Null when the verb stands for this option: the option need not be on the line, so
            // the exclusion is hung on the verb's subcommand instead. In send --check story.txt it
            // is the subcommand send that excludes --check. get_option throws for a name that was
            // not declared, so a new option has to be declared before a rule may name it.
            CLI::Option* opt = standsFor(name) ? nullptr : app_.get_option(name);
            for (const char* other : rule.excludes) {
                // In check --send story.txt, the rule of --send excludes --check, which the verb
                // stands for; CLI11 is told nothing, and brokenRule finds it in parse.
                if (standsFor(other))
                    continue; // a verb and an option of the same rule: said after parsing
                CLI::Option* excluded = app_.get_option(other);
                if (opt)
                    opt->excludes(excluded);
                else
                    verbApp_->excludes(excluded);
            }
            // Left out when the verb stands for the needed option: picture --width 100 a.png has
            // no --picture on the line, and CLI11 would refuse it. Left out too when needs has
            // several names, since CLI11 would ask for all of them where the rule asks for one.
            if (rule.needs.size() == 1 && opt && !standsFor(rule.needs.front()))
                opt->needs(app_.get_option(rule.needs.front()));
        }
    }

public:
    // The values given as strings, made what they stand for once parsed.
    std::optional<std::string> model_;
    // Filled only when the line starts with a verb that has a value, so parse may use verb without
    // a null test where this holds something.
    std::optional<std::string> verbValue_;
    // Holds a level or, when the word after --threshold was no number, an input's name;
    // thresholdLevel tells which.
    std::string threshold_;

private:
    // Its options write into the caller's Options and into the strings above, so neither may move
    // or go away before parsing is done.
    CLI::App app_{"", kProgram};
    const Verb* verb_;
    // Set in declareVerbs when there is a verb, and null otherwise; declare uses it only for
    // options that the verb stands for.
    CLI::App* verbApp_ = nullptr;
};

// A CLI11 refusal in our words: an unknown option first, as the line
// reads, then a value missing, then the first broken rule.
[[noreturn]] void refuse(const Grammar& grammar, const CLI::ParseError& e,
                         const std::vector<std::string>& args, const Verb* verb) {
    if (const auto unknown = grammar.unknownOption())
        throw UsageError{formatMessage(translate("unknown option %1"), {*unknown})};
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) ||
        dynamic_cast<const CLI::RequiredError*>(&e)) {
        // Both kinds of CLI11 text begin with the option's name, followed by a colon or a space,
        // so cutting there leaves the name. For screens --utf8 the missing value is reported as
        // DIR, which the next step turns into --screens.
        const std::string what = e.what();
        const std::string option = what.substr(0, what.find_first_of(": "));
        // The verb's own value is its option's.
        const std::string said = verb && verb->value && option == verb->value
                                     ? std::string(verb->options.front())
                                     : grammar.typed(option, args);
        throw UsageError{formatMessage(translate("option %1 needs a value"), {said})};
    }
    if (const Rule* rule = grammar.brokenRule())
        throw UsageError{translate(rule->message)};
    // What is left, such as a --scale that is not a number, keeps CLI11's own untranslated text.
    throw UsageError{e.what()};
}

// --threshold's level (128 when none is given); a word after it that is no
// number is an input.
int thresholdLevel(const std::string& word, std::vector<std::string>& inputs) {
    if (word.empty())
        return 128;
    // Three digits at most, so stoi cannot overflow. A longer number such as 2024 is taken for a
    // file's name, while 300 is a level and refused below.
    const bool number = word.size() <= 3 && std::all_of(word.begin(), word.end(), [](char c) {
                            return c >= '0' && c <= '9';
                        });
    if (!number) {
        // In --threshold a.png b.png the option has swallowed a.png and inputs holds b.png;
        // putting the word in front restores the order a.png, b.png.
        inputs.insert(inputs.begin(), word);
        return 128;
    }
    const int level = std::stoi(word);
    if (level > 255)
        throw UsageError{
            formatMessage(translate("--threshold %1: give a level from 0 to 255"), {word})};
    return level;
}

// The rules CLI11 cannot say: how many inputs and names go with what, and
// what a value must be.
void checkCounts(const Options& o) {
    const CalculatorOptions& calc = o.calculator;
    // Ahead of the general test for inputs, so that receive gets the message that speaks of
    // variables.
    if (calc.receive && o.inputs.empty())
        throw UsageError{translate("receive: name the variables to take (folder\\name, or name "
                                   "for main's)")};
    // Tested even when --scale was not given, so the default has to lie in this range too; the
    // same holds for the thumbnail size below.
    if (calc.scale < 1 || calc.scale > 8)
        throw UsageError{formatMessage(translate("--scale %1: give a scale from 1 to 8"),
                                       {std::to_string(calc.scale)})};
    if (calc.screenshot && *calc.screenshot == "-")
        throw UsageError{translate("screenshot writes a PNG file: give its name")};
    if (o.thumbnail.on && o.inputs.size() != 2)
        throw UsageError{translate("thumbnail: give the calculator file and the PNG to write")};
    if (o.thumbnail.size < 1 || o.thumbnail.size > 256)
        throw UsageError{formatMessage(translate("--size %1: give a size from 1 to 256"),
                                       {std::to_string(o.thumbnail.size)})};
    // list and screenshot go without inputs, and the rules refuse an INPUT beside them. An
    // imported book is in inputs by now, put there by parse.
    if (o.inputs.empty() && !calc.list && !calc.screenshot)
        throw UsageError{translate("no input file given")};
    const bool named = !o.names.empty();
#ifdef DROVA_HAVE_BOOKS
    if (o.book.encoding && !bookEncodingNamed(*o.book.encoding))
        throw UsageError{
            formatMessage(translate("unknown encoding \"%1\" (use utf-8, windows-1252 or latin-1)"),
                          {printable(*o.book.encoding)})};
#else
    if (o.book.file)
        throw UsageError{translate("this drova-export was built without the book readers: --import "
                                   "works in the Linux build")};
#endif
    // join makes one text of many inputs, and receive takes -o as a folder when there are several,
    // so both may have more than one.
    if (o.output && o.inputs.size() > 1 && !o.toText.join && !o.calculator.receive)
        throw UsageError{translate("-o takes one input file only")};
    if (o.send.on && o.inputs.size() > 1)
        throw UsageError{translate("--send takes one input file")};
    if (o.group.file && o.split && o.inputs.size() > 1)
        throw UsageError{translate("--split with --group takes one input file only")};
    // --group all.92g -n a -n b one.txt two.txt passes this test and the next; with a third input
    // the next one refuses it, since two names cannot be paired with three files. With --split one
    // -n is the most, as the parts are numbered from it.
    if (o.names.size() > 1 && !(o.group.file && !o.split))
        throw UsageError{translate("one -n per input goes with --group only")};
    if (o.group.file && !o.split && named && o.names.size() != o.inputs.size())
        throw UsageError{translate("--group takes one -n per input, or none")};
    for (const auto& [size, option] :
         {std::pair{o.picture.width, "--width"}, std::pair{o.picture.height, "--height"}})
        if (size && (*size < 1 || *size > 2000))
            throw UsageError{formatMessage(translate("%1 %2: give a size from 1 to 2000 pixels"),
                                           {option, std::to_string(*size)})};
    if (o.screens.folder && o.inputs.size() > 1)
        throw UsageError{translate("--screens takes one input file only")};
    if (o.group.file && *o.group.file == "-")
        throw UsageError{translate("--group writes a file: give its name (\"-\" is standard output "
                                   "only for -o)")};
    if (o.screens.folder && *o.screens.folder == "-")
        throw UsageError{translate("--screens writes a folder of pictures: give its name (\"-\" is "
                                   "standard output only for -o)")};
#ifdef DROVA_HAVE_LINK
    if (!o.send.cable.empty() && !cableFromText(o.send.cable))
        throw UsageError{formatMessage(
            translate("--cable \"%1\" is no cable this program knows, or its port is not 1, 2, 3 "
                      "or 4 (silverlink, usb, graylink, blacklink, parallel, vti or tie; see "
                      "--help)"),
            {printable(o.send.cable)})};
#endif
}

// A name the calculator refuses is refused here, as the editor's name
// dialog refuses it; one it would only lower is kept, with a warning.
void checkNames(Options& o) {
    // Rewrites the names in place from UTF-8 to calculator bytes, so this runs once per parse, and
    // the messages below have to convert back before they print.
    for (std::string& name : o.names) {
        name = calcName(name);
        if (const NameCheck check = checkCalcName(name); !check.accepted())
            throw UsageError{
                formatMessage(translate("the variable name \"%1\": %2"),
                              {printable(encodeUtf8(decodeCalc(name))), check.message})};
    }
    // Done whether or not --folder was given, so the default folder has to pass as a name as well.
    o.group.folder = calcName(o.group.folder);
    if (const NameCheck check = checkCalcName(o.group.folder); !check.accepted())
        throw UsageError{
            formatMessage(translate("the folder name \"%1\": %2"),
                          {printable(encodeUtf8(decodeCalc(o.group.folder))), check.message})};
}

} // namespace

Options parse(const std::vector<std::string>& args) {
    Options o;
    // Found before CLI11 sees the line, because the grammar is built around it.
    const Verb* verb = verbFirst(args);
    Grammar grammar(o, verb);
    try {
        grammar.parse(args);
    } catch (const CLI::ParseError& e) {
        // --help and --version answer whatever else the line holds.
        const bool rule = dynamic_cast<const CLI::ExcludesError*>(&e) ||
                          dynamic_cast<const CLI::RequiresError*>(&e);
        // Help sets aside a broken rule only: an unknown option or a missing value is refused even
        // beside --help. This counts on CLI11 having filled o.help and o.version before it tests
        // the rules.
        if (!(rule && !grammar.unknownOption() && (o.help || o.version)))
            refuse(grammar, e, args, verb);
    }
    // allow_extras lets an unknown option pass without an exception, so a line that parsed has to
    // be searched too.
    if (const auto unknown = grammar.unknownOption())
        throw UsageError{formatMessage(translate("unknown option %1"), {*unknown})};
    // Returns before the counts, so --help needs no input. The verb's value, the model and the
    // names are not converted yet in what is returned here.
    if (o.help || o.version)
        return o;
    // A verb and an option of one rule (a verb named first, an option after it).
    if (const Rule* rule = grammar.brokenRule())
        throw UsageError{translate(rule->message)};
    if (grammar.verbValue_) {
        // The last case takes import without naming it, so a new verb with a value needs a case of
        // its own above it. The verb's value replaces one that its option also gave: screens a
        // --screens b story.txt ends with the folder a.
        const std::string name = verb->name;
        (name == "screens"      ? o.screens.folder
         : name == "group"      ? o.group.file
         : name == "screenshot" ? o.calculator.screenshot
                                : o.book.file) = grammar.verbValue_;
    }
    if (grammar.model_) {
        o.model = modelFromOptionName(*grammar.model_);
        if (!o.model)
            throw UsageError{formatMessage(
                translate("unknown model \"%1\" (use 92, 89, 92p or v200)"), {*grammar.model_})};
    }
    // From here on the book is the one input, as the rule of --import has refused any other, and
    // the counts below see it.
    if (o.book.file)
        o.inputs.insert(o.inputs.begin(), *o.book.file);
    // Asked through given, since threshold_ is empty both for --threshold without a level and for
    // a line without --threshold. It runs ahead of checkCounts, which has to see a word moved to
    // the inputs.
    if (grammar.given("--threshold"))
        o.picture.threshold = thresholdLevel(grammar.threshold_, o.inputs);
    checkCounts(o);
    checkNames(o);
    return o;
}

} // namespace drova::cli
