#!/usr/bin/env bash
# The command line's comparison for the largest Extended, start-up and end included, as a user
# runs it: `geometric-root --compare 1e4932`, RUNS times (20 unless given); the fastest, the median
# and the slowest wall-clock time and the median processor time (user and system).
# Usage: CommandLineBench.sh PROGRAM [RUNS]
set -euo pipefail

program=$1
runs=${2:-20}
times=$(mktemp)
trap 'rm -f "$times"' EXIT

TIMEFORMAT='%R %U %S'
for _ in $(seq "$runs"); do
    { time env -u DISPLAY -u WAYLAND_DISPLAY "$program" --compare 1e4932 >/dev/null; } 2>>"$times"
done
wall=$(cut -d' ' -f1 "$times" | sort -n)
processor=$(awk '{ print $2 + $3 }' "$times" | sort -n)
middle=$(((runs + 1) / 2))
echo "geometric-root --compare 1e4932, $runs runs:" \
    "wall $(head -n 1 <<<"$wall") s fastest, $(sed -n "${middle}p" <<<"$wall") s median," \
    "$(tail -n 1 <<<"$wall") s slowest; processor $(sed -n "${middle}p" <<<"$processor") s median"
