// Typing in a text of the calculator's largest size (65,445 bytes of data)
// with highlighted tags, the Problems pane and spelling on, against the same
// typing with all three off. Target: at most 1.3x. Also opening a 10 MB file
// with them on against off: at most 1.5x.
#include "WindowBench.h"

#include "core/varfile/TextVariableImage.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/problems/ProblemsCommands.h"
#include "gui/spelling/SpellChecker.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace {

QString largestText() {
    QString text = QString(100, 'w') + "\n&C#3A story#3\n&-\n#W\n";
    // Each line counts its characters and two more: 100 + 2 for the wide one, 13 + 2 for the
    // title, 2 + 2 for each of the last two.
    std::size_t size = 3 + 102 + 15 + 4 + 4;
    for (int i = 0;; ++i) {
        const QString line =
            QStringLiteral("A line of #Utext#U with some wrods in it, line %1").arg(i);
        // Tested before the line is added, so the counted size never passes the limit.
        if (size + line.size() + 2 > drova::kMaxTextDataSize)
            break;
        size += line.size() + 2;
        text += line + "\n";
    }
    return text;
}

void switchAll(drova::MainWindow& window, bool on) {
    // Triggering flips the action, so it is done only when the present state differs from the one
    // asked for.
    if (window.action("viewHighlightTags")->isChecked() != on)
        window.action("viewHighlightTags")->trigger();
    window.problems().setShown(on);
    const QString language = on ? QString("spell_en_US") : QString("spell_Off");
    // With no action of that name, spelling stays as the window had it.
    if (auto* a = window.findChild<QAction*>(language))
        a->trigger();
}

std::unique_ptr<drova::MainWindow> windowWithText(bool on) {
    auto window = std::make_unique<drova::MainWindow>();
    window->show();
    // Switched before the text goes in, so the text is loaded with the wanted state already in
    // force.
    switchAll(*window, on);
    window->editor()->setPlainText(largestText());
    QTextCursor caret(window->editor()->document()->findBlockByNumber(500));
    // Ten characters in is just after "A line of " and before the "#U", so the typed key lands
    // beside a tag in an ordinary line.
    caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 10);
    window->editor()->setTextCursor(caret);
    // Runs the work that showing and filling the window has posted, so that it does not fall into
    // the first timed key.
    QCoreApplication::processEvents();
    return window;
}

using drova::bench::typeOnce;

// Both windows typed in by turns, so machine noise hits both alike.
void typeByTurns(benchmark::State& state, bool measureOn) {
    auto off = windowWithText(false);
    auto on = windowWithText(true);
    for (auto _ : state) {
        state.PauseTiming();
        // The other window takes its turn with the clock stopped: when measuring "on", the "off"
        // window is typed in here and the "on" one below.
        typeOnce(measureOn ? *off : *on);
        state.ResumeTiming();
        typeOnce(measureOn ? *on : *off);
    }
    // Clears the mark the typing left, so neither window goes away holding changes that count as
    // unsaved.
    off->document().setModified(false);
    on->document().setModified(false);
}

void BM_TypeAllOff(benchmark::State& state) {
    typeByTurns(state, false);
}
void BM_TypeAllOn(benchmark::State& state) {
    typeByTurns(state, true);
}

void openLarge(benchmark::State& state, bool on) {
    // Declared before the window, so the folder and its file outlast it.
    const QTemporaryDir dir;
    const QString file = dir.filePath("large.txt");
    {
        // The inner scope closes the file, which flushes what is buffered before the window reads
        // it.
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        const QByteArray line = "A line of #Utext#U with some wrods in it\r\n";
        // The limit is 10 * 1,048,576 = 10,485,760 bytes. Lines of 42 bytes reach it after 249,661
        // writes, at 10,485,762, since only whole lines are written.
        for (int written = 0; written < 10 << 20; written += int(line.size()))
            out.write(line);
    }
    drova::MainWindow window;
    window.show();
    switchAll(window, on);
    // One window opens the same file each time, so from the second round on the time includes
    // replacing the text already there.
    for (auto _ : state) {
        window.openDocumentFile(file);
        QCoreApplication::processEvents();
    }
}

void BM_OpenAllOff(benchmark::State& state) {
    openLarge(state, false);
}
void BM_OpenAllOn(benchmark::State& state) {
    openLarge(state, true);
}

BENCHMARK(BM_TypeAllOff)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeAllOn)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAllOff)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAllOn)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Settings of its own: switching things on must not change the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // Each entry names the measured benchmark, then its floor, then the highest ratio; the names
    // must match the registered functions.
    return drova::bench::runWindowBenchmarks(
        argc, argv,
        {{"typing with tags, problems and spelling on vs off", "BM_TypeAllOn", "BM_TypeAllOff",
          1.3},
         {"opening a 10 MB file with them on vs off", "BM_OpenAllOn", "BM_OpenAllOff", 1.5}});
}
