// drova-export --split, --group and --to-text --join: a long text becomes
// parts or one group file, and comes back whole.
#include "CliRun.h"
#include "TempDir.h"

#include "core/document/MemorySurface.h"
#include "core/varfile/GroupFile.h"
#include "core/varfile/TextVariableReader.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using drova::test::cli;
using drova::test::CliRun;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;
namespace fs = std::filesystem;

// About 180 KB: three parts, with a title and tags in force across the cuts.
std::string longText() {
    // The title closes its #3, but &, and #1 are never closed, so they hold for all chapter lines
    // and each later part has to set them again.
    std::string text = "&C#3Title#3\r\n&,#1";
    for (int i = 0; i < 3300; ++i)
        text += "#UChapter " + std::to_string(i) + "#U: words to read on the calculator\r\n";
    return text;
}

// Sorted because a directory is listed in no fixed order. Subfolders appear by name and are not
// entered, so a test can compare the whole list and notice any extra file.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SplitCli, TooLargeWithoutSplitNamesTheOption) {
    TempDir dir;
    writeBytes(dir.file("book.txt"), longText());
    const CliRun r = cli({dir.file("book.txt")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("--split"), std::string::npos) << r.err;
    // The refusal must leave no partial output beside the input.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"book.txt"});
}

// Splits the same text twice, into files and into one group, then joins each result and compares
// the bytes. The input stays in the folder throughout, because the refused join further down needs
// its name to be taken.
TEST(SplitCli, PartsAsFilesOrOneGroupJoinBackToTheText) {
    TempDir dir;
    writeBytes(dir.file("book.txt"), longText());
    CliRun r = cli({"--split", "-m", "89", dir.file("book.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    // Each part takes the input's name plus its number. "book.txt" sorts first because a full stop
    // comes before the digits.
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"book.txt", "book1.89t", "book2.89t", "book3.89t"}));
    for (const char* part : {"book1.89t", "book2.89t", "book3.89t"}) {
        const auto read = drova::readTextVariable(readBytes(dir.file(part)), ".89t");
        ASSERT_TRUE(read) << part << ": " << read.message;
        // The name stored inside the variable must match the file's name, so book1.89t holds a
        // variable called book1.
        EXPECT_EQ(read.variable.name + ".89t", part);
    }

    r = cli({"--split", "--group", dir.file("book.89g"), "-m", "89", "--folder", "books",
             dir.file("book.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto group = drova::readTextVariables(readBytes(dir.file("book.89g")), ".89g");
    ASSERT_TRUE(group) << group.message;
    ASSERT_EQ(group.variables.size(), 3u);
    // The last of three variables being book3 also shows that the group keeps the parts in order,
    // which joining relies on.
    EXPECT_EQ(group.variables[2].folder + "\\" + group.variables[2].name, "books\\book3");

    // Back: from the group, and from the part files given in order.
    const std::string original = longText().substr(0, longText().size() - 2);
    r = cli({"--to-text", "--join", dir.file("book.89g"), "-o", dir.file("fromgroup.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    // The joined text ends without a line break, so the expected text is the input less its final
    // CRLF, two bytes.
    EXPECT_EQ(readBytes(dir.file("fromgroup.txt")), original);
    const std::vector<std::string> parts = {dir.file("book1.89t"), dir.file("book2.89t"),
                                            dir.file("book3.89t")};
    std::vector<std::string> args = {"--to-text", "--join"};
    args.insert(args.end(), parts.begin(), parts.end());
    r = cli(args); // the text's own name, which is taken
    // Without -o the parts book1 to book3 join to book.txt, and that file is the input itself. The
    // run must refuse and leave it unchanged.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("exists already"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(dir.file("book.txt")), longText());
    // The same arguments with -o added after the inputs: the options may follow the files, and
    // only the output name changes between the two runs.
    args.insert(args.end(), {"-o", dir.file("fromparts.txt")});
    r = cli(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readBytes(dir.file("fromparts.txt")), original);
}

// A join gives back the text that went in, or nothing: a missing, doubled or
// foreign part or a damaged input writes no file.
TEST(SplitCli, AJoinRefusesAnythingButTheWholeSetOfParts) {
    TempDir dir;
    writeBytes(dir.file("book.txt"), longText());
    ASSERT_EQ(cli({"--split", "-m", "89", dir.file("book.txt")}).code, 0);
    writeBytes(dir.file("tale.txt"), longText());
    ASSERT_EQ(cli({"--split", "-m", "89", dir.file("tale.txt")}).code, 0);
    writeBytes(dir.file("bad.89t"), "not a calculator file");
    fs::create_directory(dir.path() / "other");
    std::string otherText = longText();
    otherText.replace(otherText.size() - 20, 5, "Other");
    writeBytes(dir.file("other/book.txt"), otherText);
    ASSERT_EQ(cli({"--split", "-m", "89", dir.file("other/book.txt")}).code, 0);
    const auto part = [&](const char* name) { return dir.file(name); };
    const struct {
        std::vector<std::string> parts;
        const char* says;
    } cases[] = {
        {{part("book1.89t"), part("book3.89t")}, "part 3 of \"book\" is there, but only 2"},
        {{part("book1.89t"), part("book2.89t"), part("book2.89t")}, "given twice"},
        {{part("book1.89t"), part("tale2.89t"), part("book3.89t")}, "not a part of \"book\""},
        {{part("book1.89t"), part("book2.89t"), part("bad.89t"), part("book3.89t")}, "bad.89t"},
        // The last part left out, lying beside the others.
        {{part("book1.89t"), part("book2.89t")}, "book3, is beside the inputs"},
        // A part of the same name from elsewhere, another lying beside the others.
        {{part("book1.89t"), part("book2.89t"), part("other/book3.89t")},
         "comes from another folder than the other parts, beside which lies another book3.89t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts.size());
        std::vector<std::string> args = {"--to-text", "--join", "-o", dir.file("joined.txt")};
        args.insert(args.end(), c.parts.begin(), c.parts.end());
        const CliRun r = cli(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir.file("joined.txt"))) << "nothing is written";
    }
    // The parts in the order a shell lists them join all the same.
    const CliRun r = cli({"--to-text", "--join", "-o", dir.file("joined.txt"), part("book3.89t"),
                          part("book1.89t"), part("book2.89t")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readBytes(dir.file("joined.txt")), longText().substr(0, longText().size() - 2));
}

// A text may end with the split's mark itself: joined back, with a warning,
// when no part after its last lies beside it.
// The texts of a group become files all or none: two of one name (in two
// folders of the calculator) are refused before any is written.
TEST(SplitCli, AGroupToTextsChecksEveryNameBeforeWritingAny) {
    TempDir dir;
    const drova::MemorySurface a("first"), b("second");
    std::vector<drova::GroupText> texts;
    for (const char* name : {"one", "two", "three", "ch1"})
        texts.push_back({"main", name, &a});
    texts.push_back({"books", "ch1", &b});
    ASSERT_TRUE(drova::writeGroupFile(dir.file("all.92g"), texts, drova::CalcModel::TI92));
    const CliRun r = cli({"--to-text", dir.file("all.92g")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("holds two texts named \"ch1\" (TI-92 main\\ch1 and TI-92 books\\ch1)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"all.92g"}) << "nothing written";

    texts.pop_back();
    ASSERT_TRUE(drova::writeGroupFile(dir.file("all.92g"), texts, drova::CalcModel::TI92));
    writeBytes(dir.file("three.txt"), "someone's own");
    EXPECT_EQ(cli({"--to-text", dir.file("all.92g")}).code, 1);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"all.92g", "three.txt"}))
        << "an existing file stops them all";
    EXPECT_EQ(cli({"--to-text", "--force", dir.file("all.92g")}).code, 0);
    EXPECT_EQ(readBytes(dir.file("three.txt")), "first");
}

TEST(SplitCli, ATextEndingWithTheMarkJoinsBackWithAWarning) {
    TempDir dir;
    const std::string text = longText() + "The end#W#W\r\n";
    writeBytes(dir.file("mark.txt"), text);
    ASSERT_EQ(cli({"--split", "-m", "89", dir.file("mark.txt")}).code, 0);
    ASSERT_TRUE(fs::exists(dir.file("mark3.89t")));
    const CliRun r = cli({"--to-text", "--join", "-o", dir.file("joined.txt"),
                          dir.file("mark1.89t"), dir.file("mark2.89t"), dir.file("mark3.89t")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("warning: the last part read, mark3, ends with the split's mark"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readBytes(dir.file("joined.txt")), text.substr(0, text.size() - 2));
}

// Split again shorter with --force: the earlier set's later parts go, so that
// the folder holds one text's parts; a file of that name but another kind stays.
TEST(SplitCli, ARenewedShorterSplitLeavesNoPartOfTheOldOne) {
    TempDir dir;
    std::string longer = longText();
    for (int i = 0; i < 2000; ++i)
        longer += "#UMore " + std::to_string(i) + "#U: words to read on the calculator\r\n";
    writeBytes(dir.file("book.txt"), longer);
    ASSERT_EQ(cli({"--split", dir.file("book.txt")}).code, 0);
    ASSERT_TRUE(fs::exists(dir.file("book5.92t"))) << "five parts at first";
    writeBytes(dir.file("book5.92t"), "not a calculator file"); // someone else's
    writeBytes(dir.file("book.txt"), longText());
    const CliRun r = cli({"--split", "--force", dir.file("book.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("book4.92t: removed, a part of the earlier split"), std::string::npos)
        << r.out;
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"book.txt", "book1.92t", "book2.92t",
                                                             "book3.92t", "book5.92t"}));
}

// A name of 7 or 8 letters loses a letter to the numbers at part 10 (and at
// 100): the earlier set under the other stem goes all the same.
TEST(SplitCli, ARenewedSplitWhoseStemChangedLeavesNoPartOfTheOldOne) {
    TempDir dir;
    const auto text = [](int lines) {
        std::string t;
        for (int i = 0; i < lines; ++i)
            t += "#ULine " + std::to_string(i) + "#U: words to read on the calculator\r\n";
        return t;
    };
    struct Step {
        int lines;
        const char* first; // the first part's file
    };
    const Step steps[] = {{13000, "chapte1.92t"}, {5000, "chapter1.92t"}, {13000, "chapte1.92t"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.first);
        writeBytes(dir.file("chapters.txt"), text(step.lines));
        const CliRun r = cli({"--split", "--force", dir.file("chapters.txt")});
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_TRUE(fs::exists(dir.file(step.first))) << r.out;
        const std::string stem = std::string(step.first).substr(0, std::strlen(step.first) - 5);
        for (const std::string& name : namesIn(dir.path())) {
            if (name != "chapters.txt") {
                EXPECT_EQ(name.rfind(stem, 0), 0u) << name << " is left of the earlier set";
            }
        }
        // They join back into this text, and this one only.
        std::vector<std::string> join = {"join", "-o", dir.file("back.txt")};
        for (const std::string& name : namesIn(dir.path()))
            if (name != "chapters.txt")
                join.push_back(dir.file(name));
        const CliRun joined = cli(join);
        ASSERT_EQ(joined.code, 0) << joined.err;
        fs::remove(dir.file("back.txt"));
    }
}

TEST(ScreensCli, RenewedPagesLeaveNoPageOfTheOldText) {
    TempDir dir;
    writeBytes(dir.file("long.txt"), longText().substr(0, 6000));
    ASSERT_EQ(cli({"--screens", dir.file("pages"), dir.file("long.txt")}).code, 0);
    const auto before = namesIn(dir.file("pages"));
    ASSERT_GT(before.size(), 2u);
    writeBytes(dir.file("short.txt"), "one page");
    const CliRun r = cli({"--screens", dir.file("pages"), "--force", dir.file("short.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(namesIn(dir.file("pages")), std::vector<std::string>{"page-001.png"});
}

TEST(SplitCli, GroupPacksSeveralInputs) {
    TempDir dir;
    writeBytes(dir.file("a.txt"), "first");
    writeBytes(dir.file("b.txt"), "second");
    CliRun r = cli({"--group", dir.file("two.92g"), "-n", "intro", "-n", "outro", dir.file("a.txt"),
                    dir.file("b.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto group = drova::readTextVariables(readBytes(dir.file("two.92g")), ".92g");
    ASSERT_TRUE(group) << group.message;
    ASSERT_EQ(group.variables.size(), 2u);
    EXPECT_EQ(group.variables[0].name + "=" + group.variables[0].lines[0], "intro=first");
    EXPECT_EQ(group.variables[1].name + "=" + group.variables[1].lines[0], "outro=second");

    // --to-text writes one text for each, named after its variable.
    r = cli({"--to-text", dir.file("two.92g")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readBytes(dir.file("intro.txt")), "first");
    EXPECT_EQ(readBytes(dir.file("outro.txt")), "second");

    // One name that cannot be a file's, and none of the texts is written.
    fs::create_directory(dir.file("out"));
    r = cli({"--group", dir.file("out/bad.92g"), "-n", "good", "-n", "abcd", dir.file("a.txt"),
             dir.file("b.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    std::string bytes = readBytes(dir.file("out/bad.92g")); // as another program may name it
    ASSERT_NE(bytes.find("abcd"), std::string::npos);
    bytes.replace(bytes.find("abcd"), 4, "ab:d");
    writeBytes(dir.file("out/bad.92g"), bytes);
    r = cli({"--to-text", dir.file("out/bad.92g")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("nothing was written"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir.file("out/good.txt")));
}

// All cases share one folder and none may write into it, so the listing at the end covers them
// together. Two inputs that lead to the same variable name fail with 1, while a number of -n that
// does not match the inputs is a wrong command line and gives 2.
TEST(SplitCli, RefusesWhatCannotBeDone) {
    TempDir dir;
    writeBytes(dir.file("a.txt"), "first");
    fs::create_directory(dir.file("other"));
    writeBytes(dir.file("other/a.txt"), "clash"); // the same variable name
    writeBytes(dir.file("big.txt"), longText());
    // Plain text under a group file's name, so the contents and not the extension must decide.
    writeBytes(dir.file("two.92g"), readBytes(dir.file("a.txt")));
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--group", dir.file("g.92g"), dir.file("a.txt"), dir.file("other/a.txt")},
         1,
         "one -n per input"},
        {{"--group", dir.file("g.92g"), dir.file("a.txt"), dir.file("big.txt")}, 1, "--split"},
        {{"--group", dir.file("g.92g"), "-n", "x", dir.file("a.txt"), dir.file("big.txt")},
         2,
         "one -n per input"},
        {{"--split", "-o", "-", dir.file("big.txt")}, 1, "standard output"},
        {{"--join", dir.file("a.txt")}, 2, "--to-text"},
        {{"--to-text", "--join", dir.file("two.92g")}, 1, "not a calculator file"},
        {{"--split", "--to-text", dir.file("a.txt")}, 2, "--split"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.front() << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // Neither g.92g nor any part of big.txt may have appeared.
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"a.txt", "big.txt", "other", "two.92g"}));
}

} // namespace
