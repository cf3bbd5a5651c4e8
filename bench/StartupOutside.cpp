// Start-up as a person waits for it: from exec until the program's window is
// mapped on an X server, and on until its first picture is drawn in it, for
// the editor and for a bare Qt window, in runs interleaved on one Xvfb that
// this harness starts, and the peak memory by then. Target: at most 1.15x
// each, for a returning user, a first start and two languages.
// Usage: bench_startup_outside EDITOR BARE [RUNS]
#include "OutsideHarness.h"

#include <cstdlib>

using namespace drova::bench;

int main(int argc, char** argv) {
    const auto programs = programsFrom(argc, argv);
    if (!programs)
        return 2;
    XServer server;
    if (!server.ready())
        return 1;
    const RunHome home("drova-startup");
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
    const std::vector<std::string> editorCommand{programs->editor}, bareCommand{programs->bare};
    bool allShown = true;
    for (const Scenario& scenario : scenarios) {
        setenv("LANG", scenario.locale, 1);
        setenv("LC_ALL", scenario.locale, 1);
        unsetenv("LANGUAGE");
        home.clear();
        Runs editor, bare;
        // The first runs write the settings and warm the caches (a few:
        // one left the first way measured colder than the others).
        bool shown = true;
        for (int warm = 0; shown && warm < 3; ++warm)
            shown = server.timeToShow(editorCommand).drawnMs >= 0 &&
                    server.timeToShow(bareCommand).drawnMs >= 0;
        for (int i = 0; shown && i < programs->runs; ++i) {
            if (scenario.first)
                home.clear();
            const Start b = server.timeToShow(bareCommand);
            if (scenario.first)
                home.clear();
            const Start e = server.timeToShow(editorCommand);
            shown = b.drawnMs >= 0 && e.drawnMs >= 0;
            bare.add(b);
            editor.add(e);
        }
        if (!shown) {
            allShown = false;
            continue;
        }
        report(scenario.what, editor, bare, 1.15, 1.15);
    }
    return allShown ? 0 : 1;
}
