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
test_name=end-to-end
source "$(dirname "$0")/WindowDriver.sh"

start_program "$program"
[ "$(xdotool getwindowname "$window")" = "$caption" ] || fail "wrong caption"
# No window manager here, so no frame: the client area stands where the window was placed.
geometry=$(xdotool getwindowgeometry "$window")
grep -q 'Position: 192,107' <<<"$geometry" || fail "window not at 192,107: $geometry"
grep -q 'Geometry: 555x657' <<<"$geometry" || fail "client area not 555x657: $geometry"

type_x 2
click_button
expect_field EdCT 203 86 '5'
expect_field EdSqrt 172 58 '1.4142135623731'

# The picture for 4 stands at (16, 120): the last rectangle, 256 by 257, over the first, 513 by
# 128, whose right-hand end shows beside it; below both the earlier ones' bands, then silver.
picture_pixel() { "$window_pixel" "$window" $((16 + $1)) $((120 + $2)); }
light() { read -r r g b <<<"$1" && for c in $r $g $b; do [ "$c" -ge 127 ] && [ "$c" -le 253 ] || return 1; done; }
type_x 4
click_button
expect_field EdCT 203 86 '6'
[ "$(picture_pixel 0 0)" = "0 0 0" ] || fail "no black corner at the picture's top left"
[ "$(picture_pixel 255 256)" = "0 0 0" ] || fail "no black corner at the last rectangle's far end"
light "$(picture_pixel 100 100)" || fail "the last rectangle is not light: $(picture_pixel 100 100)"
light "$(picture_pixel 400 60)" || fail "the first rectangle's end is not light: $(picture_pixel 400 60)"
[ "$(picture_pixel 400 400)" = "192 192 192" ] || fail "no silver below the rectangles"
[ "$(picture_pixel 256 100)" != "$(picture_pixel 100 100)" ] || fail "one colour for two rectangles"

"$close_window" "$window" || fail "could not ask the window to close"
expect_clean_exit
echo "end-to-end: typed 2, read 5 iterations and 1.4142135623731; typed 4, saw its picture;" \
    "window closed, exit code 0"
