#!/usr/bin/env bash
# Draws docs/pedrom-cat.png: PedroM on the emulated TI-92 Plus after `cat` of a
# text that drova-export --send put there. Needs tiemu, xvfb, xdotool and
# imagemagick, and the built drova-export (build/). Run from the source folder.
set -euo pipefail
work=$(mktemp -d)
display=:79
xvfb=
emulator=
cleanup() {
    [[ -n $emulator ]] && kill "$emulator" 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
    ipcrm -M 0x3400c51a 2>/dev/null || true
    rm -f /tmp/.vlc_0_1 /tmp/.vlc_1_0
    rm -rf "$work"
}
trap cleanup EXIT
python3 - "$work/pedrom.9xu" <<'PY'
import struct, sys
tib = open('/usr/share/tiemu/pedrom/pedrom9x.tib', 'rb').read()
h = bytearray(0x4E)
h[0:8] = b'**TIFL**'; h[0x10] = 8; h[0x11:0x19] = b'basecode'
h[0x30] = 0x88; h[0x31] = 0x23; h[0x4A:0x4E] = struct.pack('<I', len(tib))
open(sys.argv[1], 'wb').write(bytes(h) + tib)
PY
HOME=$work tiemu --import -tib="$work/pedrom.9xu" >/dev/null 2>&1
img=$(ls "$work"/.tiemu/images/*.img)
printf 'cable_model=TiEmu\ncable_port=#1\ncable_timeout=20\ncable_delay=10\nimg_file=%s\ntib_file=\nsav_file=\nskin=0\nRC_END\n' \
    "$img" >"$work/.tiemu/tiemu.ini"
ipcrm -M 0x3400c51a 2>/dev/null || true
Xvfb $display -screen 0 640x480x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
HOME=$work DISPLAY=$display tiemu >/dev/null 2>&1 &
emulator=$!
sleep 4 # the boot; the tests wait for the prompt on the screen instead
printf '#UHello from Drova#U\r\nThis text went through\r\nthe virtual cable.\r\n' >"$work/hello.txt"
build/drova-export --send --cable tie:2 -m 92p "$work/hello.txt"
DISPLAY=$display xdotool windowfocus "$(DISPLAY=$display xdotool search --name TiEmu | tail -1)"
# Held keys: the emulator reads its keyboard at its own pace and loses quick ones.
for k in c a t space h e l l o Return; do
    DISPLAY=$display xdotool keydown $k; sleep 0.15; DISPLAY=$display xdotool keyup $k; sleep 0.25
done
sleep 2
DISPLAY=$display import -window root -crop 240x128+0+0 "$work/lcd.png"
convert "$work/lcd.png" -filter point -resize 300% docs/pedrom-cat.png
echo "docs/pedrom-cat.png"
