// drova-export --import: a book to a text file, or straight to another verb.
#include "CliRun.h"
#include "EpubMaker.h"
#include "FullFilesystem.h"
#include "TempDir.h"

#include "core/export/SplitText.h"
#include "core/varfile/TextVariableReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace {

using drova::test::cli;
using drova::test::FullFilesystem;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;

// Keeps only what a CR LF ends: "a\r\nb" gives just "a". Callers whose text has no closing line
// break therefore add one, or its last line would be lost.
std::vector<std::string> linesOf(const std::string& crlf) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = crlf.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(crlf.substr(at, end - at));
    return lines;
}

// A book long enough to need several variables: forty chapters.
void writeLongEpub(const std::string& file) {
    std::vector<std::pair<std::string, std::string>> chapters;
    std::string nav;
    for (int c = 1; c <= 40; ++c) {
        // Thirty paragraphs to a chapter make 1200 in all, with tags and entities for the import
        // to turn into plain calculator text.
        std::string body;
        for (int p = 0; p < 30; ++p)
            body += "<p>Paragraph " + std::to_string(p) + " of chapter " + std::to_string(c) +
                    ", with <em>some</em> words &amp; r&eacute;sum&eacute;s to read on the "
                    "calculator&#8217;s screen.</p>";
        const std::string name = "c" + std::to_string(c) + ".xhtml";
        chapters.push_back({name, body});
        // The titles stand only in this list: the bodies have no heading and write "chapter" in
        // lower case, so a "Chapter 7" found later can't come from a paragraph.
        nav += "<li><a href=\"" + name + "\">Chapter " + std::to_string(c) + "</a></li>";
    }
    drova::test::writeZip(file, drova::test::epubMembers(chapters, nav));
}

TEST(BookCli, ABookBecomesATextFileBesideIt) {
    TempDir dir;
    // The bytes 0x93 and 0x94 are curly quotes in Windows-1252. The literal is cut after \x93
    // because the "da" of "dark" are hex digits too and would be read as part of the escape.
    writeBytes(dir.file("tales.text"), "CHAPTER I\r\n\r\nIt was \x93"
                                       "dark\x94.\r\n\r\nThe end.\r\n");
    // With no -o the output takes the book's name with .txt. The file it leaves is needed below,
    // where the same command must fail because of it.
    const auto run = cli({"--import", dir.file("tales.text")});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("1 chapter, "), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("-> " + dir.file("tales.txt")), std::string::npos) << run.out;
    EXPECT_EQ(readBytes(dir.file("tales.txt")),
              "&C#W#3tales#3\r\n&=\r\n#3CHAPTER I#3\r\n&LIt was \"dark\".\r\n\r\nThe end.#W");
    // The verb first and -o; the report lists each character.
    const auto named =
        cli({"import", dir.file("tales.text"), "-o", dir.file("out.txt"), "--report"});
    ASSERT_EQ(named.code, 0) << named.err;
    EXPECT_EQ(readBytes(dir.file("out.txt")), readBytes(dir.file("tales.txt")));
    // U+201C is the opening quote that byte 0x93 stands for; the text itself holds a plain one, so
    // the report is where the change shows.
    EXPECT_NE(named.err.find("U+201C"), std::string::npos) << named.err;
    // An output that is there already is kept without --force.
    EXPECT_EQ(cli({"--import", dir.file("tales.text")}).code, 1);
    // Paragraphs joined, as a choice.
    const auto joined = cli(
        {"--import", dir.file("tales.text"), "--joined-paragraphs", "-o", dir.file("joined.txt")});
    ASSERT_EQ(joined.code, 0) << joined.err;
    // Only the blank line between the two paragraphs goes; the heading and the indent of the first
    // stay as they were.
    EXPECT_EQ(readBytes(dir.file("joined.txt")),
              "&C#W#3tales#3\r\n&=\r\n#3CHAPTER I#3\r\n&LIt was \"dark\".\r\nThe end.#W");
}

TEST(BookCli, FromTheBookToACalculatorGroupInOneStep) {
    TempDir dir;
    writeLongEpub(dir.file("book.epub"));
    const auto check = cli({"--import", dir.file("book.epub"), "--check"});
    EXPECT_EQ(linesOf(check.out + "\r\n").size(), 1u) << check.out;
    EXPECT_NE(check.out.find(": the text is over the size"), std::string::npos)
        << "only its size keeps it from one variable: " << check.out;
    const auto run = cli({"--import", dir.file("book.epub"), "--split", "--group",
                          dir.file("book.9xg"), "--model", "92p", "-n", "book"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto group = drova::readTextVariables(readBytes(dir.file("book.9xg")), ".9xg");
    ASSERT_TRUE(group) << group.message;
    // The contents and at least two parts: with fewer, the checks on where parts begin would pass
    // without testing anything.
    ASSERT_GT(group.variables.size(), 2u);
    // First the contents: each chapter and the variable that holds its start.
    const auto& contents = group.variables.front();
    EXPECT_EQ(contents.name, "book");
    // One opening line, forty chapter entries and the closing "#W".
    ASSERT_EQ(contents.lines.size(), 42u);
    EXPECT_EQ(contents.lines[1], "&LChapter 1 - book1");
    EXPECT_EQ(contents.lines.back(), "#W");
    std::vector<std::vector<std::string>> parts;
    for (std::size_t i = 1; i < group.variables.size(); ++i) {
        const auto& v = group.variables[i];
        // The contents sit at index 0, so a variable's index is also its part number: index 1 must
        // be "book1".
        EXPECT_EQ(v.name, "book" + std::to_string(i));
        parts.push_back(v.lines);
        // A part starts at a chapter: each one fits in a part.
        if (i > 1) {
            // Part 1 is exempt, as it opens the whole text and not just a chapter.
            EXPECT_NE(v.lines[0].find("#3Chapter "), std::string::npos)
                << v.name << ": " << v.lines[0];
        }
    }
    // The contents name the part each chapter is in.
    for (std::size_t c = 1; c + 1 < contents.lines.size(); ++c) {
        const std::string& entry = contents.lines[c];
        // For "&LChapter 1 - book1" the last " - " is at 11: nine characters from 2 give "Chapter
        // 1", and the rest from 14 gives "book1". Searching from the end keeps a title that has a
        // dash of its own whole.
        const std::string title = entry.substr(2, entry.rfind(" - ") - 2);
        const std::string part = entry.substr(entry.rfind(" - ") + 3);
        const auto holder = std::find_if(group.variables.begin(), group.variables.end(),
                                         [&](const auto& v) { return v.name == part; });
        // Stops the test here when no variable has that name, since the next check dereferences
        // the iterator.
        ASSERT_NE(holder, group.variables.end()) << entry;
        // The marks on both sides make the match exact: "#3Chapter 1#3" is not found in the
        // heading of Chapter 10.
        EXPECT_TRUE(std::any_of(holder->lines.begin(), holder->lines.end(), [&](const auto& l) {
            return l.find("#3" + title + "#3") != std::string::npos;
        })) << entry;
    }
    const auto joined = drova::joinParts(parts);
    ASSERT_TRUE(joined);
    ASSERT_EQ(cli({"--import", dir.file("book.epub"), "-o", dir.file("book.txt")}).code, 0);
    // Cutting into parts must neither lose nor add a line compared with the same book imported
    // whole. The added CR LF lets linesOf keep the last line, as the file doesn't end with one.
    EXPECT_EQ(*joined, linesOf(readBytes(dir.file("book.txt")) + "\r\n"));
    // And back: the group joined is the book's text, the contents left out.
    const auto back =
        cli({"--to-text", "--join", dir.file("book.9xg"), "-o", dir.file("back.txt")});
    ASSERT_EQ(back.code, 0) << back.err;
    EXPECT_NE(back.out.find("the book's contents, left out of the join"), std::string::npos);
    // Compared as bytes, so line ends and the closing mark must survive the round trip as well.
    EXPECT_EQ(readBytes(dir.file("back.txt")), readBytes(dir.file("book.txt")));
}

// The imported text goes through the one replace-the-file routine: a full
// disk, a read-only file and a device keep what they had; a symlink's target
// gets the text and the link stays.
TEST(BookCli, TheTextIsWrittenAsEveryFileIsOrNotAtAll) {
    namespace fs = std::filesystem;
    TempDir dir;
    writeBytes(dir.file("tales.md"), "## One\n\nText.\n");
    FullFilesystem full;
    // Written before the disk is filled, while there is still room for it.
    writeBytes(full.file("old.txt"), "old bytes");
    full.fill();
    {
        const auto guard = full.whileFull();
        const auto run =
            cli({"--import", dir.file("tales.md"), "-o", full.file("old.txt"), "--force"});
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(full.reason()), std::string::npos) << run.err;
    }
    EXPECT_EQ(readBytes(full.file("old.txt")), "old bytes");
    // A failed write must not leave a partly written file either: only the old file and the one
    // that fills the disk may remain.
    for (const auto& name : drova::test::filesIn(full.folder()))
        EXPECT_TRUE(name == "old.txt" || name == FullFilesystem::kFiller) << name << " left behind";

    writeBytes(dir.file("kept.txt"), "kept");
    // Each run below passes --force, so this file's refusal comes from its permissions and not
    // from the check for an output that is already there.
    fs::permissions(dir.file("kept.txt"), fs::perms::owner_read);
    writeBytes(dir.file("target.txt"), "before");
    fs::create_symlink(dir.file("target.txt"), dir.file("link.txt"));
    const struct {
        std::string output;
        int code;
    } cases[] = {{dir.file("kept.txt"), 1}, {"/dev/null", 1}, {dir.file("link.txt"), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(cli({"--import", dir.file("tales.md"), "-o", c.output, "--force"}).code, c.code)
            << c.output;
    EXPECT_EQ(readBytes(dir.file("kept.txt")), "kept");
    // Replacing the link itself would leave a plain file here and "before" in the target; this
    // check and the next tell the two apart.
    EXPECT_TRUE(fs::is_symlink(dir.file("link.txt")));
    EXPECT_NE(readBytes(dir.file("target.txt")).find("#3One#3"), std::string::npos);
}

TEST(BookCli, BadBooksAndBadUsageSayWhy) {
    TempDir dir;
    // Starts with the signature of a zip entry but has no archive behind it, so the failure has to
    // come from reading it as a zip.
    writeBytes(dir.file("broken.epub"), "PK\x03\x04 not really");
    writeBytes(dir.file("a.txt"), "Text.\r\n");
    // Exit code 1 is for a book that can't be read, 2 for a wrong command line. The usage cases
    // name a.txt, which exists, so that a missing first input can't be what fails them.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--import", dir.file("broken.epub")}, 1, "cannot be read: it is not a readable zip file"},
        {{"--import", dir.file("none.md")}, 1, "cannot be read: "},
        {{"--import", dir.file("a.txt"), "--encoding", "ebcdic"}, 2, "unknown encoding"},
        {{"--report", dir.file("a.txt")}, 2, "go with --import"},
        {{"--joined-paragraphs", dir.file("a.txt")}, 2, "--joined-paragraphs goes with --import"},
        {{"--import", dir.file("a.txt"), dir.file("b.txt")}, 2, "one input"},
        {{"--import", dir.file("a.txt"), "--to-text"}, 2, "no --to-text"},
    };
    for (const auto& c : cases) {
        const auto run = cli(c.args);
        EXPECT_EQ(run.code, c.code) << c.args[0];
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // The two are broken.epub and a.txt, made above; a third would be output from a run that
    // failed.
    EXPECT_EQ(drova::test::filesIn(dir.path()).size(), 2u) << "nothing written";
}

} // namespace
