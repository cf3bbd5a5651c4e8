#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer): the calculator text reader, run for a bounded
# time on a copy of the seed corpus, the group file reader and the splitter
# for half that time each, the screen preview's layout for half, and the
# problem finder for a quarter. Usage: fuzz.sh [SECONDS [BUILD-DIR]] (default 30 s,
# build/fuzz). Fails on any crash or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
out=${2:-build/fuzz}
mkdir -p "$out"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Isrc tests/fuzz/ReadTextFuzzer.cpp src/core/varfile/TextVariableReader.cpp \
    src/core/calculator/CalcModel.cpp -o "$out/read_text_fuzzer"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Isrc tests/fuzz/ScreenLayoutFuzzer.cpp src/core/screen/ScreenLayout.cpp \
    src/core/screen/PageStarts.cpp src/core/screen/LineStates.cpp src/core/screen/DisplayState.cpp \
    src/core/grammar/TagRules.cpp src/core/grammar/CalcLine.cpp src/core/grammar/TagTokens.cpp src/core/screen/ScreenFont.cpp \
    src/core/screen/ScreenFontGlyphs.cpp src/core/parallel/InChunks.cpp -pthread \
    -o "$out/screen_layout_fuzzer"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Isrc tests/fuzz/TextProblemsFuzzer.cpp src/core/tags/TextProblems.cpp \
    src/core/grammar/TagRules.cpp src/core/grammar/CalcLine.cpp src/core/grammar/TagTokens.cpp src/core/screen/CalcPicture.cpp src/core/calculator/CalcNames.cpp \
    src/core/charset/CalcCharset.cpp src/core/charset/CalcCharsetTable.cpp \
    src/core/varfile/TextVariableImage.cpp src/core/varfile/CalcLines.cpp src/core/varfile/FileImage.cpp \
    src/core/calculator/CalcModel.cpp src/core/files/InputFile.cpp src/core/files/Paths.cpp src/core/files/SystemError.cpp -o "$out/text_problems_fuzzer"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Isrc tests/fuzz/ReadGroupFuzzer.cpp src/core/varfile/TextVariableReader.cpp \
    src/core/calculator/CalcModel.cpp -o "$out/read_group_fuzzer"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Isrc tests/fuzz/SplitTextFuzzer.cpp src/core/export/SplitText.cpp \
    src/core/varfile/TextVariableImage.cpp src/core/varfile/CalcLines.cpp src/core/varfile/FileImage.cpp \
    src/core/calculator/CalcModel.cpp src/core/screen/PageStarts.cpp src/core/screen/LineStates.cpp \
    src/core/screen/DisplayState.cpp \
    src/core/grammar/TagRules.cpp src/core/grammar/CalcLine.cpp src/core/grammar/TagTokens.cpp src/core/screen/ScreenFont.cpp \
    src/core/screen/ScreenFontGlyphs.cpp src/core/parallel/InChunks.cpp -pthread \
    -o "$out/split_text_fuzzer"
work=$(mktemp -d)
screens=$(mktemp -d)
problems=$(mktemp -d)
groups=$(mktemp -d)
splits=$(mktemp -d)
trap 'rm -rf "$work" "$screens" "$problems" "$groups" "$splits"' EXIT
cp tests/fuzz/corpus/* "$work/"
"$out/read_text_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 "$work" 2>&1 | tail -n 20
# Seeds: a text with every tag, before and after an edit.
printf '&C#3Title#3\n&-\n#WSome #Uwords#U and #I#Vmore#V#I.\n&.&P main\\logo x\n&=#1#E2#E\xff&R#3Title\n#Wwords and more words and more words and more words\n&,#2&Plogo' \
    > "$screens/seed"
"$out/screen_layout_fuzzer" -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=2048 -timeout=10 \
    -print_final_stats=1 "$screens" 2>&1 | tail -n 20
cp "$screens/seed" "$problems/seed"
"$out/text_problems_fuzzer" -max_total_time="$(( (seconds + 3) / 4 ))" -max_len=4096 -timeout=10 \
    -print_final_stats=1 "$problems" 2>&1 | tail -n 20
cp tests/fuzz/corpus-group/* "$groups/"
"$out/read_group_fuzzer" -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=4096 -timeout=10 \
    -print_final_stats=1 "$groups" 2>&1 | tail -n 20
cp "$screens/seed" "$splits/seed"
"$out/split_text_fuzzer" -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=8192 -timeout=10 \
    -print_final_stats=1 "$splits" 2>&1 | tail -n 20
