#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the suite under them: a read past an
# end, a use after free or undefined behaviour fails the test that did it.
# The calculator-OS and cable tests, the fuzzers and the install test run in
# the ordinary build only (scripts/test.sh). Run after scripts/build.sh has
# installed what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B build-sanitizers -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:+ON}" -DCMAKE_BUILD_TYPE=Debug -DDROVA_BUILD_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-sanitizers -j"$(nproc)"
# Leaks are not looked for: Qt's and the libraries' own allocations kept for
# the program's life would be counted.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen
ctest --test-dir build-sanitizers --output-on-failure -j"$(nproc)" \
      -E "Pedrom|Send|fuzz|desktop_end_to_end|install_and_package"
