// Proved on a calculator OS: what we write goes to PedroM in TiEmu and comes
// back unchanged, for the TI-92 Plus, the Voyage 200 and the TI-89. (There is
// no PedroM for the original TI-92; its files keep the libtifiles check.)
#include "CalcFileFixtures.h"
#include "CliRun.h"
#include "PedromCalculator.h"
#include "PngImage.h"
#include "TempDir.h"

#include "core/calculator/CalcModel.h"
#include "link/SendText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <ostream>
#include <thread>

namespace {

using drova::CalcModel;
using drova::test::cli;
using drova::test::CliRun;
using drova::test::PedromCalculator;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::variableOf;
using drova::test::writeBytes;
namespace fs = std::filesystem;

// Every byte value but 0, CR and LF: 253 codes. A line break after each multiple of 16 gives 15
// breaks, so the last line holds 241 to 255.
std::string allCodes() {
    std::string text;
    for (int c = 1; c < 256; ++c) {
        if (c == '\r' || c == '\n')
            continue;
        text += static_cast<char>(c);
        if (c % 16 == 0)
            text += "\r\n";
    }
    return text;
}

// 654 lines of 98 letters and a CRLF are 65400 characters; the 40 at the end make 65440.
std::string largest() {
    std::string text;
    for (int i = 0; i < 654; ++i)
        text += std::string(98, static_cast<char>('a' + i % 26)) + "\r\n";
    return text + std::string(40, 'z'); // 65445 bytes of data, the most there is
}

// Where a failure's picture of the emulated screen goes: the build's test
// folder, kept after the run.
fs::path artifact(const std::string& name) {
    return fs::current_path() / ("pedrom-" + name + ".png");
}

struct Model {
    CalcModel model;
    const char* option;
    const char* extension;
    const char* group;
    const char* name;
};

void PrintTo(const Model& m, std::ostream* out) {
    *out << m.name;
}

std::string pictureExtension(const Model& m) {
    return drova::pictureExtensionOf(m.model);
}

std::string bookText(int lines) {
    std::string book = "&C#3Book#3\r\n#1";
    for (int i = 0; i < lines; ++i)
        book += "#ULine " + std::to_string(i) + "#U of a book in parts\r\n";
    return book;
}

// Boots PedroM, or fails the test with the reason and the screen's picture.
#define BOOT_OR_FAIL(calculator, label)                                                            \
    if (!PedromCalculator::available())                                                            \
        GTEST_SKIP()                                                                               \
            << "tiemu (with PedroM) or Xvfb is not installed: apt-get install tiemu xvfb";         \
    if (!(calculator).problem().empty()) {                                                         \
        (calculator).saveScreen(artifact(label));                                                  \
        FAIL() << (calculator).problem() << " (screen: " << artifact(label) << ")";                \
    }

class PedromRoundTrip : public ::testing::TestWithParam<Model> {};

TEST_P(PedromRoundTrip, WhatWeWriteComesBackUnchanged) {
    const Model m = GetParam();
    TempDir dir;
    PedromCalculator calculator(m.model, dir.path() / "emulator");
    BOOT_OR_FAIL(calculator, m.option);
    const struct {
        const char* name;
        std::string text;
    } texts[] = {
        {"plain", "Hello, calculator\r\nA second line"},
        {"tags", "&C#3Title#3\r\n&-\r\n#WSome #Uwords#U, #I#Vmore#V#I and #E2#E\r\n&.#1small#1"
                 "\r\n&=&R&Pmain\\logo end"},
        {"codes", allCodes()},
        {"largest", largest()},
        {"empty", ""},
        {"symbols", "\x16 Answer \x0F\r\n\x10 next \x1A"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        writeBytes(dir.file(std::string(t.name) + ".txt"), t.text);
        const std::string file = dir.file(std::string(t.name) + m.extension);
        ASSERT_EQ(cli({"-m", m.option, "-o", file, dir.file(std::string(t.name) + ".txt")}).code,
                  0);
        std::string why;
        ASSERT_TRUE(calculator.send(file, why)) << why;
        const auto back = calculator.receive(t.name, why);
        if (!back)
            calculator.saveScreen(artifact(std::string(m.option) + "-" + t.name));
        ASSERT_TRUE(back.has_value()) << why;
        EXPECT_TRUE(*back == variableOf(readBytes(file)))
            << "differs: " << back->size() << " bytes came back of "
            << variableOf(readBytes(file)).size();
        // What came back, as a file again, reads as the text exported.
        std::string image = readBytes(file);
        image.replace(86, back->size(), *back);
        writeBytes(dir.file(std::string("back") + m.extension), image);
        const CliRun text = cli({"--to-text", "-f", "-o", dir.file("back.txt"),
                                 dir.file(std::string("back") + m.extension)});
        ASSERT_EQ(text.code, 0) << text.err;
        ASSERT_EQ(cli({"--to-text", "-f", "-o", dir.file("sent.txt"), file}).code, 0);
        EXPECT_EQ(readBytes(dir.file("back.txt")), readBytes(dir.file("sent.txt")));
    }

    // A picture made of an image, and a text with its picture in one group:
    // each comes back unchanged.
    {
        // An image (a PNG, made here from a picture by to-image) made the model's picture.
        writeBytes(dir.file("logo.txt"), "&Plogo the logo\r\nand text");
        writeBytes(dir.file("logo.92i"), drova::test::pictureFileOf(64, 40, [](int x, int y) {
                       return (x / 8 + y / 8) % 2 == 0;
                   }));
        ASSERT_EQ(cli({"to-image", "-o", dir.file("logo.png"), dir.file("logo.92i")}).code, 0);
        fs::remove(dir.file("logo.92i"));
        const std::string picture = dir.file(std::string("logo") + pictureExtension(m));
        ASSERT_EQ(
            cli({"picture", "--threshold", "-m", m.option, "-o", picture, dir.file("logo.png")})
                .code,
            0);
        std::string why;
        ASSERT_TRUE(calculator.send(picture, why)) << why;
        const auto back = calculator.receive("logo", why, 0x10);
        if (!back)
            calculator.saveScreen(artifact(std::string(m.option) + "-picture"));
        ASSERT_TRUE(back.has_value()) << why;
        EXPECT_TRUE(*back == variableOf(readBytes(picture))) << "the picture differs";
    }

    // A split text's parts in one group: each part comes back unchanged.
    writeBytes(dir.file("book.txt"), bookText(2600));
    ASSERT_EQ(cli({"--split", "-m", m.option, dir.file("book.txt")}).code, 0);
    ASSERT_EQ(cli({"--split", "-m", m.option, "--group", dir.file(std::string("book") + m.group),
                   dir.file("book.txt")})
                  .code,
              0);
    std::string why;
    ASSERT_TRUE(calculator.send(dir.file(std::string("book") + m.group), why)) << why;
    for (const char* part : {"book1", "book2"}) {
        const auto back = calculator.receive(part, why);
        ASSERT_TRUE(back.has_value()) << why;
        EXPECT_TRUE(*back == variableOf(readBytes(dir.file(std::string(part) + m.extension))))
            << part;
    }

    // drova-export --send, in a cable session of its own, puts the exported
    // file's data there.
    writeBytes(dir.file("sent.txt"), "Sent by drova-export --send");
    calculator.releaseLink();
    const CliRun sent = cli({"--send", "--cable", "tie:2", "-m", m.option, dir.file("sent.txt")});
    ASSERT_EQ(sent.code, 0) << sent.err;
    ASSERT_TRUE(calculator.takeLink()) << calculator.problem();
    ASSERT_EQ(cli({"-f", "-m", m.option, "-o", dir.file(std::string("sent") + m.extension),
                   dir.file("sent.txt")})
                  .code,
              0);
    const auto back = calculator.receive("sent", why);
    if (!back)
        calculator.saveScreen(artifact(std::string(m.option) + "-sent"));
    ASSERT_TRUE(back.has_value()) << why;
    EXPECT_TRUE(*back == variableOf(readBytes(dir.file(std::string("sent") + m.extension))));

    // The calculator's side through the command line: what it holds, a text
    // and a picture back as files, its screen. PedroM's image is a TI-92
    // Plus's: spoken to as a Voyage 200 it takes variables, but the
    // directory the link library reads from it holds garbage entries.
    if (m.model == CalcModel::V200)
        return;
    calculator.releaseLink();
    const CliRun listed = cli({"list", "--cable", "tie:2", "-m", m.option});
    ASSERT_EQ(listed.code, 0) << listed.err;
    EXPECT_NE(listed.out.find("main\\sent TEXT "), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("main\\logo PIC "), std::string::npos) << listed.out;
    // A text of a name it holds is not sent again without --force; what it
    // holds comes back below as it was.
    fs::create_directory(dir.file("again"));
    writeBytes(dir.file("again/sent.txt"), "Another text of the same name");
    const CliRun again =
        cli({"--send", "--cable", "tie:2", "-m", m.option, dir.file("again/sent.txt")});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("holds main\\sent already"), std::string::npos) << again.err;
    fs::create_directory(dir.file("received"));
    const CliRun received = cli({"receive", "sent", "main\\logo", "--cable", "tie:2", "-m",
                                 m.option, "-o", dir.file("received")});
    // A receive timed out once, its cause not found yet: the screen shows
    // what the calculator was at then.
    if (received.code != 0)
        calculator.saveScreen(artifact(std::string(m.option) + "-receive"));
    ASSERT_EQ(received.code, 0) << received.err
                                << " (screen: " << artifact(std::string(m.option) + "-receive")
                                << ")";
    EXPECT_EQ(readBytes(dir.file("received/sent.txt")), readBytes(dir.file("sent.txt")));
    ASSERT_EQ(cli({"to-image", "-f", "-o", dir.file("logo-sent.png"),
                   dir.file(std::string("logo") + pictureExtension(m))})
                  .code,
              0);
    EXPECT_EQ(readBytes(dir.file("received/logo.png")), readBytes(dir.file("logo-sent.png")));
    const CliRun missing = cli({"receive", "nosuch", "--cable", "tie:2", "-m", m.option});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("holds no variable main\\nosuch"), std::string::npos)
        << missing.err;
    // The shell prints the text sent (PedroM has no text reader): the
    // screenshot is kept beside the test as the guide's picture of it.
    ASSERT_TRUE(calculator.takeLink()) << calculator.problem();
    ASSERT_TRUE(calculator.typeKeys("cat sent\r", why)) << why;
    calculator.releaseLink();
    const CliRun shot =
        cli({"screenshot", "-f", artifact(std::string(m.option) + "-screenshot").string(),
             "--scale", "2", "--cable", "tie:2", "-m", m.option});
    ASSERT_EQ(shot.code, 0) << shot.err;
    fs::copy_file(artifact(std::string(m.option) + "-screenshot"), dir.file("screen.png"));
    const drova::test::PngImage screen(dir.file("screen.png"));
    EXPECT_EQ(screen.width(), 2 * (m.model == CalcModel::TI89 ? 160 : 240));
    EXPECT_EQ(screen.height(), 2 * (m.model == CalcModel::TI89 ? 100 : 128));
    int dark = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            dark += screen.pixel(x, y) != screen.pixel(0, 0);
    EXPECT_GT(dark, 100) << "the shell's screen, not a blank one";
    ASSERT_TRUE(calculator.takeLink()) << calculator.problem();
}

// A send leaves the cable and the calculator as it found them: a send right
// after another, one cancelled partway, a text in parts, and then another
// program's session all work.
TEST(PedromSend, EverySendLeavesTheCableAsItFoundIt) {
    TempDir dir;
    PedromCalculator calculator(CalcModel::TI92P, dir.path() / "emulator");
    BOOT_OR_FAIL(calculator, "send");
    calculator.releaseLink();
    for (const char* name : {"first", "second"}) {
        writeBytes(dir.file(std::string(name) + ".txt"), std::string("The ") + name + " text");
        const CliRun r =
            cli({"--send", "--cable", "tie:2", "-m", "92p", dir.file(std::string(name) + ".txt")});
        ASSERT_EQ(r.code, 0) << name << ": " << r.err;
    }

    // Cancelled once the parts are under way.
    drova::SendProgress progress;
    std::atomic<bool> over{false};
    std::thread canceller([&] {
        while (!over && progress.percent == 0)
            std::this_thread::yield();
        progress.cancel = true;
    });
    std::vector<std::string> lines;
    for (int i = 0; i < 3000; ++i)
        lines.push_back("#ULine " + std::to_string(i) + "#U of a cancelled book");
    const drova::LinkResult cancelled = drova::sendText(
        {drova::CableKind::TiEmu, 2}, CalcModel::TI92P, "stopped", lines, {}, &progress);
    over = true;
    canceller.join();
    EXPECT_EQ(cancelled.status, drova::LinkResult::Status::Cancelled) << cancelled.message;
    // The part under way when Cancel came is finished, and is whole there.
    EXPECT_NE(cancelled.message.find("after 1 of 2 parts"), std::string::npos) << cancelled.message;
    std::string stopped;
    for (const auto& line : lines)
        stopped += line + "\r\n";
    writeBytes(dir.file("stopped.txt"), stopped);
    ASSERT_EQ(cli({"--split", "-m", "92p", dir.file("stopped.txt")}).code, 0);

    writeBytes(dir.file("third.txt"), "The third text");
    const CliRun third = cli({"--send", "--cable", "tie:2", "-m", "92p", dir.file("third.txt")});
    ASSERT_EQ(third.code, 0) << third.err;
    // A text in parts goes as one group.
    writeBytes(dir.file("tome.txt"), bookText(2600));
    const CliRun split =
        cli({"--send", "--split", "--cable", "tie:2", "-m", "92p", dir.file("tome.txt")});
    ASSERT_EQ(split.code, 0) << split.err;
    ASSERT_EQ(cli({"--split", "-m", "92p", dir.file("tome.txt")}).code, 0);

    // Another program's session reads every one back, each as exported.
    for (const char* name : {"first", "second", "third"})
        ASSERT_EQ(cli({"-f", "-m", "92p", "-o", dir.file(std::string(name) + ".9xt"),
                       dir.file(std::string(name) + ".txt")})
                      .code,
                  0);
    ASSERT_TRUE(calculator.takeLink()) << calculator.problem();
    for (const char* name : {"first", "second", "third", "stopped1", "tome1", "tome2"}) {
        std::string why;
        const auto back = calculator.receive(name, why);
        if (!back)
            calculator.saveScreen(artifact(std::string("send-") + name));
        ASSERT_TRUE(back.has_value()) << why;
        EXPECT_TRUE(*back == variableOf(readBytes(dir.file(std::string(name) + ".9xt")))) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, PedromRoundTrip,
    ::testing::Values(Model{CalcModel::TI92P, "92p", ".9xt", ".9xg", "TI92Plus"},
                      Model{CalcModel::V200, "v200", ".v2t", ".v2g", "Voyage200"},
                      Model{CalcModel::TI89, "89", ".89t", ".89g", "TI89"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
