#!/usr/bin/env bash
# Draws the icon's PNGs from its SVGs (rsvg-convert, Debian librsvg2-bin):
# 16 and 32 from the simpler drova-small.svg, the others from drova.svg.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
for size in 16 32; do rsvg-convert -w $size -h $size drova-small.svg -o drova-$size.png; done
for size in 48 64 128 256; do rsvg-convert -w $size -h $size drova.svg -o drova-$size.png; done
