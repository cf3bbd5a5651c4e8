#!/usr/bin/env bash
# Builds the programs and exports a small example text with the command-line exporter.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
out=$(mktemp -d)
printf '&CWelcome\r\n#Uunderlined#U text\r\n' > "$out/example.txt"
./build/drova-export "$out/example.txt"
od -A d -t x1 "$out/example.92t" | tail -n 4
rm -rf "$out"
