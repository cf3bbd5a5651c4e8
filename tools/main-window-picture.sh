#!/usr/bin/env bash
# Draws the README's pictures: the editor with a text a user would write
# (docs/reader-example.txt, with the picture of docs/leaf.png) beside the
# calculator's screen, docs/main-window.png.
# With "fr": the same in French (docs/reader-example-fr.txt), and the export's
# name dialog and the Split dialog of a long text, docs/*-fr.png.
# Needs xvfb, xdotool, python3 and the built editor (build/). Run from the
# source folder. No window manager: each picture is the window alone.
set -euo pipefail
language=${1:-en}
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

if [[ $language == fr ]]; then
    export LANG=fr_FR.UTF-8 LANGUAGE=fr
    example=docs/reader-example-fr.txt suffix=-fr wrapLines="alt+a g"
else
    export LANG=C.UTF-8 LANGUAGE=
    example=docs/reader-example.txt suffix= wrapLines="alt+v w"
fi

# The window titled $1, once it shows.
windowNamed() {
    local id=
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [[ -n $id ]] && break
        sleep 0.1
    done
    [[ -n $id ]] || { echo "no window \"$1\"" >&2; exit 1; }
    echo "$id"
}

# The editor on a text, its window at the top left.
startEditor() {
    HOME=$work XDG_CONFIG_HOME=$work/config build/drova "$1" >/dev/null 2>&1 &
    editor=$!
    pids+=($editor)
    window=$(windowNamed 'Radirizori')
    xdotool windowmove --sync "$window" 0 0
    xdotool windowsize --sync "$window" 980 520
    xdotool windowfocus --sync "$window"
}

cp "$example" "$work/cells.txt"
cp docs/leaf.png "$work/leaf.png" # the picture its &Pleaf tag shows
startEditor "$work/cells.txt"
xdotool key F2 # the calculator's screen beside the text
xdotool key $wrapLines # View, Wrap Lines: the long lines in full
sleep 1 # its first drawing; nothing to wait on from outside
build/tests/grab-window "$window" "docs/main-window$suffix.png"
[[ $language == fr ]] || exit 0

# Export: the file dialog answered, then the name dialog.
xdotool key ctrl+e
xdotool windowfocus --sync "$(windowNamed 'Convertir en fichier 92T')"
xdotool type --delay 20 "$work/cells.92t"
xdotool key Return
dialog=$(windowNamed 'Exporter >92T')
sleep 0.5
build/tests/grab-window "$dialog" "docs/dialog-export-name$suffix.png"
xdotool key Escape
kill "$editor"

# A text too long for one variable: the Split dialog.
python3 - "$example" "$work/notes.txt" <<'EOF'
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
body = [l for l in lines if l.startswith(b"&L") or l.startswith(b"&\\")]
out = lines[:2] + body * 300
open(sys.argv[2], "wb").write(b"\r\n".join(out) + b"\r\n")
EOF
startEditor "$work/notes.txt"
xdotool key ctrl+e
dialog=$(windowNamed 'Découper le texte')
sleep 0.5
build/tests/grab-window "$dialog" "docs/dialog-split$suffix.png"
