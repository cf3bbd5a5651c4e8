// Opening a 10 MB text of 200,000 lines as a person does: `drova big.txt`
// from exec until the window, titled with the file, draws its first picture
// after the title came (the text then drawn), against a bare Qt window that
// sets the same bytes into a QPlainTextEdit before it shows, in runs
// interleaved on an Xvfb of its own. Target: at most 1.3x.
// Usage: bench_open EDITOR BARE [RUNS]
#include "OutsideHarness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace drova::bench;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s EDITOR BARE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    XServer server;
    if (!server.ready())
        return 1;
    const fs::path home = fs::temp_directory_path() / ("drova-open-" + std::to_string(getpid()));
    fs::create_directories(home);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    const fs::path big = home / "big.txt";
    {
        std::ofstream out(big, std::ios::binary);
        const std::string line = "&CSome text of a line #Uwith tags#U and more words";
        for (int i = 0; i < 200000; ++i)
            out << line.substr(0, 48) << (i % 10) << "\r\n"; // 50 bytes a line
    }
    const std::vector<std::string> editorCommand{argv[1], big.string()},
        bareCommand{argv[2], big.string()};
    const std::string title = big.filename().string();
    Runs editor, bare;
    // The first runs write the settings and bring the file into the cache.
    bool shown = server.timeToShow(editorCommand, title).drawnMs >= 0 &&
                 server.timeToShow(bareCommand, title).drawnMs >= 0;
    for (int i = 0; shown && i < runs; ++i) {
        const Start b = server.timeToShow(bareCommand, title);
        const Start e = server.timeToShow(editorCommand, title);
        shown = b.drawnMs >= 0 && e.drawnMs >= 0;
        bare.add(b);
        editor.add(e);
    }
    if (shown)
        // The editor maps its window before it reads the file: the mapping
        // is not what is waited for here.
        report("opening a 10 MB, 200,000-line text", editor, bare, 1.3, 0, false);
    fs::remove_all(home);
    return shown ? 0 : 1;
}
