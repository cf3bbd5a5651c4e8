// One tag insertion in the middle of a 200,000-line document against one in a
// 10-line document, through the editor window. Target: at most 2x.
#include "WindowBench.h"

#include "gui/mainwindow/MainWindow.h"

#include <QPlainTextEdit>

namespace {

void insertInTheMiddle(benchmark::State& state, int lines) {
    drova::MainWindow window;
    window.show();
    // A first line wider than the rest, as texts have: restoring the tagged line
    // between runs then never makes the editor look for its widest line anew,
    // a walk over every line that would leave the caches cold for the next run.
    QString text = QString(100, 'w') + "\n";
    for (int i = 1; i < lines; ++i)
        text += QStringLiteral("A line of text with some words in it, line %1\n").arg(i);
    window.editor()->setPlainText(text);
    const int line = lines / 2;
    const std::string original = window.surface().line(line);
    for (auto _ : state) {
        window.surface().setCaret(window.surface().lineStart(line) + 10);
        window.insertTag("#U", drova::tkPaired);
        state.PauseTiming();
        window.surface().replaceLine(line, original);
        state.ResumeTiming();
    }
    window.document().setModified(false);
}

void BM_TagIn10Lines(benchmark::State& state) {
    insertInTheMiddle(state, 10);
}
void BM_TagIn200000Lines(benchmark::State& state) {
    insertInTheMiddle(state, 200000);
}

BENCHMARK(BM_TagIn10Lines)->Iterations(2000);
BENCHMARK(BM_TagIn200000Lines)->Iterations(2000);

} // namespace

int main(int argc, char** argv) {
    return drova::bench::runWindowBenchmarks(argc, argv,
                                             {{"one tag insertion in 200,000 lines vs in 10 lines",
                                               "BM_TagIn200000Lines", "BM_TagIn10Lines", 2.0}});
}
