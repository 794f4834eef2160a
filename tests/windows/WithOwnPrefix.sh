#!/usr/bin/env bash
# Runs a command with a Wine prefix of its own, so that what it changes (the user's settings, an
# installed program) and Wine's desktop process (which shares the clipboard with the X server the
# command runs on) are its alone. The prefix is the build's, copied by hard links: Wine only reads
# its DLLs, and the registry files, which it rewrites, are copied.
# Usage: WithOwnPrefix.sh WINE-RUN COMMAND [ARGUMENTS...]
set -euo pipefail

wine_run=$1
shift
base=$("$wine_run" --prefix)
own=$(mktemp -d "$base-own-XXXXXX")
stop() {
    TEST_WINEPREFIX=$own "$wine_run" --stop || true
    rm -rf "$own"
}
trap stop EXIT
cp -al "$base/." "$own/"
for registry in "$own"/*.reg; do
    cp --remove-destination "$base/${registry##*/}" "$registry"
done

export TEST_WINEPREFIX=$own
"$@"
