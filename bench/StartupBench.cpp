// Start-up to the first shown window, and peak memory, of the editor against a
// bare QMainWindow holding a QPlainTextEdit. Each run is a fresh process of this
// same binary, so both pay the same loading. Targets: at most 1.3x for each.
#include "WindowBench.h"

#include "app/DrovaApplication.h"
#include "gui/mainwindow/MainWindow.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <vector>

namespace {

// Compares the editor with a bare window in time and peak memory by starting this program again as
// a child for each run. The child shows its window, waits until it is exposed, prints its own peak
// and exits. The parent times the child from outside, reads the peak from its output and takes
// medians over the runs. ru_maxrss is in kilobytes on Linux, the unit main prints.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int child(bool editor, int argc, char** argv) {
    drova::DrovaApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (editor) {
        window = std::make_unique<drova::MainWindow>();
    } else {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QPlainTextEdit);
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 1;
    std::printf("%ld\n", peakKilobytes());
    return 0;
}

struct Figures {
    double medianMs;
    double medianKb;
};

// The clock runs from just before the child is started until it has exited, so loading and
// shutting down count in both modes. At least one run is needed, or there is no middle element to
// return.
Figures measure(const char* self, const char* mode, int runs) {
    std::vector<double> ms, kb;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(self, {mode});
        p.waitForFinished(60000);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        // The whole output is parsed as one number, so a child must print nothing else on standard
        // output; other text would give 0.
        kb.push_back(p.readAllStandardOutput().trimmed().toDouble());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(kb.begin(), kb.end());
    // Time and memory are sorted apart, so the two medians may come from different runs. With 15
    // runs each is element 7, the true middle.
    return {ms[ms.size() / 2], kb[kb.size() / 2]};
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::strcmp(argv[1], "--child-editor") == 0)
        return child(true, argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child-bare") == 0)
        return child(false, argc, argv);

    const drova::bench::OwnSettings settings; // the children's, written by the first
    const int runs = 15;
    measure(argv[0], "--child-bare", 2);   // warm the file cache
    measure(argv[0], "--child-editor", 1); // and store the editor's first settings
    const Figures bare = measure(argv[0], "--child-bare", runs);
    const Figures editor = measure(argv[0], "--child-editor", runs);
    std::printf("start-up to the first shown window: %.1f ms, floor (bare window) %.1f ms, "
                "ratio %.2f (target <= 1.30)\n",
                editor.medianMs, bare.medianMs, editor.medianMs / bare.medianMs);
    std::printf("peak memory: %.0f kB, floor (bare window) %.0f kB, ratio %.2f (target <= 1.30)\n",
                editor.medianKb, bare.medianKb, editor.medianKb / bare.medianKb);
}
