// drova-export -o -: the file or the text on standard output.
#include "CliRun.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

using drova::test::cli;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;

// The expected bytes come from the program itself. A plain export first writes in.92t, and the
// same export sent to "-" must then give exactly those bytes. Rows that fail expect an empty
// output, so nothing partial may reach a pipe.
TEST(StdoutCli, WritesToStandardOutputOnRequest) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "Hi\r\n\r\n");
    ASSERT_EQ(cli({dir.file("in.txt")}).code, 0);
    const std::string file = readBytes(dir.file("in.92t"));
    const struct {
        const char* what;
        std::vector<std::string> args;
        int code;
        std::string out;
    } cases[] = {
        {"export", {"-o", "-", dir.file("in.txt")}, 0, file},
        {"--to-text", {"--to-text", "-o", "-", dir.file("in.92t")}, 0, "Hi\r\n\r\n"},
        {"two inputs", {"-o", "-", dir.file("in.txt"), dir.file("in.txt")}, 2, ""},
        {"too large", {"-o", "-", dir.file("big.txt")}, 1, ""},
    };
    // The table holds only the path, so the file may be written after it, but it must exist before
    // the loop runs.
    writeBytes(dir.file("big.txt"), std::string(70000, 'x'));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("-")));
#ifndef _WIN32
    // /dev/stdout is a device, never replaced by a file.
    const auto device = cli({"--force", "-o", "/dev/stdout", dir.file("in.txt")});
    // Even --force, given here, does not lift the refusal.
    EXPECT_EQ(device.code, 1);
    EXPECT_NE(device.err.find("not a regular file"), std::string::npos) << device.err;
#endif
}

#ifndef _WIN32
// The real program onto a full device: it fails with the system's reason, for
// each verb that writes to standard output.
TEST(StdoutCli, AFullDeviceIsSaidWithItsReason) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "Hi");
    ASSERT_EQ(cli({dir.file("in.txt")}).code, 0);
    // The two arrays are paired by index: the export reads the text, while --to-text reads the
    // in.92t that the export above has made.
    const std::string verbs[] = {"-o - ", "--to-text -o - "};
    const std::string inputs[] = {dir.file("in.txt"), dir.file("in.92t")};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(verbs[i]);
        const std::string command = std::string(DROVA_EXPORT_BIN) + " " + verbs[i] + "'" +
                                    inputs[i] + "' >/dev/full 2>'" + dir.file("err") + "'";
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit code. WEXITSTATUS means something only once
        // WIFEXITED has shown that the program ended by itself and not by a signal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_NE(readBytes(dir.file("err"))
                      .find("standard output: cannot be written: No space left on device"),
                  std::string::npos)
            << readBytes(dir.file("err"));
    }
}
#endif

} // namespace
