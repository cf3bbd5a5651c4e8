#pragma once

// What the benchmarks measured from outside share: an Xvfb of their own,
// programs started as a person starts them, and the time until their window
// is mapped and first drawn, seen through the X server's DAMAGE extension.
#include <xcb/xcb.h>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace drova::bench {

struct Start {
    double ms = -1;      // from exec until a top-level window of the program is mapped
    double drawnMs = -1; // until something is first drawn in that window
    double kb = -1;      // peak memory by the drawing
};

class XServer {
public:
    XServer(); // starts Xvfb on a free display and sets DISPLAY to it
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool ready() const { return x_ != nullptr; }
    // Runs the program and waits until its window is mapped and drawn; with
    // a title, until it is drawn once the window's title holds that text.
    // A program that ends, or shows nothing in 30 s, is said, not waited
    // for: ms or drawnMs stays negative.
    Start timeToShow(const std::vector<std::string>& command, const std::string& title = {});

private:
    bool titleHolds(xcb_window_t window, const std::string& text);

    pid_t xvfb_ = -1;
    xcb_connection_t* x_ = nullptr;
    uint8_t damageEvent_ = 0;
    xcb_atom_t netWmName_ = XCB_NONE;
};

// The editor's settings and recovery files for one run of a benchmark, in a
// folder of their own (XDG_CONFIG_HOME and XDG_DATA_HOME), removed at its end.
class RunHome {
public:
    explicit RunHome(const std::string& name);
    ~RunHome();
    RunHome(const RunHome&) = delete;
    RunHome& operator=(const RunHome&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // No settings, no recovery folder: the next start is a first start.
    void clear() const;

private:
    std::filesystem::path path_;
};

// The programs to compare and how many runs, from `BENCH EDITOR BARE [RUNS]`;
// none after the usage is said.
struct Programs {
    std::string editor, bare;
    int runs = 7;
};
std::optional<Programs> programsFrom(int argc, char** argv);

double median(std::vector<double> v);

// Each program's runs, side by side.
struct Runs {
    std::vector<double> mappedMs, drawnMs, kb;
    void add(const Start& s) {
        mappedMs.push_back(s.ms);
        drawnMs.push_back(s.drawnMs);
        kb.push_back(s.kb);
    }
};

// Prints the medians against the floor's; false when one is above its
// target. A memory target of 0 prints the memory without one; the mapping
// is said when it is part of what a person waits for.
bool report(const char* what, const Runs& editor, const Runs& bare, double target,
            double memoryTarget, bool mapping = true);

} // namespace drova::bench
