// Opening a 10 MB text of 200,000 lines as a person does: `drova big.txt`
// from exec until the window, titled with the file, draws its first picture
// after the title came (the text then drawn), against a bare Qt window that
// sets the same bytes into a QPlainTextEdit before it shows, in runs
// interleaved on an Xvfb of its own. Target: at most 1.3x.
// Usage: bench_open EDITOR BARE [RUNS]
#include "OutsideHarness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace drova::bench;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const auto programs = programsFrom(argc, argv);
    if (!programs)
        return 2;
    XServer server;
    if (!server.ready())
        return 1;
    const RunHome home("drova-open");
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    const fs::path big = home.path() / "big.txt";
    {
        std::ofstream out(big, std::ios::binary);
        const std::string line = "&CSome text of a line #Uwith tags#U and more words";
        for (int i = 0; i < 200000; ++i)
            out << line.substr(0, 48) << (i % 10) << "\r\n"; // 50 bytes a line
    }
    const std::vector<std::string> editorCommand{programs->editor, big.string()},
        bareCommand{programs->bare, big.string()};
    const std::string title = big.filename().string();
    Runs editor, bare;
    // The first runs write the settings and bring the file into the cache.
    bool shown = server.timeToShow(editorCommand, title).drawnMs >= 0 &&
                 server.timeToShow(bareCommand, title).drawnMs >= 0;
    for (int i = 0; shown && i < programs->runs; ++i) {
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
    return shown ? 0 : 1;
}
