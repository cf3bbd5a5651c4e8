#pragma once

// Prints each measured figure beside the floor it is compared with, both
// measured in the same run. With repetitions, the medians are compared.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

#include <unistd.h>

namespace drova::bench {

// The floor of a file write: the same bytes in one plain write, made durable
// as every write of the program is.
inline void durableWrite(const std::string& target, const std::string& bytes) {
    std::FILE* f = std::fopen(target.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fflush(f);
    fsync(fileno(f));
    std::fclose(f);
}

// Before each write measured, outside the time: the file it writes is gone and
// every earlier write is on the disk, so that no write waits for the one before
// it, as a person's export does not.
inline void settleBefore(benchmark::State& state, const std::filesystem::path& target) {
    state.PauseTiming();
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    ::sync();
    state.ResumeTiming();
}

// A folder of the benchmark's own in the temporary folder.
inline std::filesystem::path benchFolder(const std::string& name) {
    auto d = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(d);
    return d;
}

class FloorReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            const std::string name = r.run_name.function_name;
            if (r.aggregate_name == "median" || (r.aggregate_name.empty() && !medians_[name]))
                seconds_[name] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.aggregate_name == "median")
                medians_[name] = true;
        }
    }

    // Real time of one iteration, in seconds.
    double time(const std::string& name) const {
        const auto it = seconds_.find(name);
        return it == seconds_.end() ? 0 : it->second;
    }

    void compare(const char* what, const std::string& measured, const std::string& floor,
                 double target) const {
        const double m = time(measured), f = time(floor);
        if (m <= 0 || f <= 0)
            return;
        if (target <= 0) { // a figure to know, with no bound
            std::printf("%s: %.4g s, floor %.4g s, ratio %.2f (reported, no target)\n", what, m, f,
                        m / f);
            return;
        }
        std::printf("%s: %.4g s, floor %.4g s, ratio %.2f (target <= %.2f)%s\n", what, m, f, m / f,
                    target, m / f <= target ? "" : "  ABOVE TARGET");
    }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> medians_;
};

// A figure and the floor it is compared with, both benchmarks of this run;
// a target of 0 reports the figure without a bound.
struct Floor {
    const char* what;
    const char* measured;
    const char* floor;
    double target;
};

// The main of every benchmark program: runs the registered benchmarks, then
// prints each figure beside its floor.
inline int runAgainstFloors(int argc, char** argv, std::initializer_list<Floor> floors) {
    benchmark::Initialize(&argc, argv);
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Floor& f : floors)
        reporter.compare(f.what, f.measured, f.floor, f.target);
    benchmark::Shutdown();
    return 0;
}

} // namespace drova::bench
