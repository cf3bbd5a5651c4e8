// Other processes in the way of drova-export: a terminating signal while it
// writes a set of files, or stages a send, leaves no temporary file and the
// old set whole (the signal is sent by strace at a chosen system call, so the
// moment is the same every run); runs writing one set at once take turns.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using drova::test::readBytes;
using drova::test::TempDir;
using drova::test::writeBytes;

struct Ended {
    bool started = false;
    int signal = 0; // the one that ended it, or 0
    int code = -1;
};

Ended run(std::vector<std::string> all, const std::vector<std::string>& extraEnvironment = {}) {
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env(extraEnvironment);
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    Ended ended;
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return ended;
    ended.started = true;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // strace ends as its tracee did: by the same signal.
    if (WIFSIGNALED(status))
        ended.signal = WTERMSIG(status);
    else if (WIFEXITED(status))
        ended.code = WEXITSTATUS(status);
    return ended;
}

// Runs drova-export under strace, which sends SIGTERM at the `when`th of
// the system calls named.
Ended runSignalledAt(const std::string& calls, int when, const std::vector<std::string>& args,
                     const std::vector<std::string>& extraEnvironment = {}) {
    std::vector<std::string> all = {"strace",
                                    "-f",
                                    "-qq",
                                    "-o",
                                    "/dev/null",
                                    "-e",
                                    "trace=" + calls,
                                    "-e",
                                    "inject=" + calls +
                                        ":signal=SIGTERM:when=" + std::to_string(when),
                                    DROVA_EXPORT_BIN};
    all.insert(all.end(), args.begin(), args.end());
    return run(all, extraEnvironment);
}

// Each file of a folder by name, with a digest of its bytes.
std::map<std::string, std::size_t> filesIn(const fs::path& folder) {
    std::map<std::string, std::size_t> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] =
            std::hash<std::string>()(readBytes(entry.path().string()));
    return files;
}

std::string book(const char* words, std::size_t size) {
    std::string text;
    for (int i = 0; text.size() < size; ++i)
        text += "#ULine " + std::to_string(i) + "#U " + words + "\r\n";
    return text;
}

// The set a run without a signal writes in `folder`, beside its text.
std::map<std::string, std::size_t> writeSet(const TempDir& folder, const std::string& text) {
    writeBytes(folder.file("book.txt"), text);
    EXPECT_EQ(run({DROVA_EXPORT_BIN, "--split", "--force", folder.file("book.txt")}).code, 0);
    auto files = filesIn(folder.path());
    files.erase("book.txt");
    return files;
}

TEST(Signals, ASplitStoppedWhileStagingLeavesTheOldSetAndNothingElse) {
    const TempDir dir;
    const auto old = writeSet(dir, book("of the old text", 300000));
    ASSERT_GE(old.size(), 4u);
    writeBytes(dir.file("book.txt"), book("of the new text", 300000));

    // The third file synced: two parts are staged, the third is being written.
    const Ended ended = runSignalledAt("fsync", 3, {"--split", "--force", dir.file("book.txt")});
    ASSERT_TRUE(ended.started) << "strace is not installed: apt-get install strace";
    EXPECT_EQ(ended.signal, SIGTERM) << "ended as the signal ends it, code " << ended.code;
    auto now = filesIn(dir.path());
    now.erase("book.txt");
    EXPECT_EQ(now, old) << "the old set, whole, and no temporary file";
}

// At each file opened, the temporary ones included: whatever the moment,
// no hidden temporary file is left, and the folder holds one whole set.
TEST(Signals, ASignalAtAnyOpeningLeavesNoTemporaryFile) {
    const TempDir clean;
    const std::string newText = book("of the new text", 200000);
    const auto fresh = writeSet(clean, newText);
    for (int when = 1; when <= 100; ++when) {
        SCOPED_TRACE(when);
        const TempDir dir;
        const auto old = writeSet(dir, book("of the old text", 200000));
        writeBytes(dir.file("book.txt"), newText);
        const Ended ended =
            runSignalledAt("open,openat", when, {"--split", "--force", dir.file("book.txt")});
        ASSERT_TRUE(ended.started) << "strace is not installed: apt-get install strace";
        auto now = filesIn(dir.path());
        now.erase("book.txt");
        EXPECT_TRUE(now == old || now == fresh) << "a set half old, or a temporary file left";
        if (ended.signal == 0)
            break; // past the last opening: the run ended by itself
    }
}

TEST(Signals, ASignalDuringTheRenamesWaitsForTheWholeNewSet) {
    const TempDir dir;
    const TempDir clean;
    const std::string newText = book("of the new text", 300000);
    const auto fresh = writeSet(clean, newText);
    writeSet(dir, book("of the old text", 300000));
    writeBytes(dir.file("book.txt"), newText);

    const Ended ended =
        runSignalledAt("rename,renameat2,link", 2, {"--split", "--force", dir.file("book.txt")});
    ASSERT_TRUE(ended.started) << "strace is not installed: apt-get install strace";
    EXPECT_EQ(ended.signal, SIGTERM);
    auto now = filesIn(dir.path());
    now.erase("book.txt");
    EXPECT_EQ(now, fresh) << "never half old and half new";
}

// Runs with --force --split of two texts to one name at once: each round
// ends with one text's set, whole. Texts of one length race in the renames;
// of two lengths, in which parts of the other are stale and go.
TEST(ParallelRuns, SetsWrittenAtOnceToOneNameAreEachWhole) {
    const std::pair<std::size_t, std::size_t> lengths[] = {{300000, 300000}, {300000, 480000}};
    for (const auto& [lengthA, lengthB] : lengths) {
        SCOPED_TRACE(lengthB);
        const TempDir dir;
        // Two texts, each a book.txt of its own folder.
        const TempDir textA, textB;
        const auto setA = writeSet(textA, book("of text A", lengthA));
        const auto setB = writeSet(textB, book("of text B", lengthB));
        for (int round = 0; round < 12; ++round) {
            std::vector<pid_t> runs;
            for (int i = 0; i < 6; ++i) {
                std::vector<std::string> args = {DROVA_EXPORT_BIN,
                                                 "--split",
                                                 "--force",
                                                 "-o",
                                                 dir.file("book.92t"),
                                                 (i % 2 ? textA : textB).file("book.txt")};
                std::vector<char*> argv;
                for (auto& arg : args)
                    argv.push_back(arg.data());
                argv.push_back(nullptr);
                pid_t pid = -1;
                ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
                runs.push_back(pid);
            }
            for (const pid_t pid : runs) {
                int status = 0;
                ::waitpid(pid, &status, 0);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            const auto now = filesIn(dir.path());
            EXPECT_TRUE(now == setA || now == setB)
                << "round " << round << ": a set mixed from two";
        }
    }
}

#ifdef DROVA_HAVE_LINK
TEST(Signals, ASendStoppedWhileStagingLeavesNothingInTheTemporaryFolder) {
    const TempDir dir;
    const TempDir temporary;
    writeBytes(dir.file("hello.txt"), "Hello, calculator");
    for (const int when : {1, 2}) { // the file synced; its folder synced after the rename
        const Ended ended =
            runSignalledAt("fsync", when, {"--send", "--cable", "tie:2", dir.file("hello.txt")},
                           {"TMPDIR=" + temporary.path().string()});
        ASSERT_TRUE(ended.started) << "strace is not installed: apt-get install strace";
        EXPECT_EQ(ended.signal, SIGTERM) << "at fsync " << when;
        EXPECT_TRUE(fs::is_empty(temporary.path())) << "at fsync " << when;
    }
}
#endif

} // namespace
