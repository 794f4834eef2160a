#!/usr/bin/env bash
# A run's outcome as a screen reader hears it, over the real accessibility bus (run under
# xvfb-run and dbus-run-session): the button keeps the focus and its description changes to the
# outcome, also when a second run has the same one; the outcome of a text that is not a number,
# and of -4 after its message box.
# Usage: RunOutcome.sh PROGRAM CLOSE-WINDOW-HELPER
set -euo pipefail

program=$1
close_window=$2
test_name=run-outcome
source "$(dirname "$0")/WindowDriver.sh"
start_listening

start_program "$program"

# Each run changes the button's description at least twice: cleared as it starts, the outcome as
# it ends (a text that is not a number clears it twice, and Qt tells each time).
# A screen reader reads the text when the change reaches it, as the listener does.
button_changes() {
    grep -P '^object:property-change:accessible-description\tpush button\tВыполнить\t' "$heard" || true
}
changes_reach() {
    [ "$(button_changes | wc -l)" -ge "$1" ] &&
        [ "$(button_changes | tail -n 1 | cut -f 4)" = "$2" ]
}
expect_outcome() {
    wait_until changes_reach "$2" "$1" || {
        tail -n 20 "$heard" >&2
        fail "the button's description did not become '$1' with change $2"
    }
}

type_x 2
click_button
expect_outcome "5 шагов, корень 1.4142135623731" 2
# Space on the focused button: the same outcome once more is a change the reader hears.
xdotool key space
expect_outcome "5 шагов, корень 1.4142135623731" 4
grep -qP '^(focus:|object:state-changed:focused)\tpush button\tВыполнить' "$heard" ||
    fail "the button never had the focus"

type_x 'not a number'
click_button
expect_outcome "X не прочитано: это не число" 6

type_x -4
click_button
box=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --name '^geometric-root$' |
    head -n 1) || fail "no message box for -4"
xdotool windowfocus --sync "$box" key Return
expect_outcome "Не могу вычислить корень" 8

# No result field ever took the focus: the outcome is heard without the focus moving (the box's
# own button has it while the box is open).
if grep -P '^(focus:|object:state-changed:focused)\ttext\t' "$heard" | grep -vP '\ttext\tX\t' |
    grep -q .; then
    grep -P '^(focus:|object:state-changed:focused)\t' "$heard" >&2
    fail "a result field took the focus"
fi

"$close_window" "$window" || fail "could not ask the window to close"
expect_clean_exit
echo "run outcome: heard for 2 (twice, by click and by Space), for a text that is not a number" \
    "and for -4 after its box; the focus stayed on the button"
