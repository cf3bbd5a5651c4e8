// Opening a 10 MB text of 200,000 lines in a window already shown, against a
// bare QPlainTextEdit::setPlainText of the same file: the open alone, inside
// one process, where a profiler sees it best (bench_open measures it as a
// person waits for it). Target: at most 1.3x.
#include "WindowBench.h"

#include "gui/mainwindow/MainWindow.h"

#include <QFile>
#include <QPlainTextEdit>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const std::string& bigFile() {
    static const std::string path = [] {
        const auto p = (fs::temp_directory_path() / "drova-bench-open.txt").string();
        std::ofstream out(p, std::ios::binary);
        const std::string line = "&CSome text of a line #Uwith tags#U and more words\r\n";
        for (int i = 0; i < 200000; ++i)
            out << line.substr(0, 48) << (i % 10) << "\r\n"; // 50 bytes a line
        return p;
    }();
    return path;
}

void BM_OpenInWindow(benchmark::State& state) {
    drova::MainWindow window;
    window.show();
    const QString path = QString::fromStdString(bigFile());
    for (auto _ : state) {
        window.openDocumentFile(path);
        QApplication::processEvents();
    }
}

void BM_BareSetPlainText(benchmark::State& state) {
    QPlainTextEdit editor;
    editor.show();
    const QString path = QString::fromStdString(bigFile());
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        editor.setPlainText(QString::fromLatin1(file.readAll()));
        QApplication::processEvents();
    }
}

BENCHMARK(BM_BareSetPlainText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const int status =
        drova::bench::runWindowBenchmarks(argc, argv,
                                          {{"open a 10 MB, 200,000-line text vs bare setPlainText",
                                            "BM_OpenInWindow", "BM_BareSetPlainText", 1.3}});
    fs::remove(bigFile());
    return status;
}
