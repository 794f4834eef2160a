#!/usr/bin/env bash
# The built program as a user meets it, on the X server that DISPLAY names (run under xvfb-run):
# a number typed into X and the button clicked with real X input events, two results read back
# through the clipboard, the picture of a second run read from the screen, then the window closed
# as a window manager closes it, and exit code 0.
# Usage: EndToEnd.sh PROGRAM CLOSE-WINDOW-HELPER WINDOW-PIXEL-HELPER
set -euo pipefail

program=$1
close_window=$2
window_pixel=$3
caption=' Вычисление корня с помощью геометрических иттераций'

export LC_ALL=C
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

app=""
cleanup() {
    if [ -n "$app" ] && kill -0 "$app" 2>/dev/null; then kill "$app"; fi
}
trap cleanup EXIT

fail() {
    echo "end-to-end: $*" >&2
    exit 1
}

# Client coordinates of a control's middle, from the form's layout.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Clicks into a field, selects and copies its text, and prints what the clipboard then holds.
read_field() {
    click_at "$1" "$2"
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null || true
}

# Polls a field until it shows the expected text, for a few seconds.
expect_field() {
    local name=$1 x=$2 y=$3 expected=$4 seen=""
    for _ in $(seq 25); do
        seen=$(read_field "$x" "$y")
        [ "$seen" = "$expected" ] && return 0
        sleep 0.2
    done
    fail "$name shows '$seen', expected '$expected'"
}

"$program" &
app=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --classname geometric-root | head -n 1) ||
    fail "the window did not appear"
[ "$(xdotool getwindowname "$window")" = "$caption" ] || fail "wrong caption"
# No window manager here, so no frame: the client area stands where the window was placed.
geometry=$(xdotool getwindowgeometry "$window")
grep -q 'Position: 192,107' <<<"$geometry" || fail "window not at 192,107: $geometry"
grep -q 'Geometry: 555x657' <<<"$geometry" || fail "client area not 555x657: $geometry"

click_at 108 29 # EdX
xdotool key ctrl+a
xdotool type --delay 50 '2'
click_at 228 28 # Button1

expect_field EdCT 203 86 '5'
expect_field EdSqrt 172 58 '1.4142135623731'

# The picture for 4 stands at (16, 120): the last rectangle, 256 by 257, over the first, 513 by
# 128, whose right-hand end shows beside it; below both the earlier ones' bands, then silver.
picture_pixel() { "$window_pixel" "$window" $((16 + $1)) $((120 + $2)); }
light() { read -r r g b <<<"$1" && for c in $r $g $b; do [ "$c" -ge 127 ] && [ "$c" -le 253 ] || return 1; done; }
click_at 108 29 # EdX
xdotool key ctrl+a
xdotool type --delay 50 '4'
click_at 228 28 # Button1
expect_field EdCT 203 86 '6'
[ "$(picture_pixel 0 0)" = "0 0 0" ] || fail "no black corner at the picture's top left"
[ "$(picture_pixel 255 256)" = "0 0 0" ] || fail "no black corner at the last rectangle's far end"
light "$(picture_pixel 100 100)" || fail "the last rectangle is not light: $(picture_pixel 100 100)"
light "$(picture_pixel 400 60)" || fail "the first rectangle's end is not light: $(picture_pixel 400 60)"
[ "$(picture_pixel 400 400)" = "192 192 192" ] || fail "no silver below the rectangles"
[ "$(picture_pixel 256 100)" != "$(picture_pixel 100 100)" ] || fail "one colour for two rectangles"

"$close_window" "$window" || fail "could not ask the window to close"
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the program did not end when its window was closed"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "exit code $status"
echo "end-to-end: typed 2, read 5 iterations and 1.4142135623731; typed 4, saw its picture;" \
    "window closed, exit code 0"
