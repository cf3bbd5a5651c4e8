#!/usr/bin/env bash
# Builds the core, drova-export and the core tests with ThreadSanitizer and
# runs the tests of the threaded parts: the splitter's kept worker threads
# (cutting and counting on every core) and the exporter that drives them. A
# data race fails the test that ran into it. Qt is not built with the
# sanitizer, so the window's threads are not looked at here.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-fsanitize=thread -fno-omit-frame-pointer -O1 -g"
cmake -S . -B build-threads -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:+ON}" -DCMAKE_BUILD_TYPE=None -DDROVA_CORE_ONLY=ON -DDROVA_BUILD_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build build-threads -j"$(nproc)"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
ctest --test-dir build-threads --output-on-failure -j"$(nproc)" \
      -R "InChunks|SplitText|SplitCli|GroupFile|Signals"
