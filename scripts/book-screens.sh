#!/usr/bin/env bash
# Draws the guide's pictures of a real book on the calculators: GCC's release
# notes as Debian installs them, made an EPUB by pandoc, imported and laid out
# by drova-export for the TI-89 and the TI-92. Run after scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh pandoc
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
pandoc -f html -t epub3 --toc -o "$out/gcc-news.epub" /usr/share/doc/gcc-12-base/NEWS.html
for model in 89 92; do
    build/drova-export --import "$out/gcc-news.epub" --screens "$out/ti$model" -m "$model" >/dev/null
    cp "$out/ti$model/page-001.png" "resources/book-ti$model.png"
done
