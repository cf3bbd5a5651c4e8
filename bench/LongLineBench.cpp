// A key press in a file that is one 10 MB line, through the editor window,
// against the same key press in a bare QPlainTextEdit (no wrapping, the same
// font). The editor has everything on that a key press may wake: character
// marking, the calculator-screen pane, the caret display. Target: at most
// 1.5x. DROVA_LONG_LINE_MB sets another size.
#include "WindowBench.h"

#include "gui/shared/CalcFont.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

QString longLine() {
    const char* mb = std::getenv("DROVA_LONG_LINE_MB");
    const qsizetype size = qsizetype(mb ? std::atoi(mb) : 10) * 1024 * 1024;
    QString line;
    line.reserve(size);
    while (line.size() < size)
        line += QStringLiteral("words of a long paragraph ");
    line.truncate(size);
    return line;
}

void typeInTheMiddle(benchmark::State& state, QPlainTextEdit& editor) {
    QTextCursor caret(editor.document());
    caret.setPosition(editor.document()->characterCount() / 2);
    editor.setTextCursor(caret);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(&editor, Qt::Key_X);
        QCoreApplication::processEvents(); // the work a key press posts
    }
}

void BM_KeyInLongLineBare(benchmark::State& state) {
    QPlainTextEdit editor;
    editor.setFont(drova::calcFont(17));
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor.resize(517, 400);
    editor.show();
    editor.setPlainText(longLine());
    typeInTheMiddle(state, editor);
}

void BM_KeyInLongLineEditor(benchmark::State& state) {
    drova::MainWindow window;
    window.show();
    window.editor()->setPlainText(longLine());
    window.findChild<QAction*>("viewScreen")->trigger();
    typeInTheMiddle(state, *window.editor());
    window.document().setModified(false);
}

BENCHMARK(BM_KeyInLongLineBare)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyInLongLineEditor)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return drova::bench::runWindowBenchmarks(
        argc, argv,
        {{"a key press in one 10 MB line vs in a bare QPlainTextEdit", "BM_KeyInLongLineEditor",
          "BM_KeyInLongLineBare", 1.5}});
}
