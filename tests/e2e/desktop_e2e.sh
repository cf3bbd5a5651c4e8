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

# Focuses a window and sends it keys. The editor reads them in order, so
# what comes next waits for what they do (a window, a file), never a time.
keys() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers "$@"
}

type_text() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool type "$*"
}

# How many of the editor's windows are up (a menu is one).
windows_up() {
    local id n=0
    for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*("drova".*/\1/p'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' && n=$((n + 1))
    done
    echo "$n"
}

# A key that opens or closes menus, then the wait until that many are up:
# a key pressed before its menu is there would go to the text.
menu_key() {
    local key=$1 up=$2
    xdotool key --clearmodifiers "$key"
    for _ in $(seq 100); do
        [[ $(windows_up) == "$up" ]] && return 0
        sleep 0.1
    done
    fail "after $key, $(windows_up) windows are up, not $up"
}

width_of() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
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
# Recovery files and the word list too: never the user's own.
export XDG_DATA_HOME="$work/data"
mkdir -p "$work/docs"

(cd "$work/docs" && exec "$work/prefix/bin/drova") >"$work/editor.log" 2>&1 &
editor_pid=$!
main=$(wait_window "Radirizori Varov Uderiv : \\[Untitled\\]")

type_text "$main" "Hello calculator"
keys "$main" Return
type_text "$main" "Second line here"
keys "$main" ctrl+shift+Left
# Tags, Format, Underline from the keyboard.
up=$(windows_up)
xdotool windowfocus --sync "$main"
menu_key alt+t $((up + 1))
menu_key f $((up + 2))
menu_key u "$up"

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

# The calculator screen beside the text, shown with F2: the window grows by
# the pane, and the picture is taken once two grabs in a row agree.
before=$(width_of "$main")
keys "$main" F2
for _ in $(seq 100); do
    (($(width_of "$main") > before)) && break
    sleep 0.1
done
(($(width_of "$main") > before)) || fail "F2 did not show the screen pane"
mkdir -p "$(dirname "$screenshot")"
"$build/tests/grab-window" "$main" "$work/grab.png" || fail "no screenshot"
for _ in $(seq 50); do
    "$build/tests/grab-window" "$main" "$screenshot" || fail "no screenshot"
    cmp -s "$work/grab.png" "$screenshot" && break
    cp "$screenshot" "$work/grab.png"
done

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
