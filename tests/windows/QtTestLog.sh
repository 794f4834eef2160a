#!/usr/bin/env bash
# Runs a Qt Test program under Wine with its log in a file, then prints the log: Qt Test's own
# output to standard output does not reach a pipe under Wine, so CTest would show nothing of a
# failure. The exit status is the program's.
# Usage: QtTestLog.sh WINE-RUN PROGRAM.exe [ARGUMENTS...]
set -euo pipefail

log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
status=0
"$@" -o "Z:$log,txt" || status=$?
cat "$log"
exit "$status"
