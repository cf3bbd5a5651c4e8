// drova-export in the user's language: its help, its own messages and the
// core's reach a French user in French, and anyone else in English.
#include "TempDir.h"
#include "core/messages/Translation.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <locale.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using drova::test::TempDir;
using drova::test::writeBytes;

// `status` stays -1 when the program could not be started or waited for, which no expected status
// equals. Otherwise it is the exit code, or 128 plus the signal that ended the program: signal 11
// gives 139.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads to the end of the pipe and closes `fd`, which the caller must not use again. The end comes
// only when every write end is closed, so the caller has to close its own copy first or this waits
// for ever.
std::string drain(int fd) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// The real program under `lang` alone (no LANGUAGE or LC_* to override it).
ProgramRun runUnder(const std::string& lang, const std::vector<std::string>& args) {
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // The child has no use for the read ends. Closing them there leaves this process as the only
    // reader.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    // posix_spawn wants pointers to non-const char and a null pointer at the end. They point into
    // the strings of `args`, which outlive the call.
    std::vector<char*> argv{const_cast<char*>(DROVA_EXPORT_BIN)};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // These two entries are the child's whole environment; nothing is inherited from the test's
    // own. `langVar` is a named variable because the array only points into it.
    std::string langVar = "LANG=" + lang;
    std::array<char*, 2> env{langVar.data(), nullptr};
    pid_t pid = -1;
    // posix_spawn gives 0 or an error number. It takes the program as a path and searches no PATH,
    // so the bare environment does not matter to it.
    const int spawned =
        posix_spawn(&pid, DROVA_EXPORT_BIN, &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    ProgramRun run;
    // Standard error is small here; read after standard output.
    run.out = drain(out[0]);
    // This order would lock up if the child filled the error pipe while its standard output was
    // still open: each side would wait for the other.
    run.err = drain(err[0]);
    // The wait comes after both pipes are read. A child with more to say than a pipe holds cannot
    // end until it is read, so waiting first could hang.
    int status = 0;
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid)
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// newlocale gives a null locale when the system lacks this one. The locale is only made and freed,
// never put in use, so the test process keeps its own.
bool systemHasFrench() {
    const locale_t french = ::newlocale(LC_MESSAGES_MASK, "fr_FR.UTF-8", locale_t(0));
    if (french)
        ::freelocale(french);
    return french != locale_t(0);
}

TEST(MessagesCli, AFrenchUserReadsFrenchAndOthersEnglish) {
    // Without the locale the program could not be expected to speak French, so the test stops here
    // with the reason instead of failing on each text.
    ASSERT_TRUE(systemHasFrench()) << "the fr_FR.UTF-8 locale is missing: scripts/deps.sh makes it";
    TempDir dir;
    // The tag opens after the six characters of "Hello ", hence 1:7 in the message expected below.
    writeBytes(dir.file("open.txt"), "Hello #Uworld\r\n");
    writeBytes(dir.file("notcalc.92t"), "This is no calculator file at all, only some text.");
    // The exit status is one for both languages, as only the words may change. A text is looked
    // for in both outputs joined, so a case does not say which of the two carries it.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string french;  // in standard output and error
        std::string english; // the same under the C locale
    } cases[] = {
        {{"--help"}, 0, "Utilisation : drova-export", "Usage: drova-export"},
        {{"--help"},
         0,
         "  -h, --help        affiche cette aide",
         "  -h, --help        show this help"},
        {{"--bogus"},
         2,
         "option --bogus inconnue\nEssayez «\u00A0drova-export --help\u00A0»",
         "unknown option --bogus\nTry 'drova-export --help'"},
        // The core's own: the tag check and the calculator-file reader.
        {{"--check", dir.file("open.txt")},
         1,
         ":1:7: «\u00A0#U\u00A0» est ouvert ici et n'est pas fermé avant la fin du texte",
         ":1:7: \"#U\" is opened here and not closed by the end of the text"},
        {{"--to-text", dir.file("notcalc.92t")},
         1,
         "Ce n'est pas un fichier de TI-89, TI-92, TI-92 Plus ou Voyage 200",
         "This is not a calculator file of the TI-89, TI-92, TI-92 Plus or Voyage 200"},
    };
    for (const auto& c : cases) {
        const ProgramRun french = runUnder("fr_FR.UTF-8", c.args);
        // The C locale stands for everyone who is not French: the messages have to come out in
        // English.
        const ProgramRun english = runUnder("C", c.args);
        const std::string said = c.args.front();
        EXPECT_EQ(french.status, c.status) << said << french.err;
        EXPECT_EQ(english.status, c.status) << said << english.err;
        EXPECT_NE((french.out + french.err).find(c.french), std::string::npos)
            << said << ":\n"
            << french.out << french.err;
        EXPECT_NE((english.out + english.err).find(c.english), std::string::npos)
            << said << ":\n"
            << english.out << english.err;
    }
}

TEST(MessagesCli, CountsTakeTheFormOfTheirLanguage) {
    ASSERT_TRUE(systemHasFrench()) << "the fr_FR.UTF-8 locale is missing: scripts/deps.sh makes it";
    TempDir dir;
    // French takes the singular for 0 and 1, English for 1 only.
    writeBytes(dir.file("empty.txt"), "");
    // Sixty lines are more than one screen takes, which brings out the plural. How many screens
    // they make is not fixed by the test.
    std::string lines;
    for (int i = 0; i < 60; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    writeBytes(dir.file("long.txt"), lines);
    // The singular is looked for from its bracket on, "(1 screen", so that 11 or 21 could not pass
    // for 1. The plural starts at the blank after the number and leaves the number open.
    const struct {
        std::string file;
        std::string french;
        std::string english;
    } cases[] = {
        {"empty.txt", "(1 écran de 240 x 128, TI-92)", "(1 screen of 240 x 128, TI-92)"},
        {"long.txt", " écrans de 240 x 128, TI-92)", " screens of 240 x 128, TI-92)"},
    };
    for (const auto& c : cases) {
        // Both runs write to the same folder, so the second meets the first one's screens there;
        // --force lets it go on.
        const std::vector<std::string> args{"--screens", dir.file(c.file + ".shots"), "--force",
                                            dir.file(c.file)};
        const ProgramRun french = runUnder("fr_FR.UTF-8", args);
        EXPECT_NE(french.out.find(c.french), std::string::npos) << french.out << french.err;
        const ProgramRun english = runUnder("C", args);
        EXPECT_NE(english.out.find(c.english), std::string::npos) << english.out << english.err;
    }
}

TEST(Messages, PlaceMarkersTakeTheirArgumentsInAnyOrder) {
    // In the last case a second pass over the result would turn the inserted "%2" into "x" and
    // give "x holds x". A marker with no argument, and a lone % at the end, stay as they are.
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        std::string shown;
    } cases[] = {
        {"%1 of %2", {"1", "3"}, "1 of 3"},
        {"%2 sur %1", {"3", "1"}, "1 sur 3"},
        {"100%% of %1", {"it"}, "100% of it"},
        {"%1%1", {"ab"}, "abab"},
        {"%3 stays: no such argument", {"x"}, "%3 stays: no such argument"},
        {"ends with %", {}, "ends with %"},
        {"%1 holds %2", {"%2", "x"}, "%2 holds x"}, // an argument is not read again
    };
    for (const auto& c : cases) {
        // The views only point into the strings of `c.args`, which live as long as the table.
        std::vector<std::string_view> views(c.args.begin(), c.args.end());
        std::string shown;
        // The arguments are passed as a braced list, whose length is fixed in the source, so each
        // count needs its own call. The last branch passes two: a case with three arguments needs
        // a branch of its own.
        switch (views.size()) {
        case 0:
            shown = drova::formatMessage(c.pattern, {});
            break;
        case 1:
            shown = drova::formatMessage(c.pattern, {views[0]});
            break;
        default:
            shown = drova::formatMessage(c.pattern, {views[0], views[1]});
            break;
        }
        EXPECT_EQ(shown, c.shown) << c.pattern;
    }
}

} // namespace
