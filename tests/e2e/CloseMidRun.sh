#!/usr/bin/env bash
# The built program closed while its run command is busy with the picture for X = 1e4932 (8197
# rectangles): the window is asked to close as a window manager asks, with WM_DELETE_WINDOW. The
# request waits in the program's queue until the run command returns to the event loop; then the
# program must end at once with exit code 0, without a box and without errors on its output.
# At this X every rectangle is 0 pixels high or wide, so the run takes milliseconds: rather than
# aim a close at it in time, the program is stopped, the click and the close request are queued
# behind each other, and the program is let go.
# Usage: CloseMidRun.sh PROGRAM CLOSE-WINDOW-HELPER (under xvfb-run)
set -euo pipefail

program=$1
close_window=$2
test_name="close mid-run"
source "$(dirname "$0")/WindowDriver.sh"

no_box_shown() {
    [ "$(xdotool search --onlyvisible --classname geometric-root 2>/dev/null | wc -l)" -le 1 ] ||
        fail "a box appeared"
}

start_program "$program"
type_x 1e4932

# One run as it is, to know that the click reaches the button and the run ends with its count.
click_button
expect_field EdCT 203 86 8197

# The second run with the close request queued behind its click.
kill -STOP "$app"
click_button
"$close_window" "$window" || fail "could not ask the window to close"
kill -CONT "$app"

expect_clean_exit no_box_shown
echo "close mid-run: closed while the run for 1e4932 was under way; exit code 0, no box, no errors"
