// Sending to the calculator: drova-export --send against the stand-in
// calculator at the other end of a virtual cable. What it receives must be the
// exported file's data, byte for byte; what goes wrong is said in words.
#include "CalcFileFixtures.h"
#include "CliRun.h"
#include "PngImage.h"
#include "StandIn.h"
#include "TempDir.h"

#include "link/EmulatorPipeHold.h"

#include <gtest/gtest.h>

#include <cctype>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using drova::test::cli;
using drova::test::CliRun;
using drova::test::readBytes;
using drova::test::StandIn;
using drova::test::TempDir;
using drova::test::variableOf;
using drova::test::writeBytes;

// Adds whole lines until the text reaches the size, so the result can run over by less than a
// line. The running number makes each line differ, so a lost, repeated or swapped stretch shows
// when the bytes are compared.
std::string textOfSize(std::size_t size) {
    std::string text = "&C#3Sent#3\r\n";
    for (int i = 0; text.size() < size; ++i)
        text += "#ULine " + std::to_string(i) + "#U of a text sent to the calculator\r\n";
    return text;
}

TEST(Send, A40KBTextArrivesAsExportedForEachModel) {
    TempDir dir;
    writeBytes(dir.file("notes.txt"), textOfSize(40000));
    const struct {
        const char* model;
        const char* extension;
    } models[] = {{"92", ".92t"}, {"89", ".89t"}, {"92p", ".9xt"}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.model);
        StandIn calculator("vti", m.model, "ok", dir.path());
        ASSERT_TRUE(calculator.ready());
        const CliRun r = cli({"--send", "--cable", "vti:2", "-m", m.model, dir.file("notes.txt")});
        EXPECT_EQ(r.code, 0) << r.err;
        // finish() comes before received(): it waits for the process to end, so the variable's
        // file is complete when it is read.
        EXPECT_EQ(calculator.finish(), 1);
        ASSERT_EQ(cli({"-f", "-m", m.model, "-o", dir.file(std::string("notes") + m.extension),
                       dir.file("notes.txt")})
                      .code,
                  0);
        const std::string sent =
            variableOf(readBytes(dir.file(std::string("notes") + m.extension)));
        // Compared inside EXPECT_TRUE so that a failure prints two sizes instead of two texts of
        // 40 KB.
        EXPECT_TRUE(calculator.received("main_notes") == sent)
            << calculator.received("main_notes").size() << " bytes received of " << sent.size();
    }
}

TEST(Send, TheTiEmuCableCarriesItToo) {
    TempDir dir;
    writeBytes(dir.file("hello.txt"), "Hello, calculator");
    StandIn calculator("tie", "92p", "ok", dir.path());
    ASSERT_TRUE(calculator.ready());
    const CliRun r = cli({"--send", "--cable", "tie:2", "-m", "92p", dir.file("hello.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(calculator.finish(), 1);
    // Without -o the exported file appears beside its source, as hello.9xt, where the next line
    // reads it.
    ASSERT_EQ(cli({"-m", "92p", dir.file("hello.txt")}).code, 0);
    EXPECT_EQ(calculator.received("main_hello"), variableOf(readBytes(dir.file("hello.9xt"))));
}

// Runs a program to its end; its exit status, or -1 when it did not start.
int runToEnd(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a trace of the exporter's system calls says of the pipe the emulator
// reads: whether it ever had no write end left while the cable's shared
// segment still counted the exporter in, and how many write ends it held at
// most.
struct PipeEnds {
    bool leftWithoutWriter = false;
    bool detached = false;
    std::size_t most = 0;
};

PipeEnds pipeEndsIn(const std::string& trace, const std::string& pipe) {
    static const std::regex open(R"re(openat\(AT_FDCWD, "([^"]*)", (O_[A-Z_|]+)[^)]*\) = (\d+))re");
    static const std::regex close(R"re(\bclose\((\d+)\) += 0)re");
    PipeEnds ends;
    std::set<std::string> writers;
    bool attached = false;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (line.find("shmat(") != std::string::npos) {
            attached = true;
        } else if (line.find("shmdt(") != std::string::npos) {
            ends.detached = true;
            if (attached && writers.empty())
                ends.leftWithoutWriter = true;
            attached = false;
        } else if (std::regex_search(line, m, open)) {
            if (m[1] == pipe && m[2].str().find("O_RDONLY") == std::string::npos)
                writers.insert(m[3]);
            else
                writers.erase(m[3]); // a number reused for another file
            ends.most = std::max(ends.most, writers.size());
        } else if (std::regex_search(line, m, close) && writers.erase(m[1]) && attached &&
                   writers.empty()) {
            ends.leftWithoutWriter = true;
        }
    }
    return ends;
}

// The emulator never sees the end of its pipe while the cable still counts
// the exporter in: a second write end is held across the close. Seen from the
// system's side, as the failure it prevents is rare.
TEST(Send, TheTiEmuCableIsClosedWithTheEmulatorsPipeStillHeld) {
    TempDir dir;
    writeBytes(dir.file("hello.txt"), "Hello, calculator");
    // The stand-in takes the emulator's end of the cable.
    StandIn calculator("tie", "92p", "ok", dir.path());
    ASSERT_TRUE(calculator.ready());
    const std::string trace = dir.file("trace");
    const int code = runToEnd({"strace", "-f", "-qq", "-o", trace, "-e",
                               "trace=openat,close,shmat,shmdt", DROVA_EXPORT_BIN, "--send",
                               "--cable", "tie:2", "-m", "92p", dir.file("hello.txt")});
    ASSERT_NE(code, -1) << "strace is not installed: apt-get install strace";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(calculator.finish(), 1);
    const PipeEnds ends = pipeEndsIn(readBytes(trace), drova::emulatorReadPipe(2));
    EXPECT_TRUE(ends.detached);
    EXPECT_FALSE(ends.leftWithoutWriter);
    EXPECT_EQ(ends.most, 2u);
}

TEST(Send, ASplitTextGoesAsOneGroupEveryPartIntact) {
    TempDir dir;
    writeBytes(dir.file("book.txt"), textOfSize(150000));
    StandIn calculator("vti", "89", "ok", dir.path());
    ASSERT_TRUE(calculator.ready());
    const CliRun r =
        cli({"--send", "--split", "--cable", "vti:2", "-m", "89", dir.file("book.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("in parts"), std::string::npos) << r.out;
    EXPECT_EQ(calculator.finish(), 3);
    ASSERT_EQ(cli({"--split", "-m", "89", dir.file("book.txt")}).code, 0);
    for (const char* part : {"book1", "book2", "book3"})
        EXPECT_TRUE(calculator.received(std::string("main_") + part) ==
                    variableOf(readBytes(dir.file(std::string(part) + ".89t"))))
            << part;
}

#ifdef DROVA_HAVE_BOOKS
// From a book to the calculator in one step: its contents first, then its
// parts, each as --import with --split writes it.
TEST(Send, ABookGoesStraightToTheCalculatorContentsFirst) {
    TempDir dir;
    std::string book = "# A Book\n\n";
    for (int c = 1; c <= 12; ++c) {
        book += "## Chapter " + std::to_string(c) + "\n\n";
        for (int p = 0; p < 150; ++p) // some 100 KB in all: parts are needed
            book += "A paragraph of chapter " + std::to_string(c) + ", *some* words to read.\n\n";
    }
    writeBytes(dir.file("book.md"), book);
    StandIn calculator("vti", "89", "ok", dir.path());
    ASSERT_TRUE(calculator.ready());
    const CliRun r =
        cli({"--import", dir.file("book.md"), "--send", "--split", "--cable", "vti:2", "-m", "89"});
    EXPECT_EQ(r.code, 0) << r.err;
    const int sent = calculator.finish();
    ASSERT_EQ(cli({"--import", dir.file("book.md"), "--split", "-m", "89"}).code, 0);
    ASSERT_GT(sent, 2);
    EXPECT_TRUE(calculator.received("main_book") == variableOf(readBytes(dir.file("book.89t"))))
        << "the contents";
    for (int i = 1; i < sent; ++i) {
        const std::string part = "book" + std::to_string(i);
        EXPECT_TRUE(calculator.received("main_" + part) ==
                    variableOf(readBytes(dir.file(part + ".89t"))))
            << part;
    }
}
#endif

#ifdef DROVA_HAVE_BOOKS
// A book's pictures go with its text, each once, as the group of --import
// --group holds them.
TEST(Send, ABooksPicturesGoWithIt) {
    TempDir dir;
    writeBytes(dir.file("dot.png"), drova::test::greyPng(20, 10, [](int x, int) {
                   return std::pair<unsigned char, unsigned char>(x % 2 ? 0 : 255, 255);
               }));
    writeBytes(dir.file("page.md"), "# Page\n\n![A dot](dot.png)\n\nText.\n\n![Again](dot.png)\n");
    StandIn calculator("vti", "89", "ok", dir.path());
    ASSERT_TRUE(calculator.ready());
    const CliRun r =
        cli({"--import", dir.file("page.md"), "--send", "--cable", "vti:2", "-m", "89"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(calculator.finish(), 2);
    ASSERT_EQ(
        cli({"--import", dir.file("page.md"), "--group", dir.file("page.89g"), "-m", "89"}).code,
        0);
    ASSERT_EQ(cli({"picture", "-m", "89", "-n", "pagep1", dir.file("dot.png")}).code, 0);
    EXPECT_TRUE(calculator.received("main_pagep1") == variableOf(readBytes(dir.file("dot.89i"))));
    EXPECT_FALSE(calculator.received("main_page").empty());
}
#endif

// Listing, receiving and the screen say why when nothing answers, and write
// nothing.
TEST(CalculatorSide, NoCalculatorIsSaidAndNothingIsWritten) {
    TempDir dir;
    const struct {
        std::vector<std::string> args;
    } cases[] = {
        {{"list", "--cable", "vti:3"}},
        {{"receive", "notes", "--cable", "vti:3", "-o", dir.file("notes.txt")}},
        {{"screenshot", dir.file("screen.png"), "--cable", "vti:3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("vti:3: The calculator did not answer."), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A calculator that refuses, stays silent, reports a damaged packet, answers
// garbage or half a packet, or hangs up: the send ends with the reason.
TEST(Send, EachFailureIsSaidInWords) {
    TempDir dir;
    writeBytes(dir.file("hello.txt"), "Hello, calculator");
    const struct {
        const char* behave;
        const char* says;
    } cases[] = {
        {"refuse", "refused the variable"},
        {"silent", "did not answer"},
        {"checksum", "checksum error"},
        {"garbage", "send failed"},
        // It answered, then fell silent, as a calculator showing "Memory" does.
        {"short", "stopped answering during the send"},
        {"hangup", "stopped answering during the send: its memory may be full. Press ENTER on "
                   "the calculator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behave);
        StandIn calculator("vti", "92", c.behave, dir.path());
        ASSERT_TRUE(calculator.ready());
        const CliRun r = cli({"--send", "--cable", "vti:2", dir.file("hello.txt")});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(calculator.finish(), 0);
    }
}

// The library does not check the machine id of the answers: the variable
// arrives all the same, and intact.
TEST(Send, AnswersFromAnotherMachineIdStillDeliverItIntact) {
    TempDir dir;
    writeBytes(dir.file("hello.txt"), "Hello, calculator");
    StandIn calculator("vti", "92", "wrongid", dir.path());
    ASSERT_TRUE(calculator.ready());
    const CliRun r = cli({"--send", "--cable", "vti:2", dir.file("hello.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(calculator.finish(), 1);
    ASSERT_EQ(cli({dir.file("hello.txt")}).code, 0);
    EXPECT_EQ(calculator.received("main_hello"), variableOf(readBytes(dir.file("hello.92t"))));
}

// No emulator at the other end of the TiEmu cable: said so, and the cable's
// pipes are not left behind (the library would make them).
TEST(Send, NoEmulatorOnTheTiEmuCableIsSaidSoAndLeavesNothing) {
    TempDir dir;
    writeBytes(dir.file("hello.txt"), "Hello");
    for (const char* pipe : {"/tmp/.vlc_0_1", "/tmp/.vlc_1_0"})
        std::filesystem::remove(pipe); // the cables' names are this test's alone
    const CliRun r = cli({"--send", "--cable", "tie:2", dir.file("hello.txt")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("No emulator answered"), std::string::npos) << r.err;
    for (const char* pipe : {"/tmp/.vlc_0_1", "/tmp/.vlc_1_0"})
        EXPECT_FALSE(std::filesystem::exists(pipe)) << pipe;
}

TEST(Send, NoCableIsSaidSo) {
    TempDir dir;
    writeBytes(dir.file("hello.txt"), "Hello");
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--send", "--cable", "vti:2", dir.file("hello.txt")}, 1, "did not answer"},
        // No SilverLink here: the command line's way to choose one is named.
        {{"--send", "--cable", "silverlink:1", dir.file("hello.txt")},
         1,
         "Plug it in, or choose another cable. --cable chooses it (--help lists the cables)."},
        // A cable the program does not know is bad usage, as any bad option value.
        {{"--send", "--cable", "pigeon", dir.file("hello.txt")}, 2, "no cable this program knows"},
        {{"--send", "--cable", "vti:7", dir.file("hello.txt")}, 2, "not 1, 2, 3 or 4"},
        {{"--send", "-o", "x", dir.file("hello.txt")}, 2, "--send goes to the calculator"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The library's sentences kept apart ("permissions.If" was one word).
        for (std::size_t i = 1; i + 1 < r.err.size(); ++i) {
            if (r.err[i] == '.' && std::islower(static_cast<unsigned char>(r.err[i - 1]))) {
                EXPECT_FALSE(std::isupper(static_cast<unsigned char>(r.err[i + 1])))
                    << r.err.substr(i - 10, 20);
            }
        }
    }
}

} // namespace
