// Typing in a text of the calculator's largest size (65,445 bytes of data)
// with the calculator-screen pane shown, against the same typing with the
// pane hidden. Target: at most 1.2x. Also the time to lay out and draw that
// whole text from nothing.
#include "WindowBench.h"

#include "core/screen/ScreenLayout.h"
#include "core/varfile/TextVariableImage.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace {

// Lines of text with tags, as many as the calculator's limit takes. The first
// line is the widest, as in TagBench: a typed line that ties with the widest
// and shrinks again would make the editor walk every line for the new widest,
// a cost of the editor's that would drown what is measured here.
std::vector<std::string> largestText() {
    std::vector<std::string> lines = {std::string(100, 'w'), "&C#3A story#3", "&-", "#W"};
    std::size_t size = 3 + 102 + 15 + 4 + 4;
    for (int i = 0;; ++i) {
        std::string line = "A line of #Utext#U with some words in it, " + std::to_string(i);
        if (size + line.size() + 2 > drova::kMaxTextDataSize)
            break;
        size += line.size() + 2;
        lines.push_back(std::move(line));
    }
    return lines;
}

QString joined(const std::vector<std::string>& lines) {
    QString text;
    for (const auto& line : lines)
        text += QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())) + "\n";
    text.chop(1);
    return text;
}

// A window with the text, its caret in the middle, the pane shown or not.
std::unique_ptr<drova::MainWindow> windowWithText(bool paneShown) {
    auto window = std::make_unique<drova::MainWindow>();
    window->show();
    window->editor()->setPlainText(joined(largestText()));
    // As asked, whatever the window before stored: a window restores the
    // pane as the last one left it.
    QAction* pane = window->findChild<QAction*>("viewScreen");
    if (pane->isChecked() != paneShown)
        pane->trigger();
    QTextCursor caret(window->editor()->document()->findBlockByNumber(800));
    caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 10);
    window->editor()->setTextCursor(caret);
    QCoreApplication::processEvents();
    return window;
}

using drova::bench::typeOnce;

// Both windows are typed in by turns, so that whatever slows the machine
// down for a while slows both alike; each benchmark reports its own turns.
struct Turns {
    std::unique_ptr<drova::MainWindow> hidden = windowWithText(false);
    std::unique_ptr<drova::MainWindow> shown = windowWithText(true);
};

void typeByTurns(benchmark::State& state, bool measureShown) {
    Turns turns;
    for (auto _ : state) {
        state.PauseTiming();
        typeOnce(measureShown ? *turns.hidden : *turns.shown);
        state.ResumeTiming();
        typeOnce(measureShown ? *turns.shown : *turns.hidden);
    }
    turns.hidden->document().setModified(false);
    turns.shown->document().setModified(false);
}

void BM_TypeWithPaneHidden(benchmark::State& state) {
    typeByTurns(state, false);
}
void BM_TypeWithPaneShown(benchmark::State& state) {
    typeByTurns(state, true);
}

void BM_FullLayout(benchmark::State& state) {
    const std::vector<std::string> lines = largestText();
    for (auto _ : state) {
        drova::ScreenLayout layout(drova::screenSizeOf(drova::CalcModel::TI92));
        layout.update(lines);
        benchmark::DoNotOptimize(layout.renderPage(layout.pageCount() / 2));
    }
}

BENCHMARK(BM_TypeWithPaneHidden)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeWithPaneShown)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullLayout)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Settings of its own: showing the pane must not change the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return drova::bench::runWindowBenchmarks(
        argc, argv,
        {{"typing with the screen pane shown vs hidden", "BM_TypeWithPaneShown",
          "BM_TypeWithPaneHidden", 1.2},
         {"full layout of the 65,445-byte text (typing lays out only its line) vs one key "
          "press with the pane hidden",
          "BM_FullLayout", "BM_TypeWithPaneHidden", 0}});
}
