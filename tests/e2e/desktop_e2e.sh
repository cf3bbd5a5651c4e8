#!/usr/bin/env bash
# The editor used as a person would, in a real X server: installed into a
# temporary prefix, started with fresh settings, driven with real key presses.
# Usage: desktop_e2e.sh BUILD-DIR SCREENSHOT.png
set -euo pipefail

build=$(cd "$1" && pwd)
screenshot=$2
work=$(mktemp -d)
xvfb_pid=
editor_pid=

cleanup() {
    # Only the processes this script started.
    [[ -n $editor_pid ]] && kill "$editor_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -n ${DISPLAY:-} ]] && "$build/tests/grab-window" 0 "$screenshot.failed.png" 2>/dev/null || true
    exit 1
}

# Waits until a visible window has exactly this title; prints its id.
wait_window() {
    local title=$1 id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1) || true
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no window titled '$title'"
}

wait_file() {
    for _ in $(seq 100); do
        [[ -s $1 ]] && return 0
        sleep 0.1
    done
    fail "$1 was not written"
}

# Focuses a window and sends it keys; a short pause lets the editor handle them.
keys() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers --delay 40 "$@"
    sleep 0.3
}

type_text() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool type --delay 30 "$*"
    sleep 0.3
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
[[ -x $work/prefix/bin/drova ]] || fail "the editor was not installed"

# Our own X server on a display it picks itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/docs"

(cd "$work/docs" && exec "$work/prefix/bin/drova") >"$work/editor.log" 2>&1 &
editor_pid=$!
main=$(wait_window "Radirizori Varov Uderiv : \\[Untitled\\]")

type_text "$main" "Hello calculator"
keys "$main" Return
type_text "$main" "Second line here"
keys "$main" ctrl+shift+Left
# Tags, Format, Underline from the keyboard.
keys "$main" alt+t f u

keys "$main" ctrl+s
save=$(wait_window "Save Text File")
type_text "$save" "$work/docs/story.txt"
keys "$save" Return
wait_file "$work/docs/story.txt"
wait_window "Radirizori Varov Uderiv : story.txt" >/dev/null

keys "$main" ctrl+e
convert=$(wait_window "Convert to 92T File")
type_text "$convert" "$work/docs/story"
keys "$convert" Return
name=$(wait_window "Export >92T")
keys "$name" Return
wait_file "$work/docs/story.92t"

# The calculator screen beside the text, shown with F2.
keys "$main" F2

sleep 1 # the window grows by the pane and paints it
mkdir -p "$(dirname "$screenshot")"
"$build/tests/grab-window" "$main" "$screenshot" || fail "no screenshot"

keys "$main" ctrl+q
for _ in $(seq 100); do
    kill -0 "$editor_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$editor_pid" 2>/dev/null && fail "Ctrl+Q did not end the editor"
wait "$editor_pid" || fail "the editor ended with an error: $(cat "$work/editor.log")"
editor_pid=

expected=$'Hello calculator\r\nSecond line #Uhere#U'
actual=$(cat "$work/docs/story.txt"; echo x)
actual=${actual%x}
[[ $actual == "$expected" || $actual == "$expected"$'\r\n' ]] ||
    fail "story.txt holds $(od -c "$work/docs/story.txt")"

dump=$("$build/tests/tifiles-dump" "$work/docs/story.92t") || fail "libtifiles: $dump"
expected_dump=$'model=TI92 folder=main name=story type=0x0B checksum=ok\nHello calculator\nSecond line #Uhere#U'
[[ $dump == "$expected_dump" ]] || fail "story.92t reads back as: $dump"
[[ -s $work/config/Kalp\ Software/DAdiziZazi.conf ]] || fail "no settings were written"
grep -q '^ScreenShown=1' "$work/config/Kalp Software/DAdiziZazi.conf" ||
    fail "F2 did not show the calculator screen"

echo "end to end: typed, tagged, saved, exported, previewed and quit as expected"
