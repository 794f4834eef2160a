#!/usr/bin/env bash
# The built program on a screen too small for its window at its designed position 192,107: the
# window opens moved the least onto the screen, its top-left corner first. No window manager runs,
# so the window has no frame and the client area is the whole window.
# Usage: WindowOnScreen.sh PROGRAM CLOSE-WINDOW-HELPER POSITION SIZE (under xvfb-run, the
# position and size as xdotool prints them, in device pixels: 192,0 555x657)
set -euo pipefail

program=$1
close_window=$2
position=$3
size=$4
test_name="window on screen"
source "$(dirname "$0")/WindowDriver.sh"

start_program "$program"
geometry=$(xdotool getwindowgeometry "$window")
grep -q "Position: $position " <<<"$geometry" || fail "window not at $position: $geometry"
grep -q "Geometry: $size\$" <<<"$geometry" || fail "window not $size: $geometry"

"$close_window" "$window" || fail "could not ask the window to close"
expect_clean_exit
echo "window on screen: at $position, $size, on a $(xdpyinfo | awk '/dimensions:/ {print $2}') screen"
