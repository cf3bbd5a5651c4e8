// The calculator's side against the stand-in calculator: what it holds
// listed, variables received as they were sent, its screen, and a send that
// never replaces one of its variables unasked. Each exchange's failures are
// said in words and write nothing.
#include "CalcFileFixtures.h"
#include "CliRun.h"
#include "PngImage.h"
#include "StandIn.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using drova::test::cli;
using drova::test::CliRun;
using drova::test::PngImage;
using drova::test::readBytes;
using drova::test::StandIn;
using drova::test::TempDir;
using drova::test::variableOf;
using drova::test::writeBytes;

struct Model {
    const char* option;
    const char* text;    // its text file's extension
    const char* picture; // its picture file's extension
    int width, height;   // its screen
};
constexpr Model kModels[] = {
    {"92", ".92t", ".92i", 240, 128},
    {"89", ".89t", ".89i", 160, 100},
    {"92p", ".9xt", ".9xi", 240, 128},
};

// A text file and a picture file made for the model, and the stand-in's
// --hold options that put their variables in its memory.
struct Held {
    std::vector<std::string> options;
};

Held holdNotesAndLogo(TempDir& dir, const Model& m) {
    writeBytes(dir.file("notes.txt"), "&C#3Notes#3\r\nkept on the calculator");
    writeBytes(dir.file("logo.png"), drova::test::greyPng(16, 8, [](int x, int y) {
                   return std::pair<unsigned char, unsigned char>((x + y) % 3 ? 255 : 0, 255);
               }));
    const std::string text = dir.file(std::string("notes") + m.text);
    const std::string picture = dir.file(std::string("logo") + m.picture);
    EXPECT_EQ(cli({"-f", "-m", m.option, "-o", text, dir.file("notes.txt")}).code, 0);
    EXPECT_EQ(cli({"picture", "-f", "-m", m.option, "-o", picture, dir.file("logo.png")}).code, 0);
    writeBytes(dir.file("notes.var"), variableOf(readBytes(text)));
    writeBytes(dir.file("logo.var"), variableOf(readBytes(picture)));
    return {{"--hold", "main\\notes:0B:" + dir.file("notes.var"), "--hold",
             "work\\logo:10:" + dir.file("logo.var")}};
}

TEST(CalculatorSide, ListsWhatItHoldsForEachModel) {
    for (const Model& m : kModels) {
        SCOPED_TRACE(m.option);
        TempDir dir;
        const Held held = holdNotesAndLogo(dir, m);
        StandIn calculator("vti", m.option, "ok", dir.path(), held.options);
        ASSERT_TRUE(calculator.ready());
        const CliRun r = cli({"list", "--cable", "vti:2", "-m", m.option});
        EXPECT_EQ(r.code, 0) << r.err;
        const std::size_t notes = readBytes(dir.file("notes.var")).size();
        const std::size_t logo = readBytes(dir.file("logo.var")).size();
        EXPECT_EQ(r.out, "main\\notes TEXT " + std::to_string(notes) + "\nwork\\logo PIC " +
                             std::to_string(logo) + "\n");
        calculator.finish();
    }
}

// A text comes back as --to-text writes its file, a picture as to-image
// draws it; a name it does not hold is said and nothing is written.
TEST(CalculatorSide, ReceivesATextAndAPictureAsTheyWereMade) {
    for (const Model& m : kModels) {
        SCOPED_TRACE(m.option);
        TempDir dir;
        const Held held = holdNotesAndLogo(dir, m);
        ASSERT_EQ(cli({"--to-text", "-o", dir.file("expected.txt"),
                       dir.file(std::string("notes") + m.text)})
                      .code,
                  0);
        ASSERT_EQ(cli({"to-image", "-o", dir.file("expected.png"),
                       dir.file(std::string("logo") + m.picture)})
                      .code,
                  0);
        {
            StandIn calculator("vti", m.option, "ok", dir.path(), held.options);
            ASSERT_TRUE(calculator.ready());
            std::filesystem::create_directory(dir.file("back"));
            const CliRun r = cli({"receive", "notes", "work\\logo", "--cable", "vti:2", "-m",
                                  m.option, "-o", dir.file("back")});
            EXPECT_EQ(r.code, 0) << r.err;
            calculator.finish();
        }
        EXPECT_EQ(readBytes(dir.file("back/notes.txt")), readBytes(dir.file("expected.txt")));
        EXPECT_TRUE(PngImage(dir.file("back/logo.png")) == PngImage(dir.file("expected.png")));

        std::filesystem::create_directory(dir.file("none"));
        StandIn calculator("vti", m.option, "ok", dir.path(), held.options);
        ASSERT_TRUE(calculator.ready());
        const CliRun r = cli({"receive", "notes", "other", "--cable", "vti:2", "-m", m.option, "-o",
                              dir.file("none")});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("The calculator holds no variable main\\other."), std::string::npos)
            << r.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir.file("none")));
        calculator.finish();
    }
}

// The screen at the model's size, as the calculator shows it (a TI-89's rows
// are cut from the display's 240 pixels), every pixel where it was.
TEST(CalculatorSide, TheScreenIsTheCalculatorsAtItsSize) {
    for (const Model& m : kModels) {
        SCOPED_TRACE(m.option);
        TempDir dir;
        StandIn calculator("vti", m.option, "ok", dir.path());
        ASSERT_TRUE(calculator.ready());
        const CliRun r = cli({"screenshot", dir.file("screen.png"), "--cable", "vti:2", "-m",
                              m.option, "--scale", "2"});
        EXPECT_EQ(r.code, 0) << r.err;
        calculator.finish();
        const PngImage shot(dir.file("screen.png"));
        ASSERT_EQ(shot.width(), 2 * m.width);
        ASSERT_EQ(shot.height(), 2 * m.height);
        // The stand-in shows columns 0-3 of every 16 dark.
        const std::uint32_t dark = shot.pixel(0, 0);
        const std::uint32_t light = shot.pixel(2 * 4, 0);
        EXPECT_NE(dark, light);
        for (int y = 0; y < m.height; y += 7)
            for (int x = 0; x < m.width; ++x)
                ASSERT_EQ(shot.pixel(2 * x + 1, 2 * y + 1), x % 16 < 4 ? dark : light)
                    << x << "," << y;
    }
}

// A variable of the name the calculator holds is not replaced without
// --force; with it, it is. The TiEmu cable carries the three sessions.
TEST(CalculatorSide, SendNeverReplacesAVariableUnasked) {
    TempDir dir;
    writeBytes(dir.file("notes.txt"), "A new text of the same name");
    const std::string mine = dir.file("mine.var");
    writeBytes(mine, variableOf(drova::test::calcFileOf("The user's own notes", "notes",
                                                        drova::CalcModel::TI89)));
    StandIn calculator("tie", "89", "ok", dir.path(),
                       {"--hold", "main\\notes:0B:" + mine, "--until-told", "yes"});
    ASSERT_TRUE(calculator.ready());
    const CliRun refused = cli({"--send", "--cable", "tie:2", "-m", "89", dir.file("notes.txt")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("The calculator holds main\\notes already: sending would "
                               "replace it. Nothing was sent; --force replaces."),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(refused.out, "");
    // Another name goes, and the held one is still the user's.
    EXPECT_EQ(
        cli({"--send", "--cable", "tie:2", "-m", "89", "-n", "notes2", dir.file("notes.txt")}).code,
        0);
    const CliRun forced =
        cli({"--send", "-f", "--cable", "tie:2", "-m", "89", dir.file("notes.txt")});
    EXPECT_EQ(forced.code, 0) << forced.err;
    EXPECT_EQ(calculator.finish(), 2);
    ASSERT_EQ(cli({"-m", "89", dir.file("notes.txt")}).code, 0);
    EXPECT_EQ(calculator.received("main_notes"), variableOf(readBytes(dir.file("notes.89t"))));
}

// --folder puts the text in that folder; its pictures stay in main, where
// its tags name them, and each is checked before anything goes.
TEST(CalculatorSide, SendIntoAFolderKeepsThePicturesInMain) {
    TempDir dir;
    writeBytes(dir.file("dot.png"), drova::test::greyPng(8, 8, [](int x, int) {
                   return std::pair<unsigned char, unsigned char>(x % 2 ? 0 : 255, 255);
               }));
    ASSERT_EQ(cli({"picture", "-m", "92p", "-n", "dot", dir.file("dot.png")}).code, 0);
    writeBytes(dir.file("page.txt"), "&Pmain\\dot\r\nBelow the dot");
    {
        StandIn calculator("vti", "92p", "ok", dir.path(), {"--hold", "main\\dot:10"});
        ASSERT_TRUE(calculator.ready());
        const CliRun r = cli(
            {"--send", "--folder", "work", "--cable", "vti:2", "-m", "92p", dir.file("page.txt")});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("holds main\\dot already"), std::string::npos) << r.err;
        EXPECT_EQ(calculator.finish(), 0);
    }
    StandIn calculator("vti", "92p", "ok", dir.path(), {"--hold", "main\\page:0B"});
    ASSERT_TRUE(calculator.ready());
    const CliRun r =
        cli({"--send", "--folder", "work", "--cable", "vti:2", "-m", "92p", dir.file("page.txt")});
    EXPECT_EQ(r.code, 0) << r.err; // main\page is another variable than work\page
    EXPECT_NE(r.out.find("work\\page"), std::string::npos) << r.out;
    EXPECT_EQ(calculator.finish(), 2);
    EXPECT_FALSE(calculator.received("work_page").empty());
    EXPECT_EQ(calculator.received("main_dot"), variableOf(readBytes(dir.file("dot.9xi"))));
}

// Each exchange's failures, at its first packet: said, nothing written.
TEST(CalculatorSide, EachFailureIsSaidAndWritesNothing) {
    TempDir dir;
    const struct {
        const char* when;
        const char* behave;
        const char* says;
    } cases[] = {
        {"list", "silent",
         "The calculator stopped answering. If it shows a message, press "
         "ENTER on it"},
        {"list", "garbage", "The list of the calculator's variables could not be read."},
        {"list", "hangup", "The calculator stopped answering."},
        {"receive", "short", "The calculator stopped answering."},
        {"receive", "garbage", "The variable could not be received."},
        {"screen", "silent", "The calculator stopped answering."},
        {"screen", "garbage", "The calculator's screen could not be received."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.when) + " " + c.behave);
        StandIn calculator("vti", "92p", c.behave, dir.path(),
                           {"--when", c.when, "--hold", "main\\notes:0B"});
        ASSERT_TRUE(calculator.ready());
        const std::string when = c.when;
        const std::vector<std::string> args =
            when == "list" ? std::vector<std::string>{"list"}
            : when == "receive"
                ? std::vector<std::string>{"receive", "notes", "-o", dir.file("notes.txt")}
                : std::vector<std::string>{"screenshot", dir.file("screen.png")};
        std::vector<std::string> full = args;
        full.insert(full.end(), {"--cable", "vti:2", "-m", "92p"});
        const CliRun r = cli(full);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        calculator.finish();
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
}

} // namespace
