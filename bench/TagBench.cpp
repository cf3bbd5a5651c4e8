// One tag insertion in the middle of a 200,000-line document against one in a
// 10-line document, through the editor window. Target: at most 2x.
#include "FloorReporter.h"

#include "app/DrovaApplication.h"
#include "gui/mainwindow/TForm1.h"

#include <QPlainTextEdit>

#include <cstdlib>

namespace {

void insertInTheMiddle(benchmark::State& state, int lines) {
    drova::TForm1 window;
    window.show();
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("A line of text with some words in it, line %1\n").arg(i);
    window.editor()->setPlainText(text);
    const int line = lines / 2;
    const std::string original = window.surface().line(line);
    for (auto _ : state) {
        window.surface().setCaret(window.surface().lineStart(line) + 10);
        window.InsertTag("#U", drova::tkPaired);
        state.PauseTiming();
        window.surface().replaceLine(line, original);
        state.ResumeTiming();
    }
    window.state().Modified = false;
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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    drova::DrovaApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    drova::bench::FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.compare("one tag insertion in 200,000 lines vs in 10 lines", "BM_TagIn200000Lines",
                     "BM_TagIn10Lines", 2.0);
    benchmark::Shutdown();
}
