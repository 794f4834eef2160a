#!/usr/bin/env bash
# The built program started with no display named: it says so on its error output, naming the
# command a user of the installed program can run instead, and ends with exit status 1.
# Usage: NoDisplay.sh PROGRAM
set -uo pipefail

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || { echo "no display: exit status $status, expected 1" >&2; exit 1; }
grep -qF 'xvfb-run geometric-root' <<<"$output" ||
    { echo "no display: the message names no 'xvfb-run geometric-root': $output" >&2; exit 1; }
echo "no display: exit status 1; $output"
