#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer, in a core-only CMake build of their own, and
# runs them: the calculator text reader, run for a bounded
# time on a copy of the seed corpus, the group file reader and the splitter
# for half that time each, the screen preview's layout for half, and the
# problem finder for a quarter. Usage: fuzz.sh [SECONDS [BUILD-DIR]] (default 30 s,
# build/fuzz). Fails on any crash or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
out=${2:-build/fuzz}
# The core alone, every file with the fuzzer's coverage and the sanitizers.
flags="-g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DDROVA_CORE_ONLY=ON -DDROVA_BUILD_TESTS=OFF -DDROVA_BUILD_BENCH=OFF \
    -DDROVA_BUILD_FUZZERS=ON >/dev/null
cmake --build "$out" -j"$(nproc)" --target read_text_fuzzer read_group_fuzzer \
    screen_layout_fuzzer text_problems_fuzzer split_text_fuzzer book_fuzzer epub_fuzzer >/dev/null
out=$(cd "$out" && pwd)
# A crash is kept as a file in the build folder, never in the checkout.
src=$(pwd)
cd "$out"
work=$(mktemp -d)
screens=$(mktemp -d)
problems=$(mktemp -d)
groups=$(mktemp -d)
splits=$(mktemp -d)
books=$(mktemp -d)
epubs=$(mktemp -d)
trap 'rm -rf "$work" "$screens" "$problems" "$groups" "$splits" "$books" "$epubs"' EXIT
cp "$src/tests/fuzz/corpus/"* "$work/"
"$out/read_text_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -artifact_prefix="$out/" \
    -print_final_stats=1 "$work" 2>&1 | tail -n 20
# Seeds: a text with every tag, before and after an edit.
printf '&C#3Title#3\n&-\n#WSome #Uwords#U and #I#Vmore#V#I.\n&.&P main\\logo x\n&=#1#E2#E\xff&R#3Title\n#Wwords and more words and more words and more words\n&,#2&Plogo' \
    > "$screens/seed"
"$out/screen_layout_fuzzer" -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=2048 -timeout=10 -artifact_prefix="$out/" \
    -print_final_stats=1 "$screens" 2>&1 | tail -n 20
cp "$screens/seed" "$problems/seed"
"$out/text_problems_fuzzer" -max_total_time="$(( (seconds + 3) / 4 ))" -max_len=4096 -timeout=10 -artifact_prefix="$out/" \
    -print_final_stats=1 "$problems" 2>&1 | tail -n 20
cp "$src/tests/fuzz/corpus-group/"* "$groups/"
"$out/read_group_fuzzer" -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=4096 -timeout=10 -artifact_prefix="$out/" \
    -print_final_stats=1 "$groups" 2>&1 | tail -n 20
cp "$screens/seed" "$splits/seed"
"$out/split_text_fuzzer" -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=8192 -timeout=10 -artifact_prefix="$out/" \
    -print_final_stats=1 "$splits" 2>&1 | tail -n 20
# Seeds: a book of each kind with chapters, emphasis, entities and signs, and
# a small e-book.
printf '\000CHAPTER I\n\nIt was _dark_ & #1 night.\n\n* * *\n\nEnd #' > "$books/plain"
printf '\001<h1>One</h1><p>Caf&eacute; <em>a</em> &amp;P <b>b</b></p><blockquote>q</blockquote><hr>' \
    > "$books/html"
printf '\002# T\n\n## One\n\n*a* **b** &eacute; #U\n\n> q\n\n- i\n\n---\n' > "$books/md"
"$out/book_fuzzer" -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=4096 -timeout=10 \
    -artifact_prefix="$out/" -print_final_stats=1 "$books" 2>&1 | tail -n 20
python3 - "$epubs/seed.epub" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("mimetype", "application/epub+zip", zipfile.ZIP_STORED)
    z.writestr("META-INF/container.xml", '<container><rootfiles><rootfile full-path="o/c.opf"/></rootfiles></container>')
    z.writestr("o/c.opf", '<package><metadata><title>T</title></metadata><manifest>'
               '<item id="a" href="a.xhtml"/><item id="n" href="n.xhtml" properties="nav"/></manifest>'
               '<spine><itemref idref="a"/></spine></package>')
    z.writestr("o/a.xhtml", "<html><body><h1>One</h1><p>Text &amp; more</p></body></html>")
    z.writestr("o/n.xhtml", '<html><body><nav><ol><li><a href="a.xhtml">One</a></li></ol></nav></body></html>')
PY
"$out/epub_fuzzer" -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=8192 -timeout=10 \
    -artifact_prefix="$out/" -print_final_stats=1 "$epubs" 2>&1 | tail -n 20
