/*
 * Runs the exporter's command line through cli() and checks what a user would see: the exit code,
 * the two output streams and the bytes of the files written. Most tests make a TempDir, write
 * small inputs, run one or more commands and read the results back, so the order of commands
 * matters where an earlier run leaves a file behind. Exit code 0 means the command did its work, 1
 * that a file failed, and 2 that the command line itself was refused. Expected variable names are
 * read straight from the 8 bytes at offset 64 of a single-variable file.
 */
#include "CliRun.h"
#include "PngImage.h"
#include "TempDir.h"

#include "ProgramVersion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;
namespace fs = std::filesystem;

using drova::test::cli;
using drova::test::CliRun;

// Only the last extension is dropped for the output, so "my.story.txt" gives "my.story.92t" and
// "plain" simply gains ".92t". The variable name is made separately from the same stem and has to
// fit 8 bytes.
TEST(ExportCli, DerivesNameAndOutputFromTheInput) {
    TempDir dir;
    writeBytes(dir.file("my.story.txt"), "Hi");
    writeBytes(dir.file("averylongname.txt"), "Hi");
    writeBytes(dir.file("plain"), "Hi");
    const CliRun r =
        cli({dir.file("my.story.txt"), dir.file("averylongname.txt"), dir.file("plain")});
    EXPECT_EQ(r.code, 0) << r.err;
    // As the editor proposes it: the calculator takes no "." in a name.
    EXPECT_EQ(readBytes(dir.file("my.story.92t")).substr(64, 8), std::string("mystory\0", 8));
    // 13 letters are cut to the first 8, which fill the field and leave no closing zero.
    EXPECT_EQ(readBytes(dir.file("averylongname.92t")).substr(64, 8), "averylon");
    // The explicit length 8 keeps the padding zeros in the expected string; built from the bare
    // literal it would end at the first zero and not compare equal.
    EXPECT_EQ(readBytes(dir.file("plain.92t")).substr(64, 8), std::string("plain\0\0\0", 8));
}

TEST(ExportCli, TakesNameAndOutputFromOptions) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "Hi\r\n");
    // The output path is used as given: ".bin" is not replaced by the model's extension.
    const CliRun r = cli({"-n", "Title", "-o", dir.file("x.bin"), dir.file("in.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string file = readBytes(dir.file("x.bin"));
    // 82 bytes up to the data, then 15 for the block: four zeros, the size word, 7 bytes of text
    // data and the checksum. The closing line break adds nothing, as "Hi" without one also gives
    // 97.
    EXPECT_EQ(file.size(), 97u);
    EXPECT_EQ(file.substr(64, 8), std::string("Title\0\0\0", 8));
}

TEST(ExportCli, ReplacesAnExistingOutputOnlyWithForce) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "Hi");
    writeBytes(dir.file("in.92t"), "keep me");

    // A refusal counts as a failed file (1), not as bad usage (2), and has to leave the old bytes
    // untouched while the message names the option that would replace them.
    const CliRun refused = cli({dir.file("in.txt")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("exists already"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(readBytes(dir.file("in.92t")), "keep me");

    EXPECT_EQ(cli({"--force", dir.file("in.txt")}).code, 0);
    EXPECT_EQ(readBytes(dir.file("in.92t")).size(), 97u);
}

TEST(ExportCli, ReportsFailedFilesAndGoesOnWithTheOthers) {
    TempDir dir;
    writeBytes(dir.file("good.txt"), "Hi");
    // 700 lines of 101 bytes make 70700 bytes, well over the limit of 65445 that the error message
    // quotes.
    std::string huge;
    for (int i = 0; i < 700; ++i)
        huge += std::string(100, 'h') + "\n";
    writeBytes(dir.file("huge.txt"), huge);

    // The good file comes last on purpose: its output can exist only if the run went on after both
    // failures. The exit code is still 1, so one success does not hide them.
    const CliRun r = cli({dir.file("missing.txt"), dir.file("huge.txt"), dir.file("good.txt")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("missing.txt: " + drova::test::notFoundMessage()), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("too large"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("65445"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir.file("huge.92t")));
    EXPECT_TRUE(fs::exists(dir.file("good.92t")));
    // One line of error a failed file.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2);
}

TEST(ExportCli, RejectsBadUsageWithExitCode2) {
    // This test creates no a.txt, yet the expected code is 2 and not the 1 of a missing file, so
    // the arguments have to be judged before an input is opened. "ninechars" is one character over
    // the name field: a name given with -n is refused, where one derived from a file name is cut.
    // With --to-text the name and the model come from the calculator file, so giving them is an
    // error.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--bogus", "a.txt"},
        {"-n"},
        {"-o", "x.92t", "a.txt", "b.txt"},
        {"-n", "ninechars", "a.txt"},
        {"--model", "95", "a.txt"},
        {"--model"},
        {"--to-text", "-n", "name", "a.92t"},
        {"--to-text", "--model", "89", "a.92t"},
        {"--to-text"},
    };
    // The empty case has no args[0], hence the check before it is used as a label.
    for (const auto& args : cases) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.code, 2) << (args.empty() ? "(no arguments)" : args[0]);
        EXPECT_NE(r.err.find("drova-export: "), std::string::npos);
        EXPECT_NE(r.err.find("--help"), std::string::npos);
    }
}

TEST(ExportCli, AnswersHelpAndVersion) {
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("Usage: drova-export"), std::string::npos);
    const CliRun version = cli({"--version"});
    EXPECT_EQ(version.code, 0);
    // Compared whole, so that a script can rely on the version being the single line printed.
    EXPECT_EQ(version.out, std::string("drova-export ") + drova::kProgramVersion + "\n");
}

// A verb may come first: each gives the bytes and the status of its option.
TEST(ExportCli, AVerbNamedFirstDoesWhatItsOptionDoes) {
    // In the first pair the option side has no word for the action, since exporting is what
    // happens when none is named.
    const struct {
        std::vector<std::string> verb;
        std::vector<std::string> option;
    } cases[] = {
        {{"export", "-m", "89"}, {"-m", "89"}},
        {{"check"}, {"--check"}},
        {{"screens", "pages"}, {"--screens", "pages"}},
        {{"group", "all.92g"}, {"--group", "all.92g"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb.front());
        CliRun runs[2];
        std::map<std::string, std::string> files[2];
        // Run 0 uses the verb and run 1 the option. A fresh directory for each keeps the files of
        // the first run from making the second one refuse to overwrite them.
        for (int k = 0; k < 2; ++k) {
            TempDir dir;
            writeBytes(dir.file("a.txt"), "#UHi#U &Pmissing\r\n");
            const std::vector<std::string>& words = k ? c.option : c.verb;
            std::vector<std::string> args;
            // Words with a dot, and "pages", are paths and are moved into the temporary directory:
            // "all.92g" becomes a path there, while "89" and "--group" stay as they are. A new
            // case with a path that has no dot must be added to this condition, or it would write
            // to the working directory.
            for (const std::string& w : words)
                args.push_back(w.find('.') != std::string::npos || w == "pages" ? dir.file(w) : w);
            args.push_back(dir.file("a.txt"));
            runs[k] = cli(args);
            // Paths are stored relative to the run's own directory, otherwise the two maps would
            // differ in every key. The walk is recursive because the screens go into a folder of
            // their own.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
                if (entry.is_regular_file())
                    files[k][entry.path().lexically_relative(dir.path()).string()] =
                        readBytes(entry.path().string());
        }
        EXPECT_EQ(runs[0].code, runs[1].code) << runs[0].err;
        EXPECT_EQ(files[0], files[1]);
    }
    // One line of 70000 characters is more than a variable holds, so it has to be split in the
    // middle of the line. Joining must put no break at the seam; only the line break at the very
    // end is lost, hence the comparison with the first 70000 bytes.
    TempDir dir;
    writeBytes(dir.file("book.txt"), std::string(70000, 'w') + "\r\n");
    ASSERT_EQ(cli({"export", "--split", dir.file("book.txt")}).code, 0);
    const CliRun joined =
        cli({"join", "-o", dir.file("back.txt"), dir.file("book1.92t"), dir.file("book2.92t")});
    EXPECT_EQ(joined.code, 0) << joined.err;
    EXPECT_EQ(readBytes(dir.file("back.txt")), readBytes(dir.file("book.txt")).substr(0, 70000));
}

// Only the first word may be a verb: later, a verb's name is a file or a
// value; and a verb breaks the rules its option would.
TEST(ExportCli, AVerbIsOneOnlyFirstAndKeepsItsOptionsRules) {
    TempDir dir;
    writeBytes(dir.file("check"), "Hi");
    writeBytes(dir.file("a.txt"), "Hi");
    const std::string a = dir.file("a.txt");
    // The rows share one directory, and the first one leaves a.92t there. Another row that exports
    // a.txt successfully needs its own -o, as the second has, or it would be refused for the
    // existing file.
    const struct {
        std::vector<std::string> args;
        int code;
        std::string said; // in the error output; empty: nothing
    } cases[] = {
        {{a, dir.file("check")}, 0, ""},
        {{"-n", "export", "-o", dir.file("join"), a}, 0, ""},
        {{"check", "--to-text", a}, 2, "--check takes only --utf8 and the input files"},
        {{"send", "--screens", dir.file("s"), a}, 2, "--send goes to the calculator"},
        {{"to-text", "-m", "89", a}, 2, "--to-text takes no variable name or model"},
        {{"--join", a}, 2, "--join goes with --to-text"},
        {{"import", a, a}, 2, "--import takes the book as its one input"},
        {{"screens", "--force"}, 2, "option --screens needs a value"},
        {{"-o"}, 2, "option -o needs a value"},
        {{"--help", "--send", "--to-text"}, 0, ""},
        // The calculator's side: each verb with what it takes.
        {{"list", a}, 2, "list takes only --cable and -m"},
        {{"list", "-o", a}, 2, "list takes only --cable and -m"},
        {{"receive"}, 2, "receive: name the variables to take"},
        {{"receive", "notes", "--split"}, 2, "receive takes the variables' names"},
        {{"screenshot", "-"}, 2, "screenshot writes a PNG file"},
        {{"screenshot", "s.png", a}, 2, "screenshot takes only --cable, -m, --scale"},
        {{"screenshot", "s.png", "--scale", "9"}, 2, "--scale 9: give a scale from 1 to 8"},
        {{"--scale", "2", a}, 2, "--scale goes with screenshot"},
        // A file manager's thumbnail: the file and the picture, --size.
        {{"thumbnail", a}, 2, "thumbnail: give the calculator file and the PNG to write"},
        {{"thumbnail", a, dir.file("t.png"), "-m", "89"}, 2, "thumbnail takes the file"},
        {{"thumbnail", "--size", "300", a, dir.file("t.png")}, 2, "--size 300: give a size"},
        {{"--size", "64", a}, 2, "--size goes with thumbnail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        // An empty text demands a silent run; searching for it would look for the bare program
        // prefix instead.
        if (c.said.empty())
            EXPECT_EQ(r.err, "");
        else
            EXPECT_NE(r.err.find("drova-export: " + c.said), std::string::npos) << r.err;
    }
    // Left by the second row: "export" became the variable's name and "join" the output file, so
    // neither was taken for a verb.
    EXPECT_EQ(readBytes(dir.file("join")).substr(64, 8), std::string("export\0\0", 8));
}

TEST(ExportCli, WritesEachModelWithItsExtension) {
    TempDir dir;
    writeBytes(dir.file("story.txt"), "Hi");
    const struct {
        const char* option;
        const char* extension;
        const char* signature;
    } cases[] = {{"92", ".92t", "**TI92**"},
                 {"89", ".89t", "**TI89**"},
                 {"92p", ".9xt", "**TI92P*"},
                 {"v200", ".v2t", "**TI92P*"}};
    // The reference is written without --model, which also pins the default to the TI-92. The
    // lambda uses EXPECT because an ASSERT returns without a value and does not compile in a
    // function that returns a string.
    const std::string ti92 = [&] {
        EXPECT_EQ(cli({dir.file("story.txt")}).code, 0);
        return readBytes(dir.file("story.92t"));
    }();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // The first case writes story.92t again, which the reference run has already made, so it
        // would be refused without --force.
        const CliRun r = cli({"--force", "--model", c.option, dir.file("story.txt")});
        EXPECT_EQ(r.code, 0) << r.err;
        const std::string file = readBytes(dir.file(std::string("story") + c.extension));
        EXPECT_EQ(file.substr(0, 8), c.signature);
        // The signature takes 8 bytes; from there on the model must make no difference.
        EXPECT_EQ(file.substr(8), ti92.substr(8)) << "the same layout after the signature";
    }
}

TEST(ExportCli, ToTextKeepsExistingFilesAndSaysWhatItRead) {
    TempDir dir;
    // The blanks around the title, the lone line feed and the closing break would not survive a
    // round trip, so these bytes show whether the file was rewritten.
    writeBytes(dir.file("in.txt"), "  Title  \r\n\r\ncaf\xE9\n");
    ASSERT_EQ(cli({"-m", "89", "-n", "tale", dir.file("in.txt")}).code, 0);
    // A valid signature with only 38 bytes in total gets past the file type check and fails for
    // its length.
    writeBytes(dir.file("broken.92t"), "**TI92**" + std::string(30, '\0'));

    const CliRun r = cli({"--to-text", dir.file("in.89t"), dir.file("broken.92t")});
    EXPECT_EQ(r.code, 1) << "one file failed, the other written";
    EXPECT_EQ(readBytes(dir.file("in.txt")), "  Title  \r\n\r\ncaf\xE9\n") << "kept";
    EXPECT_NE(r.err.find("exists already"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("broken.92t: The file is cut short"), std::string::npos) << r.err;

    const CliRun forced = cli({"--to-text", "--force", dir.file("in.89t")});
    EXPECT_EQ(forced.code, 0) << forced.err;
    // The text comes back trimmed, with CR LF between lines and no break after the last one.
    EXPECT_EQ(readBytes(dir.file("in.txt")), "Title\r\n\r\ncaf\xE9");
    // The name is read from the variable inside the file, "tale", and not from the file name "in".
    EXPECT_NE(forced.out.find("(TI-89 main\\tale)"), std::string::npos) << forced.out;

    const CliRun named = cli({"--to-text", "-o", dir.file("out.text"), dir.file("in.89t")});
    EXPECT_EQ(named.code, 0) << named.err;
    EXPECT_EQ(readBytes(dir.file("out.text")), "Title\r\n\r\ncaf\xE9");
}

// A file manager's thumbnail: the first screen of the file's first text,
// fitted in the size asked (sharp and larger by a whole number, or smaller
// with mixed greys), its shape kept; a file that is no calculator text is
// said and nothing is written.
TEST(ExportCli, AThumbnailIsTheFirstScreenFittedInItsSize) {
    TempDir dir;
    writeBytes(dir.file("story.txt"), "&C#3Title#3\r\nOnce upon a time");
    ASSERT_EQ(cli({"-m", "92", dir.file("story.txt")}).code, 0);
    ASSERT_EQ(cli({"-m", "89", "-o", dir.file("story.89t"), dir.file("story.txt")}).code, 0);
    ASSERT_EQ(cli({"--screens", dir.file("pages"), "-m", "92", dir.file("story.txt")}).code, 0);
    // The size bounds the longer side. At 128 the 240x128 screen becomes 128 wide and 128 * 128 /
    // 240 = 68 high; at 256 the 160x100 screen stays as it is, since doubling would need 320.
    const struct {
        const char* file;
        const char* size;
        int width, height;
    } cases[] = {
        {"story.92t", "256", 240, 128}, // 240x128 fits once
        {"story.92t", "128", 128, 68},  // smaller, the shape kept
        {"story.89t", "256", 160, 100},
        {"story.89t", "64", 64, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.size);
        // The same t.png is written again in each round without --force: a thumbnail replaces an
        // existing picture.
        const CliRun r = cli({"thumbnail", "--size", c.size, dir.file(c.file), dir.file("t.png")});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "");
        const drova::test::PngImage t(dir.file("t.png"));
        EXPECT_EQ(t.width(), c.width);
        EXPECT_EQ(t.height(), c.height);
    }
    // At its own size it is the page --screens draws, pixel for pixel.
    ASSERT_EQ(cli({"thumbnail", "--size", "240", dir.file("story.92t"), dir.file("t.png")}).code,
              0);
    // Both sides are decoded first, so the comparison is of the pictures and not of the PNG files'
    // bytes.
    EXPECT_TRUE(drova::test::PngImage(dir.file("t.png")) ==
                drova::test::PngImage(dir.file("pages/page-001.png")));
    // Not a calculator text: said, nothing written.
    const CliRun bad = cli({"thumbnail", dir.file("story.txt"), dir.file("none.png")});
    // The arguments are well formed and only the content is wrong, so this is a failed file (1)
    // and not bad usage.
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("story.txt"), std::string::npos) << bad.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.png")));
}

} // namespace
