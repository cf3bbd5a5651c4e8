#include "StandIn.h"

#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace drova::test {

namespace {

// Reads until the stand-in has said a whole line, or ended.
std::string readLine(int fd) {
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

} // namespace

StandIn::StandIn(const std::string& cable, const std::string& model, const std::string& behave,
                 const std::filesystem::path& folder, const std::vector<std::string>& more)
    : folder_(folder) {
    int pipeFds[2];
    int inFds[2];
    if (::pipe(pipeFds) != 0)
        return;
    if (::pipe(inFds) != 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, inFds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, inFds[1]);
    std::vector<std::string> args = {DROVA_STANDIN_BIN, "--cable", cable,   "--model",      model,
                                     "--behave",        behave,    "--out", folder.string()};
    args.insert(args.end(), more.begin(), more.end());
    // The pointers lead into the strings of args, so args must not change between here and the
    // spawn.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, DROVA_STANDIN_BIN, &actions, nullptr, argv.data(), environ) != 0)
        pid_ = -1;
    // The parent gives up the child's ends: if it kept the write end, readLine() would never see
    // the output end when the child dies early.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    ::close(inFds[0]);
    out_ = pipeFds[0];
    in_ = inFds[1];
    ready_ = pid_ > 0 && readLine(out_) == "ready";
}

int StandIn::finish() {
    if (pid_ <= 0)
        return -1;
    if (in_ >= 0) { // --until-told: we are done
        ::close(in_);
        in_ = -1;
    }
    const std::string line = readLine(out_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // With the child reaped, a second finish() gives -1 and the destructor sends no signal to a
    // pid that may have been reused.
    pid_ = -1;
    // "received 3" gives 3; a line without the prefix, such as the empty one from a child that
    // died, gives -1.
    const std::string prefix = "received ";
    return line.rfind(prefix, 0) == 0 ? std::stoi(line.substr(prefix.size())) : -1;
}

std::string StandIn::received(const std::string& name) const {
    std::ifstream in(folder_ / (name + ".var"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

StandIn::~StandIn() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0)
        ::close(out_);
    if (in_ >= 0)
        ::close(in_);
}

} // namespace drova::test
