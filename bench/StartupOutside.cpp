// Start-up as a person waits for it: from exec until the program's window is
// mapped on an X server, for the editor and for a bare Qt window, in runs
// interleaved on one Xvfb that this harness starts. Target: at most 1.3x.
// Usage: bench_startup_outside EDITOR BARE [RUNS]
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

void end(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Starts Xvfb on a free display, which it tells through a pipe.
pid_t startXvfb(std::string& display) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                             "1024x768x24", "-nolisten", "tcp"});
    close(fds[1]);
    char buffer[16] = {};
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (pid < 0 || n <= 0)
        return -1;
    display = ":" + std::string(buffer, std::strcspn(buffer, "\n"));
    return pid;
}

// Milliseconds from exec until a top-level window of the program is mapped.
double timeToMap(xcb_connection_t* x, const std::string& program) {
    const auto start = Clock::now();
    const pid_t pid = spawn({program});
    double ms = -1;
    while (xcb_generic_event_t* e = xcb_wait_for_event(x)) {
        const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
        free(e);
        if (mapped) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    end(pid);
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s EDITOR BARE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    std::string display;
    const pid_t xvfb = startXvfb(display);
    if (xvfb < 0) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The editor's settings and recovery files go to a folder of this run.
    const auto home =
        std::filesystem::temp_directory_path() / ("drova-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);

    xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    timeToMap(x, argv[1]); // the first run writes the settings and warms the caches
    timeToMap(x, argv[2]);
    std::vector<double> editor, bare;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(timeToMap(x, argv[2]));
        editor.push_back(timeToMap(x, argv[1]));
    }
    xcb_disconnect(x);
    end(xvfb);
    std::filesystem::remove_all(home);

    const double e = median(editor), b = median(bare);
    std::printf("start-up from exec until the window is mapped (Xvfb, %d interleaved runs): "
                "%.1f ms, floor (bare Qt window) %.1f ms, ratio %.2f (target <= 1.30)%s\n",
                runs, e, b, e / b, e / b <= 1.3 ? "" : "  ABOVE TARGET");
    return 0;
}
