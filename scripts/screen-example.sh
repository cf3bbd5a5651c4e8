#!/usr/bin/env bash
# Draws the example screen of the README and the guide with drova-export.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
build/drova-export --screens "$out" docs/screen-example.txt
cp "$out/page-001.png" docs/screen-example.png
cp "$out/page-001.png" resources/screen-example.png
