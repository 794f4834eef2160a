#!/usr/bin/env bash
# The built program closed while its run command is busy with the picture for X = 1e4932 (8197
# rectangles): the window is asked to close as a window manager asks, with WM_DELETE_WINDOW. The
# request waits in the program's queue until the run command returns to the event loop; then the
# program must end at once with exit code 0, without a box and without errors on its output.
# At this X every rectangle is 0 pixels high or wide, so the run takes milliseconds: rather than
# aim a close at it in time, the program is stopped, the click and the close request are queued
# behind each other, and the program is let go.
# Usage: WindowCloseMidRun.sh PROGRAM CLOSE-WINDOW-HELPER (under xvfb-run)
set -euo pipefail

program=$1
close_window=$2

export LC_ALL=C
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

errors=$(mktemp)
app=""
cleanup() {
    if [ -n "$app" ]; then
        kill -CONT "$app" 2>/dev/null || true
        kill "$app" 2>/dev/null || true
    fi
    rm -f "$errors"
}
trap cleanup EXIT

fail() {
    echo "close mid-run: $*" >&2
    exit 1
}

click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

read_field() {
    click_at "$1" "$2"
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null || true
}

windows_shown() { xdotool search --onlyvisible --classname geometric-root 2>/dev/null | wc -l; }

"$program" 2>"$errors" &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --classname geometric-root | head -n 1) ||
    fail "the window did not appear"

click_at 108 29 # EdX
xdotool key ctrl+a
xdotool type --delay 20 '1e4932'

# One run as it is, to know that the click reaches the button and the run ends with its count.
click_at 228 28 # Button1
count=""
for _ in $(seq 25); do
    count=$(read_field 203 86) # EdCT
    [ "$count" = 8197 ] && break
    sleep 0.2
done
[ "$count" = 8197 ] || fail "the first run shows the count '$count', expected 8197"

# The second run with the close request queued behind its click.
kill -STOP "$app"
click_at 228 28 # Button1
"$close_window" "$window" || fail "could not ask the window to close"
kill -CONT "$app"

for _ in $(seq 300); do
    kill -0 "$app" 2>/dev/null || break
    [ "$(windows_shown)" -le 1 ] || fail "a box appeared"
    sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the program did not end after the run"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "exit code $status"
# Qt notes a missing runtime folder on a bare machine; anything else is an error.
if grep -v '^QStandardPaths: ' "$errors" | grep -q .; then
    cat "$errors" >&2
    fail "the program wrote errors"
fi
echo "close mid-run: closed while the run for 1e4932 was under way; exit code 0, no box, no errors"
