// Exporting the largest text against writing the same number of bytes with one
// plain write made durable (fsync), as every write of the program is. Target:
// at most 2x.
#include "core/document/MemorySurface.h"
#include "core/varfile/TextVariableImage.h"
#include "core/varfile/WriteTextVariable.h"

#include "FloorReporter.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string largestText() {
    std::string text;
    for (int i = 0; i < 654; ++i)
        text += "  " + std::string(98, static_cast<char>('a' + i % 26)) + "\r\n";
    return text + std::string(40, 'z');
}

// Created at the first call and shared by both benchmarks, so that the export and the plain write
// go to the same file system.
const fs::path& folder() {
    static const fs::path dir = drova::bench::benchFolder("drova-bench-export");
    return dir;
}

void BM_Export(benchmark::State& state) {
    // The text and the path are made before the loop, so only the export itself is timed.
    const drova::MemorySurface doc(largestText());
    const std::string target = (folder() / "bench.92t").string();
    for (auto _ : state)
        if (!drova::writeTextVariable(target, "bench", doc))
            state.SkipWithError("export failed");
    state.SetBytesProcessed(state.iterations() * 65535);
}

void BM_PlainWrite(benchmark::State& state) {
    const std::string bytes(65535, 'x');
    const std::string target = (folder() / "plain.bin").string();
    for (auto _ : state) {
        drova::bench::durableWrite(target, bytes);
    }
    // The same byte count as in BM_Export, so the two throughputs can be read side by side.
    state.SetBytesProcessed(state.iterations() * 65535);
}

BENCHMARK(BM_PlainWrite);
BENCHMARK(BM_Export);

} // namespace

int main(int argc, char** argv) {
    const int status = drova::bench::runAgainstFloors(
        argc, argv,
        {{"export of the largest text (65535 bytes) vs one durable plain write", "BM_Export",
          "BM_PlainWrite", 2.0}});
    // Removed only once all the runs are over, since both benchmarks write here.
    fs::remove_all(folder());
    return status;
}
