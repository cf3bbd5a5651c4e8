// Splitting a 5 MB text into parts and writing them as one group file, against
// the program writing the same bytes as one file: through the one routine
// every write of the program takes (a temporary file, synced, renamed over the
// old one, the folder synced). Target: at most 2x, for a text with word wrap
// and one without. Also shown: against one plain write made durable (fsync),
// which no write of the program is, as it could lose the old file.
// A text of one long line, cut inside it: a line twice as long takes at most
// 2.5x as long (linear, not the square), shown beside reading the file.
#include "core/export/ExportLines.h"
#include "core/export/SplitExport.h"
#include "core/files/InputFile.h"
#include "core/files/ReplaceFile.h"

#include "FloorReporter.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string>& book() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> l;
        l.reserve(70000);
        std::size_t size = 0;
        for (int i = 0; size < 5'000'000; ++i) {
            l.push_back(i % 40 == 0 ? "&C#3Chapter " + std::to_string(i / 40) + "#3"
                                    : "#UWord#U and more words of a long book, line " +
                                          std::to_string(i) + ", read on the calculator.");
            size += l.back().size() + 2;
        }
        // Held as the editor and the CLI hand lines over, each allocated in
        // turn from a file or the editor's lines; not scattered between the
        // pieces this loop put together.
        return std::vector<std::string>(l.begin(), l.end());
    }();
    return lines;
}

// The same book read with word wrap, as most long texts are.
const std::vector<std::string>& wrappedBook() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> l = book();
        l.front() = "#W" + l.front();
        return l;
    }();
    return lines;
}

std::size_t bookBytes() {
    std::size_t n = 0;
    for (const auto& line : book())
        n += line.size() + 2;
    return n;
}

const fs::path& folder() {
    static const fs::path dir = drova::bench::benchFolder("drova-bench-split");
    return dir;
}

void splitIntoGroup(benchmark::State& state, const std::vector<std::string>& text) {
    const auto target = folder() / "book.92g";
    for (auto _ : state) {
        drova::bench::settleBefore(state, target);
        const auto parts = drova::namedParts(text, "book");
        if (!drova::writePartGroup(target, parts, drova::CalcModel::TI92))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bookBytes()));
}

void BM_SplitIntoGroup(benchmark::State& state) {
    splitIntoGroup(state, book());
}

void BM_SplitWrappedIntoGroup(benchmark::State& state) {
    splitIntoGroup(state, wrappedBook());
}

void BM_OneFile(benchmark::State& state) {
    const std::string bytes(bookBytes(), 'x');
    const auto target = folder() / "one.92t";
    for (auto _ : state) {
        drova::bench::settleBefore(state, target);
        if (drova::replaceFile(target, bytes))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}

void BM_PlainWrite(benchmark::State& state) {
    const std::string bytes(bookBytes(), 'x');
    const std::string target = (folder() / "plain.bin").string();
    for (auto _ : state) {
        drova::bench::settleBefore(state, target);
        drova::bench::durableWrite(target, bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}

// One line of words and tags, `megabytes` long, in a file of its own.
const fs::path& longLineFile(int megabytes) {
    static std::map<int, fs::path> files;
    auto& file = files[megabytes];
    if (file.empty()) {
        file = folder() / ("line" + std::to_string(megabytes) + ".txt");
        std::string line;
        for (int i = 0; line.size() < std::size_t(megabytes) * 1'000'000; ++i)
            line += i % 9 == 0 ? "#Uword#U " : "words of one long line ";
        drova::bench::durableWrite(file.string(), line);
    }
    return file;
}

// The file read as the exporter reads it: what any export of it waits for.
drova::ExportLines readLines(const fs::path& file) {
    drova::ExportLines lines(SIZE_MAX);
    drova::readRegularFile(file, [&](std::string_view piece) { return lines.add(piece); });
    lines.finish();
    return lines;
}

void BM_ReadLongLine(benchmark::State& state) {
    const fs::path& file = longLineFile(10);
    for (auto _ : state)
        benchmark::DoNotOptimize(readLines(file).lines().size());
}

void BM_SplitLongLine(benchmark::State& state) {
    const auto lines = readLines(longLineFile(static_cast<int>(state.range(0)))).lines();
    for (auto _ : state)
        benchmark::DoNotOptimize(drova::splitText(lines).size());
}

BENCHMARK(BM_ReadLongLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLongLine)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitIntoGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitWrappedIntoGroup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const int status = drova::bench::runAgainstFloors(
        argc, argv,
        {{"a 5 MB text split and written as one group file vs the program writing its bytes as "
          "one file",
          "BM_SplitIntoGroup", "BM_OneFile", 2.0},
         {"the same text with word wrap vs the program writing its bytes as one file",
          "BM_SplitWrappedIntoGroup", "BM_OneFile", 2.0},
         {"a 5 MB text split and written as one group file vs one durable plain write of its "
          "bytes",
          "BM_SplitIntoGroup", "BM_PlainWrite", 0},
         {"a 20 MB line cut into parts vs a 10 MB one", "BM_SplitLongLine/20",
          "BM_SplitLongLine/10", 2.5},
         {"a 10 MB line cut into parts vs reading its file", "BM_SplitLongLine/10",
          "BM_ReadLongLine", 0}});
    fs::remove_all(folder());
    return status;
}
