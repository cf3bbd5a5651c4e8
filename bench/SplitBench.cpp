// Splitting a 5 MB text into parts and writing them as one group file,
// against writing the same bytes with one plain write made durable (fsync), as
// every write of the program is. Target: at most 2x.
#include "core/calc/SplitExport.h"

#include "FloorReporter.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string>& book() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> l;
        std::size_t size = 0;
        for (int i = 0; size < 5'000'000; ++i) {
            l.push_back(i % 40 == 0 ? "&C#3Chapter " + std::to_string(i / 40) + "#3"
                                    : "#UWord#U and more words of a long book, line " +
                                          std::to_string(i) + ", read on the calculator.");
            size += l.back().size() + 2;
        }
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

void BM_SplitIntoGroup(benchmark::State& state) {
    const auto target = folder() / "book.92g";
    for (auto _ : state) {
        const auto parts = drova::namedParts(book(), "book");
        if (!drova::writePartGroup(target, parts, drova::CalcModel::TI92))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bookBytes()));
}

void BM_PlainWrite(benchmark::State& state) {
    const std::string bytes(bookBytes(), 'x');
    const std::string target = (folder() / "plain.bin").string();
    for (auto _ : state) {
        drova::bench::durableWrite(target, bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}

BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitIntoGroup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const int status = drova::bench::runAgainstFloors(
        argc, argv,
        {{"a 5 MB text split and written as one group file vs one durable plain write of its "
          "bytes",
          "BM_SplitIntoGroup", "BM_PlainWrite", 2.0}});
    fs::remove_all(folder());
    return status;
}
