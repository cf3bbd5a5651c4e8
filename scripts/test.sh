#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
bash scripts/test-sanitizers.sh
# The threaded parts under ThreadSanitizer.
bash scripts/test-threads.sh
# The exporter for Windows: cross-built, tested under Wine, compared with Linux's.
bash scripts/test-windows.sh
