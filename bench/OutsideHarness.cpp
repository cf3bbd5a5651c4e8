/*
 * Starts programs on an X server of its own and, as a client of that server, times when their
 * window is mapped and first drawn, then sets the runs of two programs against each other. XServer
 * starts Xvfb and listens on the root window; timeToShow spawns a command, follows its events over
 * that one connection and ends it before returning, so runs follow one another. The environment is
 * shared state: XServer and RunHome set variables that spawned programs inherit, so both must be
 * constructed before the first run. The report pairs runs by index, so callers must add both
 * programs' runs in step.
 */
#include "OutsideHarness.h"

#include <xcb/damage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace drova::bench {

namespace {

using Clock = std::chrono::steady_clock;

// The first argument must be a path, since posix_spawn does not search PATH. The pointers borrow
// the caller's strings, which outlive the call. The child gets the environment as it stands now,
// with every setenv made before.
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

// Waits without a limit after the signal, which also reaps the child. The pid must be a child that
// has not been waited for yet.
void end(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Xvfb tells the display it took through a pipe.
pid_t startXvfb(std::string& display) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    // The child inherits the pipe's write end under the same number, so that number can be passed
    // as an argument. With -displayfd, Xvfb picks a free display itself.
    const pid_t pid = spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                             "1024x768x24", "-nolisten", "tcp"});
    // Without closing the parent's copy of the write end, the read below would never see the end
    // of the pipe, and would hang if Xvfb died before writing.
    close(fds[1]);
    char buffer[16] = {};
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (pid < 0 || n <= 0)
        return -1;
    // The buffer is zeroed and filled to one byte short of its size, so it is always terminated.
    // An answer of "5" and a newline becomes ":5".
    display = ":" + std::string(buffer, std::strcspn(buffer, "\n"));
    return pid;
}

// The process's peak resident memory so far, in kB (VmHWM).
double peakKb(pid_t pid) {
    // Must be read while the process is alive, since an ended one has no VmHWM line. The result is
    // -1 when the file or the line is not there.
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

// The 0 asks the server to create the atom if it does not exist, so the number is valid even
// before a program has used the name.
xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : XCB_NONE;
    free(reply);
    return a;
}

} // namespace

// x_ is set last, so ready() is true only when every step has succeeded. After an early return the
// destructor still ends an Xvfb that was started.
XServer::XServer() {
    std::string display;
    xvfb_ = startXvfb(display);
    if (xvfb_ < 0) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        xcb_disconnect(x);
        return;
    }
    // The DAMAGE extension wants the version agreed on before any other request. The reply itself
    // is not needed.
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    // The server assigns an extension's event numbers when it runs, so the base is kept to
    // recognise its events later.
    damageEvent_ = damage->first_event;
    netWmName_ = atom(x, "_NET_WM_NAME");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    // On the root window this mask reports the creation and mapping of its direct children, which
    // are the top-level windows; widgets nested inside them raise no events here.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    x_ = x;
}

XServer::~XServer() {
    if (x_)
        xcb_disconnect(x_);
    if (xvfb_ > 0)
        end(xvfb_);
}

// Asks for the UTF-8 title first, then the older property. The text may stand anywhere in the
// title, so "big.txt" is found in a longer one. The length of 1024 counts units of four bytes,
// 4096 bytes in all.
bool XServer::titleHolds(xcb_window_t window, const std::string& text) {
    for (const xcb_atom_t name : {netWmName_, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            x_, xcb_get_property(x_, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        if (!reply)
            continue;
        const std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                                static_cast<size_t>(xcb_get_property_value_length(reply)));
        free(reply);
        if (title.find(text) != std::string::npos)
            return true;
    }
    return false;
}

Start XServer::timeToShow(const std::vector<std::string>& command, const std::string& title) {
    const auto start = Clock::now();
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const pid_t pid = spawn(command);
    Start s;
    xcb_window_t mapped = XCB_NONE;
    // Without a title to wait for, the condition holds from the start.
    bool titled = title.empty();
    pollfd events{xcb_get_file_descriptor(x_), POLLIN, 0};
    while (s.drawnMs < 0) {
        // The queue is emptied before each poll: xcb may already have read events into memory, and
        // the descriptor would not show those as waiting.
        while (xcb_generic_event_t* e = xcb_poll_for_event(x_)) {
            // The top bit only marks an event sent by another client, so it is masked off before
            // comparing.
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so a picture drawn right after
                // the mapping, or a title set before it, is never missed.
                const xcb_window_t w = reinterpret_cast<xcb_create_notify_event_t*>(e)->window;
                xcb_damage_create(x_, xcb_generate_id(x_), w, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(x_, w, XCB_CW_EVENT_MASK, &mask);
                // The requests must leave the buffer now, or the watch would start only after
                // later traffic.
                xcb_flush(x_);
            } else if (type == XCB_MAP_NOTIFY && s.ms < 0) {
                // Only the first window mapped is followed; later ones, such as dialogs, are
                // passed over. The time is taken before titleHolds, whose round trip to the server
                // would add to it. That query is needed because a title set before the mapping
                // raises no further event.
                s.ms = since();
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                titled = titled || titleHolds(mapped, title);
            } else if (type == XCB_PROPERTY_NOTIFY && !titled && mapped != XCB_NONE) {
                const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                if (p->window == mapped && (p->atom == netWmName_ || p->atom == XCB_ATOM_WM_NAME))
                    titled = titleHolds(mapped, title);
            } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY && titled && s.ms >= 0) {
                // Drawing counts only in the followed window, and only once it is mapped and
                // titled. The memory is read at once, before the program can grow further.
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
        // This waitpid has already reaped the child, so the function returns without calling end,
        // whose pid would no longer be this program's. ms may be set here while drawnMs is still
        // negative.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before drawing a window\n", command[0].c_str());
            return s;
        }
        if (Clock::now() - start > std::chrono::seconds(30)) {
            std::fprintf(stderr, "%s drew no window in 30 s\n", command[0].c_str());
            break;
        }
        // An event wakes this at once; the limit of 100 ms is there so that a program's silent end
        // and the 30 s deadline are noticed too.
        poll(&events, 1, 100);
    }
    end(pid);
    // What the program wrote as it ended (a first start's settings, made
    // durable) is on the disk before the next run starts, so that its
    // journal commit never falls inside another program's start.
    ::sync();
    return s;
}

// The process number in the folder's name keeps two benchmarks running at once apart. The
// variables reach only programs spawned afterwards.
RunHome::RunHome(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
    setenv("XDG_CONFIG_HOME", (path_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (path_ / "data").c_str(), 1);
}

RunHome::~RunHome() {
    // The error code keeps remove_all from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// Leaves the folder itself, so files a benchmark put beside the two, such as the text it opens,
// survive.
void RunHome::clear() const {
    std::error_code ignored;
    std::filesystem::remove_all(path_ / "config", ignored);
    std::filesystem::remove_all(path_ / "data", ignored);
}

std::optional<Programs> programsFrom(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s EDITOR BARE [RUNS]\n", argv[0]);
        return std::nullopt;
    }
    // Three arguments counting the program's name give 7 runs; a fourth, such as 15, replaces that
    // number.
    return Programs{argv[1], argv[2], argc > 3 ? std::atoi(argv[3]) : 7};
}

// Sorts its own copy, so the callers' runs keep their order and their pairing. The list must not
// be empty. With an even count it takes the upper of the middle two: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool report(const char* what, const Runs& editor, const Runs& bare, double target,
            double memoryTarget, bool mapping) {
    bool within = true;
    // The ratio is the median of each run's against the floor's run beside
    // it: a load that comes and goes on the machine weighs on both alike.
    const auto line = [&](const char* measure, const char* unit, const std::vector<double>& es,
                          const std::vector<double>& bs, double t) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < es.size() && i < bs.size(); ++i)
            ratios.push_back(es[i] / bs[i]);
        // Not the quotient of the two medians printed beside it: editor runs of 100, 300, 200
        // against 100, 200, 100 give ratios 1, 1.5, 2 and so 1.5, while the medians 200 and 100
        // would give 2.
        const double ratio = median(ratios);
        std::printf("%s, %s: %.1f %s, floor (bare Qt window) %.1f %s, ratio %.2f", what, measure,
                    median(es), unit, median(bs), unit, ratio);
        // Returns before touching the verdict, so a measure without a target cannot fail the
        // report.
        if (t <= 0) {
            std::printf("\n");
            return;
        }
        // One measure above its target makes the whole report false, and later ones cannot turn it
        // back.
        within = within && ratio <= t;
        std::printf(" (target <= %.2f)%s\n", t, ratio <= t ? "" : "  ABOVE TARGET");
    };
    std::printf("%s (Xvfb, %zu interleaved runs):\n", what, editor.drawnMs.size());
    // Left out, the mapping is neither printed nor judged against the target.
    if (mapping)
        line("from exec until the window is mapped", "ms", editor.mappedMs, bare.mappedMs, target);
    line("until its first picture is drawn", "ms", editor.drawnMs, bare.drawnMs, target);
    line("peak memory by then", "kB", editor.kb, bare.kb, memoryTarget);
    return within;
}

} // namespace drova::bench
