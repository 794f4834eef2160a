#!/usr/bin/env bash
# The built program as a user meets it, on the X server that DISPLAY names (run under xvfb-run):
# a number typed into X and the button clicked with real X input events, the results read back
# through the clipboard, the picture read from the screen, for 2, 4, near the largest Extended and
# a subnormal one; then the window closed as a window manager closes it, and exit code 0. Every
# build (the x87's, the soft Extended's, arm64 under qemu) must show the same texts and the same
# picture, pixel for pixel.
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
# No window manager here, so no frame: the client area stands where the window was placed. The
# Windows program under Wine (WINDOWS_FRAME=1) has Windows' frame, whose caption X does not show:
# its frame's place is checked on Windows' side (WindowsDesktopTest).
geometry=$(xdotool getwindowgeometry "$window")
if [ -z "${WINDOWS_FRAME:-}" ]; then
    grep -q 'Position: 192,107' <<<"$geometry" || fail "window not at 192,107: $geometry"
fi
grep -q 'Geometry: 555x657' <<<"$geometry" || fail "client area not 555x657: $geometry"

# The picture, 513 by 513 at (16, 120), as the SHA-256 digest of its pixels: each digest below was
# read from the x87 build on x86-64 (on a mismatch the script prints the digest it saw).
picture_digest() { "$window_pixel" "$window" 16 120 513 513 | sha256sum | cut -d ' ' -f 1; }
picture_is() { seen=$(picture_digest) && [ "$seen" = "$1" ]; }
expect_picture() {
    local seen=""
    wait_until picture_is "$2" || fail "the picture of $1 is not the x87 build's: digest $seen"
}

run_x() {
    type_x "$1"
    click_button
    expect_field EdCT 203 86 "$2"
    expect_field EdSqrt 172 58 "$3"
    expect_field EdMath 443 57 "$4"
    expect_field EdAE 444 90 "$5"
}

run_x 2 5 1.4142135623731 1.4142135623731 0
expect_picture 2 fe898168e0ec2e2d017da87f9b1325d7b1e3733589550092b25c295f3a51e373

# The picture for 4 stands at (16, 120): the last rectangle, 256 by 257, over the first, 513 by
# 128, whose right-hand end shows beside it; below both the earlier ones' bands, then silver.
picture_pixel() { "$window_pixel" "$window" $((16 + $1)) $((120 + $2)); }
light() { read -r r g b <<<"$1" && for c in $r $g $b; do [ "$c" -ge 127 ] && [ "$c" -le 253 ] || return 1; done; }
run_x 4 6 2 2 0
expect_picture 4 36d517659ca7cbae01ea293ac6efef3db0feafac3fb07ea4729410beaebc14db
[ "$(picture_pixel 0 0)" = "0 0 0" ] || fail "no black corner at the picture's top left"
[ "$(picture_pixel 255 256)" = "0 0 0" ] || fail "no black corner at the last rectangle's far end"
light "$(picture_pixel 100 100)" || fail "the last rectangle is not light: $(picture_pixel 100 100)"
light "$(picture_pixel 400 60)" || fail "the first rectangle's end is not light: $(picture_pixel 400 60)"
[ "$(picture_pixel 400 400)" = "192 192 192" ] || fail "no silver below the rectangles"
[ "$(picture_pixel 256 100)" != "$(picture_pixel 100 100)" ] || fail "one colour for two rectangles"

# Near the largest Extended the rectangles are too small to leave a mark, and a subnormal X ends
# at once: the picture is the silver ground alone.
silver=6ca76c677665978a243bf59bb12a563be55f4055c8347893adea2efb44a6a77d
run_x 1e4932 8197 1E2466 1E2466 0
expect_picture 1e4932 $silver
run_x 1e-4940 0 0 9.99999999998027E-2471 -9.99999999998027E-2471
expect_picture 1e-4940 $silver

"$close_window" "$window" || fail "could not ask the window to close"
expect_clean_exit
echo "end-to-end: typed 2, 4, 1e4932 and 1e-4940, read their results and saw their pictures;" \
    "window closed, exit code 0"
