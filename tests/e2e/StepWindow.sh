#!/usr/bin/env bash
# The step window as a user meets it, on the X server that DISPLAY names (run under xvfb-run): a
# run for 4, a double-click on the picture opens the step window beside the main window, Home and
# Down show the picture as it stood at rows 0 and 1, read from the screen, and closing the step
# window puts the finished picture back; a run for 2 and F2 show its correct digits, copied from
# the table; then the program is closed and ends with exit code 0.
# Usage: StepWindow.sh PROGRAM CLOSE-WINDOW-HELPER WINDOW-PIXEL-HELPER
set -euo pipefail

program=$1
close_window=$2
window_pixel=$3
test_name=step-window
source "$(dirname "$0")/WindowDriver.sh"

# The picture stands at (16, 120) in the main window.
picture_pixel() { "$window_pixel" "$window" $((16 + $1)) $((120 + $2)); }
pixel_is() { [ "$(picture_pixel "$1" "$2")" = "$3" ]; }
pixel_is_not() { [ "$(picture_pixel "$1" "$2")" != "$3" ]; }
light() { read -r r g b <<<"$1" && for c in $r $g $b; do [ "$c" -ge 127 ] && [ "$c" -le 253 ] || return 1; done; }
pixel_light() { light "$(picture_pixel "$1" "$2")"; }
silver="192 192 192"
black="0 0 0"

start_program "$program"
type_x 4
click_button
expect_field EdCT 203 86 '6'

# The finished picture for 4: the last rectangle, 256 by 257, its far corner black.
wait_until pixel_is 255 256 "$black" || fail "no finished picture: $(picture_pixel 255 256)"
finished_inside=$(picture_pixel 100 100)

# The program's other window, once it is there.
other_window() { xdotool search --onlyvisible --classname geometric-root | grep -vx "$window" | head -n 1; }
steps_open() { steps=$(other_window) && [ -n "$steps" ]; }

xdotool mousemove --window "$window" 116 220 click --repeat 2 --delay 50 1
steps=""
wait_until steps_open || fail "the step window did not open"
title=$(xdotool getwindowname "$steps")
[ "$title" = "Шаги итерации — X = 4" ] || fail "the step window is titled '$title'"
# Beside the main window, so the picture stays in sight, even with no window manager.
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/main_/')"
eval "$(xdotool getwindowgeometry --shell "$steps" | sed 's/^/steps_/')"
[ "$steps_X" -ge $((main_X + main_WIDTH)) ] ||
    fail "the step window opened at $steps_X,$steps_Y, over the main window ($main_X,$main_Y ${main_WIDTH}x$main_HEIGHT)"
xdotool windowfocus --sync "$steps"

# Row 0: only the first rectangle, 513 by 128; below it silver.
xdotool key Home
wait_until pixel_is 100 200 "$silver" || fail "row 0: no silver below the first rectangle"
pixel_light 400 60 || fail "row 0: the first rectangle is not light: $(picture_pixel 400 60)"
pixel_is 512 127 "$black" || fail "row 0: no black corner at 513 by 128"
row0_top=$(picture_pixel 100 60)

# Row 1: the second rectangle, 205 by 321, over the first.
xdotool key Down
wait_until pixel_light 100 200 || fail "row 1: the second rectangle is missing at (100, 200)"
pixel_is 204 320 "$black" || fail "row 1: no black corner at 205 by 321"
pixel_is 300 200 "$silver" || fail "row 1: no silver beside the second rectangle"
[ "$(picture_pixel 100 60)" != "$row0_top" ] || fail "row 1: the second rectangle is not over the first"
pixel_is 255 256 "$silver" || fail "row 1: the last rectangle shows already"

"$close_window" "$steps" || fail "could not ask the step window to close"
wait_until pixel_is 255 256 "$black" || fail "the finished picture did not come back"
[ "$(picture_pixel 100 100)" = "$finished_inside" ] || fail "the finished picture has other colours"
pixel_is 400 400 "$silver" || fail "no silver below the finished rectangles"

# X = 2: the correct digits of P in rows 0 to 4, worked out by hand, are 0, 1, 2, 5 and 11.
type_x 2
click_button
expect_field EdCT 203 86 '5'
xdotool key F2
wait_until steps_open || fail "F2 did not open the step window"
xdotool windowfocus --sync "$steps"
marker="<not copied $RANDOM>"
printf '%s' "$marker" | xclip -i -selection clipboard
wait_until clipboard_is "$marker" || fail "could not put a marker on the clipboard"
xdotool key ctrl+a ctrl+c
wait_until clipboard_is_not "$marker" || fail "Ctrl+A, Ctrl+C copied nothing from the step window"
digits=$(clipboard | awk -F '\t' 'NR >= 2 && NR <= 6 { printf "%s%s", sep, $6; sep = " " }')
[ "$digits" = "0 1 2 5 11" ] || fail "the digits of rows 0 to 4 for X = 2 read '$digits'"

"$close_window" "$window" || fail "could not ask the window to close"
expect_clean_exit
echo "step-window: ran 4, opened the steps beside the window by a double-click, saw rows 0 and 1" \
    "on the screen; closed them, the finished picture came back; for 2 the digits read $digits;" \
    "exit code 0"
