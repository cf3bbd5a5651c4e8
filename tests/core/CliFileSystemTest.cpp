// drova-export at the edges: a file-size limit, file system errors, special
// folders, read-only mounts and names that hold terminal escapes.
#include "CliRun.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using drova::test::cli;
using drova::test::filesIn;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;

// What a finished child left behind. Its standard output is not captured and goes wherever the
// test's own does.
struct ProcessRun {
    int status = -1; // the exit code, or 128 + the signal that ended it
    std::string err;
};

// A running child and the read end of the pipe on its standard error. Each one must go to finish()
// once, which closes the descriptor and reaps the child.
struct Started {
    pid_t pid = -1;
    int errFd = -1;
};

// The real program, with a file-size limit (0: none) and, when given, a
// current folder that is removed before it starts.
Started startProgram(const std::vector<std::string>& args, rlim_t fileSizeLimit,
                     const std::string& goneFolder = {}) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        // Limits and signal settings made here, between fork and exec, reach the program but not
        // the test process, which must still write its own files.
        if (fileSizeLimit) {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_DFL); // as a shell starts it, whatever this process does
        }
        // Linux refuses rmdir("."), so after a successful chdir the folder is removed by its path
        // while it is still the current one. Status 99 means that this failed as well.
        if (!goneFolder.empty() && (::chdir(goneFolder.c_str()) != 0 || ::rmdir(".") != 0) &&
            ::rmdir(goneFolder.c_str()) != 0)
            ::_exit(99);
        // execv takes pointers without const but does not change the strings. They borrow from
        // args, which lives until the program replaces this process. The first entry is the
        // program's own path, by convention.
        std::vector<char*> argv{const_cast<char*>(DROVA_EXPORT_BIN)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer. It returns just on failure,
        // and then the child leaves with 98.
        argv.push_back(nullptr);
        ::execv(DROVA_EXPORT_BIN, argv.data());
        ::_exit(98);
    }
    ::close(pipeFds[1]);
    // The parent's write end is closed by now. Were it open, the read loop in finish() would wait
    // for an end of file that does not come.
    return {pid, pipeFds[0]};
}

// Reads to the end before waiting: a child that writes more than the pipe holds would block, and a
// waitpid made first would then not return.
ProcessRun finish(const Started& started) {
    ProcessRun run;
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = ::read(started.errFd, buffer.data(), buffer.size())) > 0;)
        run.err.append(buffer.data(), static_cast<std::size_t>(n));
    ::close(started.errFd);
    int status = 0;
    ::waitpid(started.pid, &status, 0);
    // This follows the shell's convention: a child ended by SIGABRT, signal 6, gives 134.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// Starts and finishes in one go. The race test calls the two halves itself so that its processes
// overlap.
ProcessRun runProgram(const std::vector<std::string>& args, rlim_t fileSizeLimit,
                      const std::string& goneFolder = {}) {
    return finish(startProgram(args, fileSizeLimit, goneFolder));
}

TEST(CliFileSystem, AFileSizeLimitFailsTheWriteWithItsReason) {
    TempDir dir;
    // An export of 5000 characters goes past the limit of 1000 bytes, so the write fails on its
    // way.
    writeBytes(dir.file("in.txt"), std::string(5000, 'a'));
    writeBytes(dir.file("in.92t"), "old export");
    const ProcessRun r = runProgram({"--force", dir.file("in.txt")}, 1000);
    EXPECT_EQ(r.status, 1) << "not ended by SIGXFSZ: " << r.err;
    EXPECT_NE(r.err.find(std::strerror(EFBIG)), std::string::npos) << r.err;
    // With --force the old file may be replaced, but not by a write that failed.
    EXPECT_EQ(readBytes(dir.file("in.92t")), "old export");
    EXPECT_EQ(filesIn(dir.path()).size(), 2u) << "no temporary file left";
}

TEST(CliFileSystem, OfRunsRacingForANewFileWithoutForceExactlyOneWrites) {
    TempDir dir;
    std::vector<Started> runs;
    for (int i = 0; i < 20; ++i) {
        writeBytes(dir.file("in" + std::to_string(i) + ".txt"), "text " + std::to_string(i));
        // All twenty are started before the first is waited for, so they compete for the same
        // output.
        runs.push_back(startProgram(
            {"-o", dir.file("out.92t"), dir.file("in" + std::to_string(i) + ".txt")}, 0));
    }
    int written = 0;
    for (const Started& run : runs) {
        const ProcessRun r = finish(run);
        if (r.status == 0) {
            ++written;
            continue;
        }
        EXPECT_EQ(r.status, 1) << r.err;
        // A loser may find the file there when it looks, or lose later when it tries to create it.
        // The two moments give different words, and both are right.
        const bool saysItExists = r.err.find("exists already") != std::string::npos ||
                                  r.err.find(std::strerror(EEXIST)) != std::string::npos;
        EXPECT_TRUE(saysItExists) << r.err;
    }
    EXPECT_EQ(written, 1);
    // One whole file: "text N" or "text NN" as its one line.
    const std::size_t size = readBytes(dir.file("out.92t")).size();
    // The single line has 6 characters for N below 10 and 7 from there on, and the file adds 95
    // bytes: 101 or 102. A mix of two runs would not fit.
    EXPECT_TRUE(size == 101u || size == 102u) << size;
    EXPECT_EQ(filesIn(dir.path()).size(), 21u) << "the inputs and one output, nothing left";
}

TEST(CliFileSystem, FileSystemErrorsAreMessagesNotAborts) {
    TempDir dir;
    writeBytes(dir.file("in.txt"), "text");
    // The link points to itself, so resolving any path through it fails with ELOOP.
    fs::create_symlink("loop", dir.path() / "loop");
    const struct {
        const char* what;
        std::string folder;
    } cases[] = {
        {"a folder name over the limit", dir.file(std::string(300, 'd'))},
        {"a symlink loop", dir.file("loop/pages")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = cli({"--screens", c.folder, dir.file("in.txt")});
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find("drova-export: "), std::string::npos) << r.err;
    }
    // A relative output after the current folder was removed.
    fs::create_directory(dir.path() / "gone");
    // The input is given by its path in dir, so just the output depends on the folder that is
    // gone.
    const ProcessRun gone = runProgram({"-o", "out.92t", dir.file("in.txt")}, 0, dir.file("gone"));
    // Status 1 is the program's own answer: 98 or 99 would come from startProgram's child, and
    // more than 128 from a signal such as an abort.
    EXPECT_EQ(gone.status, 1) << gone.err;
    EXPECT_NE(gone.err.find("drova-export: "), std::string::npos) << gone.err;
}

TEST(CliFileSystem, ATargetsTypeDecidesNotItsFolder) {
    if (!fs::is_directory("/dev/shm"))
        GTEST_SKIP() << "no /dev/shm here";
    TempDir dir;
    writeBytes(dir.file("in.txt"), "Hi");
    // The process id keeps test runs at the same time from sharing a target.
    const std::string target = "/dev/shm/drova-edges-" + std::to_string(::getpid()) + ".92t";
    const auto r = cli({"-o", target, dir.file("in.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    // The two characters of "Hi" and the same 95 bytes around them as in the race test.
    EXPECT_EQ(readBytes(target).size(), 97u);
    // The target lies outside the temporary folder, so the test removes it itself.
    fs::remove(target);
}

TEST(CliFileSystem, AReadOnlyMountSaysSo) {
    TempDir dir;
    const std::string mountPoint = dir.file("ro");
    fs::create_directory(mountPoint);
    // Mounting needs privileges that an ordinary user lacks, so a refusal skips the test instead
    // of failing it.
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    // The old output has to be written before the remount below makes the file system read-only.
    writeBytes(mountPoint + "/in.92t", "old");
    writeBytes(dir.file("in.txt"), "Hi");
    ASSERT_EQ(::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    const auto r = cli({"--force", "-o", mountPoint + "/in.92t", dir.file("in.txt")});
    ::umount2(mountPoint.c_str(), MNT_DETACH);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(std::strerror(EROFS)), std::string::npos) << r.err;
}

TEST(CliFileSystem, EscapesInNamesNeverReachTheTerminalRaw) {
    TempDir dir;
    const std::string name = dir.file("bad\x1b[31mname.txt");
    const auto missing = cli({name});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err.find('\x1b'), std::string::npos) << missing.err;
    // The escape byte turns into four visible characters, and the harmless rest of the sequence
    // stays as it is.
    EXPECT_NE(missing.err.find("\\x1B[31m"), std::string::npos) << missing.err;

    writeBytes(name, "Hi");
    // The name holds a terminal title sequence. The exit code is left open here: what counts is
    // that neither stream carries the raw byte.
    const auto written = cli({"-n", "a\x1b]0;x\x07", name});
    EXPECT_EQ(written.out.find('\x1b'), std::string::npos) << written.out;
    EXPECT_EQ(written.err.find('\x1b'), std::string::npos) << written.err;

    // A mark that turns the text's direction (U+202E) is escaped too: it would
    // show "txt.exe" as "exe.txt".
    const auto turned = cli({dir.file("gone\u202Etxt.exe")});
    EXPECT_EQ(turned.code, 1);
    EXPECT_EQ(turned.err.find("\u202E"), std::string::npos) << turned.err;
    EXPECT_NE(turned.err.find("\\u202E"), std::string::npos) << turned.err;
}

// Options with a value the program cannot use are bad usage (status 2), and
// nothing is written; each message names the value and the reason.
TEST(CliFileSystem, NamesAndTargetsThatCannotBeAreRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    writeBytes(dir.file("small.txt"), "Hi");
    // The last row ends with 1, not 2: its value has a usable form, but the path turns out to be a
    // file.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"-n", "", dir.file("small.txt")}, 2, "A name needs 1 to 8 characters"},
        {{"-n", "9lives", dir.file("small.txt")}, 2, "starts with a letter"},
        {{"--folder", "..", dir.file("small.txt")}, 2, "the folder name"},
        {{"--folder", "", dir.file("small.txt")}, 2, "the folder name"},
        {{"--folder", "a/b", dir.file("small.txt")}, 2, "cannot stand in a name"},
        {{"--group", "-", dir.file("small.txt")}, 2, "--group writes a file"},
        {{"--screens", "-", dir.file("small.txt")}, 2, "--screens writes a folder"},
        {{"--screens", dir.file("small.txt"), dir.file("small.txt")}, 1, "is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args[1]);
        const auto r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(drova::test::filesIn(dir.path()), std::vector<std::string>{"small.txt"});
    }
    // The last row named this file as the folder for the screens, so its content is checked
    // besides its presence.
    EXPECT_EQ(readBytes(dir.file("small.txt")), "Hi");
}

} // namespace
