#!/usr/bin/env bash
# The Windows packages as a user meets them, under Wine on the X server that DISPLAY names, in the
# test's own Wine prefix (TEST_WINEPREFIX): the installer installs silently (/S) for this user
# alone, with its Start menu entry and its entry among the installed programs; the installed
# program starts and computes X = 2; its uninstaller removes it all again. The zip's program,
# unpacked into a folder whose name has a space and Cyrillic letters, starts and computes X = 2.
# Both run with only what they ship: no path to the build's DLLs.
# Usage: PackagesEndToEnd.sh WINE-RUN SETUP.exe PACKAGE.zip CLOSE-WINDOW-HELPER
set -euo pipefail

wine_run=$1
setup=$2
zip=$3
close_window=$4
test_name=windows-packages
source "$(dirname "$0")/../e2e/WindowDriver.sh"

[ -n "${TEST_WINEPREFIX:-}" ] || fail "no Wine prefix of the test's own (run it through WithOwnPrefix.sh)"
for package in "$setup" "$zip"; do
    [ -f "$package" ] || fail "$package is missing: make package-windows builds it"
done
work=$(mktemp -d)
trap 'rm -rf "$work"; stop_program' EXIT

# Starts a Windows program as Explorer would: nothing of the build's on its path.
alone() { WINE_RUN_ALONE=1 "$wine_run" "$@"; }
program_of() {
    printf '#!/bin/sh\nWINE_RUN_ALONE=1 exec "%s" "%s" "$@"\n' "$wine_run" "$1" >"$work/program"
    chmod +x "$work/program"
    echo "$work/program"
}

computes_two() {
    start_program "$(program_of "$1")"
    type_x 2
    click_button
    expect_field EdCT 203 86 5
    expect_field EdSqrt 172 58 1.4142135623731
    "$close_window" "$window" || fail "could not ask the window to close"
    expect_clean_exit
}

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\geometric-root'
# A value of the program's entry among the installed programs, as "NAME"="VALUE"; nothing where
# there is none. reg exports in UTF-16 (its query would print Cyrillic as question marks).
registered() {
    rm -f "$work/entry.reg"
    alone reg export "$uninstall_key" "Z:$work/entry.reg" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' | grep "^\"$1\"=" || true
}

alone "$setup" /S || fail "the silent install failed: exit code $?"
users=$TEST_WINEPREFIX/drive_c/users/$(id -un)
installed=$users/AppData/Local/Programs/geometric-root
shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Геометрический корень.lnk"
for file in geometric-root.exe Qt6Core.dll platforms/qwindows.dll uninstall.exe; do
    [ -f "$installed/$file" ] || fail "not installed: $file"
done
[ -f "$shortcut" ] || fail "no Start menu entry"
registered DisplayName | grep -q 'Геометрический корень' || fail "no entry among the installed programs"
registered UninstallString | grep -qF 'uninstall.exe' || fail "no uninstaller registered"

computes_two "$installed/geometric-root.exe"
echo "windows-packages: installed silently, the installed program computed X = 2"

alone "$installed/uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller runs from a copy of itself, which ends after the one started here.
gone() { [ ! -e "$installed" ] && [ ! -e "$shortcut" ] && ! registered DisplayName | grep -q .; }
wait_until gone || fail "the uninstaller left the program, its entry or its shortcut"
echo "windows-packages: uninstalled"

folder="$work/Мои программы"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
computes_two "$folder/$(basename "$zip" .zip)/geometric-root.exe"
echo "windows-packages: the zip's program, unpacked, computed X = 2"
