#!/usr/bin/env bash
# Draws docs/main-window.png, the README's first picture: the editor with a
# text a user would write (docs/reader-example.txt) beside the calculator's
# screen. Needs xvfb, xdotool and the built editor (build/). Run from the
# source folder. No window manager: the picture is the window alone.
set -euo pipefail
work=$(mktemp -d)
display=:81
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb $display -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
cp docs/reader-example.txt "$work/cells.txt"
HOME=$work XDG_CONFIG_HOME=$work/config build/drova "$work/cells.txt" >/dev/null 2>&1 &
pids+=($!)
window=
for _ in $(seq 100); do
    window=$(xdotool search --name 'Radirizori' 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
done
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 980 520
xdotool windowfocus --sync "$window"
xdotool key F2 # the calculator's screen beside the text
xdotool key alt+v w # View, Wrap Lines: the long lines in full
sleep 1 # its first drawing; nothing to wait on from outside
build/tests/grab-window "$window" docs/main-window.png
