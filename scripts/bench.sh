#!/usr/bin/env bash
# Builds and runs the benchmarks; each prints its figure beside its floor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
for b in build/bench/bench_export build/bench/bench_open_inside build/bench/bench_tags build/bench/bench_screen \
         build/bench/bench_long_line build/bench/bench_seeing; do
    "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
build/bench/bench_startup
# From outside, on an X server of its own: exec until the window is mapped
# and until its first picture is drawn.
build/bench/bench_startup_outside build/drova build/bench/bare-window 51
# A 10 MB text from the command line until it is drawn, the same way.
build/bench/bench_open build/drova build/bench/bare-window 9
# A 1 MB e-book imported, against libxml2 parsing its files.
build/bench/bench_book --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
# Last: a long text split into a group file.
build/bench/bench_split --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
