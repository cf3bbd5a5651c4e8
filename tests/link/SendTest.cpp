// Sending to the calculator: drova-export --send against the stand-in
// calculator at the other end of a virtual cable. What it receives must be the
// exported file's data, byte for byte; what goes wrong is said in words.
#include "CalcFileFixtures.h"
#include "CliRun.h"
#include "StandIn.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>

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

// A calculator that refuses, stays silent, reports a damaged packet, answers
// garbage or half a packet, or hangs up: the send ends with the reason.
TEST(Send, EachFailureIsSaidInWords) {
    TempDir dir;
    writeBytes(dir.file("hello.txt"), "Hello, calculator");
    // "short" sends two bytes of a four-byte packet head, so the rest never comes and the message
    // is the same as for silence. "checksum" accepts the variable's header and reports the error
    // only after the data.
    const struct {
        const char* behave;
        const char* says;
    } cases[] = {
        {"refuse", "refused the variable"}, {"silent", "did not answer"},
        {"checksum", "checksum error"},     {"garbage", "send failed"},
        {"short", "did not answer"},        {"hangup", "did not answer"},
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

TEST(Send, NoCableIsSaidSo) {
    TempDir dir;
    writeBytes(dir.file("hello.txt"), "Hello");
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--send", "--cable", "vti:2", dir.file("hello.txt")}, 1, "did not answer"},
        {{"--send", "--cable", "pigeon", dir.file("hello.txt")}, 1, "no cable this program knows"},
        {{"--send", "--cable", "vti:7", dir.file("hello.txt")}, 1, "not 1, 2, 3 or 4"},
        {{"--send", "-o", "x", dir.file("hello.txt")}, 2, "--send goes to the calculator"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

} // namespace
