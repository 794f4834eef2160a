#!/usr/bin/env bash
# The built program as a screen reader meets it, over the real accessibility bus (run under
# xvfb-run and dbus-run-session; the session bus starts the accessibility bus on demand): the
# window is a frame, the five fields, the button and the picture have their names, and after a
# run started with a real click the picture's description tells what the run drew.
# Usage: Accessibility.sh PROGRAM CLOSE-WINDOW-HELPER
set -euo pipefail

program=$1
close_window=$2
test_name=accessibility
source "$(dirname "$0")/WindowDriver.sh"
# Debian's own Python, which python3-pyatspi installs into, whatever else PATH offers.
read_accessible=(/usr/bin/python3 "$(dirname "$0")/ReadAccessible.py")

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus (run it under dbus-run-session)"
# Qt joins the accessibility bus only when a screen reader asks for it, or when told to always.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0

start_program "$program"
"${read_accessible[@]}" names || fail "the names are not as a screen reader should hear them"

type_x 4
click_button
"${read_accessible[@]}" description "6 прямоугольников, от 513 × 128 до 256 × 257" ||
    fail "no description of the picture for 4"
type_x 1
click_button
"${read_accessible[@]}" description "серый квадрат без прямоугольников" ||
    fail "no description of the picture for 1"

"$close_window" "$window" || fail "could not ask the window to close"
expect_clean_exit
echo "accessibility: a frame with its fields, button and picture named; the picture described" \
    "after runs for 4 and 1; window closed, exit code 0"
