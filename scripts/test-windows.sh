#!/usr/bin/env bash
# Cross-builds the core, drova-export and the core tests for Windows with
# MinGW-w64, runs the tests under Wine, and checks that the Windows exporter
# writes the same bytes as the Linux one. Installs what is missing first.
# Run after scripts/test.sh (the Linux exporter in build/ is the reference).
set -euo pipefail
# A step that fails says which: most of them send their output away.
trap 'echo "test-windows.sh: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."

bash scripts/deps.sh cmake make g++-mingw-w64-x86-64-posix wine wine64 libstb-dev libcli11-dev libgtest-dev googletest

# GoogleTest is built from the sources Debian's googletest package holds.
gtest_source=$(dirname "$(dpkg -L googletest | grep -m1 '/CMakeLists.txt$')")
cmake -S . -B build-windows -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:+ON}" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DDROVA_CORE_ONLY=ON \
      -DDROVA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Release \
      -DDROVA_GOOGLETEST_SOURCE="$gtest_source" >/dev/null
cmake --build build-windows -j"$(nproc)"

work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
# A new Wine folder is made by wineboot, whose services go on in the
# background after the first program: made whole, and waited for, before any
# program of ours runs under it.
wineboot --init >/dev/null 2>&1
wineserver --wait
# What Wine and our exporter say on their error output goes to a log, shown
# when a step fails.
wine_log=$work/wine.log
trap 'echo "test-windows.sh: failed at line $LINENO: $BASH_COMMAND" >&2; tail -n 20 "$wine_log" >&2 2>/dev/null || true' ERR

echo "== core tests under Wine"
(cd build-windows/tests && wine core_tests.exe)

echo "== the same bytes from the Windows and the Linux exporter"
linux=build/drova-export
windows=build-windows/drova-export.exe
[[ -x $linux ]] || { echo "no Linux exporter in build/: run scripts/test.sh first" >&2; exit 1; }
cases=$work/cases
mkdir -p "$cases/αβγ café folder"
cp docs/screen-example.txt "$cases/αβγ café folder/résumé 1.txt"
# Every code but NUL, CR and LF, in lines of 16, and symbols at the line ends.
python3 - "$cases/αβγ café folder/all codes.txt" <<'PY'
import sys
codes = [c for c in range(1, 256) if c not in (10, 13)]
lines = [bytes(codes[i:i + 16]) for i in range(0, len(codes), 16)]
open(sys.argv[1], "wb").write(b"\r\n".join(lines) + b"\r\n\x16 Answer \x0f\r\n")
PY
# A long text with tags in force across the cuts, for --split and --group.
python3 - "$cases/αβγ café folder/long book.text" <<'PY'
import sys
lines = ["&C#3Long book#3", "#1"] + ["#ULine %d#U of a book, in parts on the calculator" % i for i in range(4000)]
open(sys.argv[1], "wb").write("\r\n".join(lines).encode())
PY
failed=0
rm -rf "$work/lsplit" "$work/wsplit" && mkdir -p "$work/lsplit" "$work/wsplit"
"$linux" --split -n book -o "$work/lsplit/book.92t" "$cases/αβγ café folder/long book.text" >/dev/null
"$linux" --split -n book --group "$work/lsplit/book.9xg" -m 92p "$cases/αβγ café folder/long book.text" >/dev/null
wine "$windows" --split -n book -o "$work/wsplit/book.92t" "$cases/αβγ café folder/long book.text" >/dev/null 2>>"$wine_log"
wine "$windows" --split -n book --group "$work/wsplit/book.9xg" -m 92p "$cases/αβγ café folder/long book.text" >/dev/null 2>>"$wine_log"
diff -r "$work/lsplit" "$work/wsplit" >/dev/null || { echo "DIFFERS: --split or --group" >&2; failed=1; }
[[ -f $work/lsplit/book3.92t ]] || { echo "--split wrote no third part" >&2; failed=1; }
for input in "$cases/αβγ café folder/"*.txt; do
    for model in 92 89 92p v200; do
        "$linux" --model "$model" -n story -o "$work/linux.out" --force "$input" >/dev/null
        wine "$windows" --model "$model" -n story -o - "$input" 2>>"$wine_log" >"$work/windows.out"
        if ! cmp -s "$work/linux.out" "$work/windows.out"; then
            echo "DIFFERS: $(basename "$input") --model $model" >&2
            failed=1
        fi
    done
    "$linux" --to-text -o "$work/linux.txt" --force "$work/linux.out" >/dev/null
    wine "$windows" --to-text -o "$work/windows.txt" --force "$work/linux.out" >/dev/null 2>>"$wine_log"
    cmp -s "$work/linux.txt" "$work/windows.txt" || { echo "DIFFERS: --to-text of $(basename "$input")" >&2; failed=1; }
    rm -rf "$work/ls" "$work/ws"
    "$linux" --screens "$work/ls" "$input" >/dev/null
    wine "$windows" --screens "$work/ws" "$input" >/dev/null 2>>"$wine_log"
    diff -r "$work/ls" "$work/ws" >/dev/null || { echo "DIFFERS: --screens of $(basename "$input")" >&2; failed=1; }
done
if ((failed)); then
    echo "1 failed: the Windows exporter differs from the Linux one" >&2
    exit 1
fi
echo "Windows exporter: the same bytes as on Linux (export, --split, --group, --to-text, --screens)"
