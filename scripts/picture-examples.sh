#!/usr/bin/env bash
# Draws the guide's Pictures section: a photo-like image (a lit ball on a
# graded ground, made here) and a line drawing (a leaf, made here), each
# beside the calculator's picture of it as drova-export picture makes it and
# its own screens draw it. Run after scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 - "$out" <<'PY'
import math, struct, sys, zlib, random
out = sys.argv[1]
def png(path, w, h, grey):
    raw = b"".join(b"\0" + bytes(grey(x, y) for x in range(w)) for y in range(h))
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 0, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
random.seed(4)
def photo(x, y):  # a ball lit from the top left, its shadow, a graded ground, grain
    cx, cy, r = 210, 160, 110
    d = math.hypot(x - cx, y - cy)
    if d < r:
        nz = math.sqrt(max(0.0, 1 - (d / r) ** 2))
        nx, ny = (x - cx) / r, (y - cy) / r
        light = max(0.0, -0.5 * nx - 0.6 * ny + 0.62 * nz)
        v = 30 + 215 * light ** 1.2
    else:
        shadow = math.hypot((x - cx - 60) / 1.6, (y - cy - 130) / 0.35)
        v = 200 - 0.27 * y + (0 if shadow > r else -80 * (1 - shadow / r))
    return max(0, min(255, int(v + random.gauss(0, 3))))
png(f"{out}/photo.png", 400, 300, photo)
def leaf(x, y):  # an outline, its midrib and veins, two pixels wide
    u, v = (x - 320) / 260, (y - 240) / 150
    edge = abs(abs(v) - 0.9 * math.sin(math.pi * min(1, max(0, (u + 1) / 2)))) if -1 <= u <= 1 else 9
    rib = abs(v) if -1 <= u <= 1.25 else 9
    vein = min((abs(abs(v) - 0.6 * (u - k)) for k in (-0.6, -0.2, 0.2, 0.6) if u > k), default=9)
    inside = -1 <= u <= 1 and abs(v) < 0.9 * math.sin(math.pi * (u + 1) / 2)
    dark = edge < 0.02 or rib < 0.012 or (inside and vein < 0.012 and abs(v) > 0.02)
    return 0 if dark else 255
png(f"{out}/drawing.png", 640, 480, leaf)
PY
cp "$out/photo.png" resources/picture-photo-image.png
cp "$out/drawing.png" resources/picture-drawing-image.png
build/drova-export picture -o "$out/photo.92i" "$out/photo.png" >/dev/null
build/drova-export picture --threshold -o "$out/drawing.92i" "$out/drawing.png" >/dev/null
for name in photo drawing; do
    printf '&P%s' "$name" >"$out/$name.txt"
    build/drova-export --screens "$out/$name-screens" "$out/$name.txt" >/dev/null
    cp "$out/$name-screens/page-001.png" "resources/picture-$name-screen.png"
done
