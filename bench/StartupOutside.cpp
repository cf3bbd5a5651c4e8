// Start-up as a person waits for it: from exec until the program's window is
// mapped on an X server, and on until its first picture is drawn in it, for
// the editor and for a bare Qt window, in runs interleaved on one Xvfb that
// this harness starts, and the peak memory by then. Target: at most
// 1.15x each. The drawing is seen through the X server's DAMAGE extension.
// Usage: bench_startup_outside EDITOR BARE [RUNS]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <poll.h>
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

// The process's peak resident memory so far, in kB (VmHWM).
double peakKb(pid_t pid) {
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::atof(line + 6);
    std::fclose(f);
    return kb;
}

struct Start {
    double ms = -1;      // from exec until a top-level window of the program is mapped
    double drawnMs = -1; // until something is first drawn in that window
    double kb = -1;      // peak memory by the drawing
};

// Every new top-level window is watched for drawing from its creation, so a
// picture drawn right after the mapping is never missed.
void watchDrawing(xcb_connection_t* x, xcb_window_t window) {
    xcb_damage_create(x, xcb_generate_id(x), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(x);
}

// A program that ends, or shows nothing in 30 s, is said, not waited for:
// ms or drawnMs stays negative.
Start timeToShow(xcb_connection_t* x, uint8_t damageEvent, const std::string& program) {
    const auto start = Clock::now();
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const pid_t pid = spawn({program});
    Start s;
    xcb_window_t mapped = XCB_NONE;
    pollfd events{xcb_get_file_descriptor(x), POLLIN, 0};
    while (s.drawnMs < 0) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                watchDrawing(x, reinterpret_cast<xcb_create_notify_event_t*>(e)->window);
            } else if (type == XCB_MAP_NOTIFY && s.ms < 0) {
                s.ms = since();
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
            } else if (type == damageEvent + XCB_DAMAGE_NOTIFY && s.ms >= 0) {
                if (reinterpret_cast<xcb_damage_notify_event_t*>(e)->drawable == mapped) {
                    s.drawnMs = since();
                    s.kb = peakKb(pid);
                }
            }
            free(e);
        }
        if (s.drawnMs >= 0)
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before drawing a window\n", program.c_str());
            return s;
        }
        if (Clock::now() - start > std::chrono::seconds(30)) {
            std::fprintf(stderr, "%s drew no window in 30 s\n", program.c_str());
            break;
        }
        poll(&events, 1, 100);
    }
    end(pid);
    return s;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char* what, int runs, const std::vector<double>& editor,
            const std::vector<double>& bare, const std::vector<double>& editorDrawn,
            const std::vector<double>& bareDrawn, const std::vector<double>& editorKb,
            const std::vector<double>& bareKb) {
    constexpr double kTarget = 1.15;
    const auto line = [&](const char* measure, const char* unit, double e, double b) {
        std::printf("%s, %s: %.1f %s, floor (bare Qt window) %.1f %s, ratio %.2f (target <= "
                    "%.2f)%s\n",
                    what, measure, e, unit, b, unit, e / b, kTarget,
                    e / b <= kTarget ? "" : "  ABOVE TARGET");
    };
    std::printf("%s (Xvfb, %d interleaved runs):\n", what, runs);
    line("from exec until the window is mapped", "ms", median(editor), median(bare));
    line("until its first picture is drawn", "ms", median(editorDrawn), median(bareDrawn));
    line("peak memory by then", "kB", median(editorKb), median(bareKb));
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
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const uint8_t damageEvent = damage->first_event;
    const auto show = [&](const char* program) { return timeToShow(x, damageEvent, program); };
    const auto fresh = [&] { // no settings, no recovery folder: a first start
        std::error_code ignored;
        std::filesystem::remove_all(home / "config", ignored);
        std::filesystem::remove_all(home / "data", ignored);
    };
    // Each way a person starts it: returning (the settings written by a
    // first run, the C locale), a first start, and in English and French
    // with their dictionaries installed.
    const struct Scenario {
        const char* what;
        const char* locale;
        bool first;
    } scenarios[] = {
        {"a returning user, C locale", "C.UTF-8", false},
        {"a first start (no settings, no recovery folder)", "C.UTF-8", true},
        {"a returning user under en_US.UTF-8", "en_US.UTF-8", false},
        {"a returning user under fr_FR.UTF-8", "fr_FR.UTF-8", false},
    };
    bool allShown = true;
    for (const Scenario& scenario : scenarios) {
        setenv("LANG", scenario.locale, 1);
        setenv("LC_ALL", scenario.locale, 1);
        unsetenv("LANGUAGE");
        fresh();
        std::vector<double> editor, bare, editorDrawn, bareDrawn, editorKb, bareKb;
        // The first runs write the settings and warm the caches.
        bool shown = show(argv[1]).drawnMs >= 0 && show(argv[2]).drawnMs >= 0;
        for (int i = 0; shown && i < runs; ++i) {
            if (scenario.first)
                fresh();
            const Start b = show(argv[2]);
            if (scenario.first)
                fresh();
            const Start e = show(argv[1]);
            shown = b.drawnMs >= 0 && e.drawnMs >= 0;
            bare.push_back(b.ms);
            bareDrawn.push_back(b.drawnMs);
            bareKb.push_back(b.kb);
            editor.push_back(e.ms);
            editorDrawn.push_back(e.drawnMs);
            editorKb.push_back(e.kb);
        }
        if (!shown) {
            allShown = false;
            continue;
        }
        report(scenario.what, runs, editor, bare, editorDrawn, bareDrawn, editorKb, bareKb);
    }
    xcb_disconnect(x);
    end(xvfb);
    std::filesystem::remove_all(home);
    if (!allShown)
        return 1;
    return 0;
}
