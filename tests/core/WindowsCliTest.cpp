// drova-export on Windows: names in any script, letter case that does not
// tell files apart, drive letters, the read-only attribute, and standard
// output that stays binary.
#include "CliRun.h"
#include "TempDir.h"

#include "core/document/MemorySurface.h"
#include "core/files/Paths.h"
#include "core/varfile/WriteTextVariable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <windows.h>

namespace {

namespace fs = std::filesystem;
using drova::nameOf;
using drova::pathOf;
using drova::test::cli;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;

// What the writer makes of a text, for comparing with the command's file.
std::string expectedExport(const std::string& text, const std::string& name) {
    TempDir dir;
    const auto written =
        drova::writeTextVariable(pathOf(dir.file("x.92t")), name, drova::MemorySurface(text));
    EXPECT_TRUE(written) << written.message;
    return readBytes(dir.file("x.92t"));
}

TEST(WindowsCli, NamesInAnyScriptAreReadAndWritten) {
    TempDir dir;
    const std::string folder = dir.file("\xCE\xB1\xCE\xB2\xCE\xB3 caf\xC3\xA9"); // "αβγ café"
    fs::create_directory(pathOf(folder));
    const std::string input = nameOf(pathOf(folder) / pathOf("r\xC3\xA9sum\xC3\xA9 1.txt"));
    writeBytes(input, "Hi\r\n");
    const auto r = cli({"-n", "\xCE\xB1\xCE\xB2", input}); // -n "αβ"
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string output = nameOf(pathOf(folder) / pathOf("r\xC3\xA9sum\xC3\xA9 1.92t"));
    EXPECT_EQ(readBytes(output),
              expectedExport("Hi\r\n", "\x80\x81")); // α β in the calculator's codes
}

TEST(WindowsCli, AnOutputThatIsTheInputInOtherLettersIsRefused) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "keep me");
    const auto r = cli({"--force", "-o", dir.file("IN.TXT"), dir.file("in.txt")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("is one of the input files"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(dir.file("in.txt")), "keep me");
}

TEST(WindowsCli, DriveLettersAndRelativeNames) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "Hi");
    const std::string absolute = nameOf(fs::absolute(dir.path() / "abs.92t"));
    ASSERT_EQ(absolute.substr(1, 2), ":\\") << absolute;
    EXPECT_EQ(cli({"-o", absolute, dir.file("in.txt")}).code, 0);
    EXPECT_EQ(readBytes(absolute), expectedExport("Hi", "in"));

    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    const auto r = cli({"-o", "rel.92t", "in.txt"});
    fs::current_path(before);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readBytes(dir.file("rel.92t")), expectedExport("Hi", "in"));
}

TEST(WindowsCli, AReadOnlyFileIsNotReplaced) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "Hi");
    writeBytes(dir.file("in.92t"), "old");
    SetFileAttributesW(pathOf(dir.file("in.92t")).c_str(), FILE_ATTRIBUTE_READONLY);
    const auto r = cli({"--force", dir.file("in.txt")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(readBytes(dir.file("in.92t")), "old");
    SetFileAttributesW(pathOf(dir.file("in.92t")).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// drova-export.exe, beside this program's folder.
fs::path exporter() {
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), DWORD(self.size())));
    return fs::path(self).parent_path().parent_path() / "drova-export.exe";
}

// What the real program writes to its standard output.
std::string standardOutputOf(const std::wstring& arguments) {
    const std::wstring command = L"\"\"" + exporter().wstring() + L"\" " + arguments + L" 2>NUL\"";
    FILE* pipe = _wpopen(command.c_str(), L"rb");
    if (!pipe)
        return "(not started)";
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(_pclose(pipe), 0);
    return out;
}

// The real program: its standard output carries the bytes unchanged.
TEST(WindowsCli, StandardOutputIsBinary) {
    TempDir dir;
    // 171 characters: the file is 266 bytes long, and its size field holds 0x0A.
    const std::string text(171, 'a');
    writeBytes(dir.file("in.txt"), text);
    const std::wstring input = L"\"" + pathOf(dir.file("in.txt")).wstring() + L"\"";
    const std::string file = expectedExport(text, "in");
    ASSERT_NE(file.find('\n'), std::string::npos);
    EXPECT_EQ(standardOutputOf(L"-o - " + input), file) << "no CR added before LF";

    // Back to text: each line break is CR LF, never CR CR LF.
    writeBytes(dir.file("two.92t"), expectedExport("a\nb", "two"));
    const std::wstring calcFile = L"\"" + pathOf(dir.file("two.92t")).wstring() + L"\"";
    EXPECT_EQ(standardOutputOf(L"--to-text -o - " + calcFile), "a\r\nb");
}

// The real program's command line: a Greek name arrives whole, and gives the
// variable its name in the calculator's letters.
TEST(WindowsCli, TheCommandLineTakesNamesInAnyScript) {
    TempDir dir;
    const std::string input = dir.file("\xCE\xB1\xCE\xB2\xCE\xB3.txt"); // "αβγ.txt"
    writeBytes(input, "Hi");
    EXPECT_EQ(standardOutputOf(L"-o - \"" + pathOf(input).wstring() + L"\""),
              expectedExport("Hi", "\x80\x81\x83"));
}

} // namespace
