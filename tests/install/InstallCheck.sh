#!/usr/bin/env bash
# Installs the built program into a temporary prefix, as `cmake --install` would for a user, and
# checks what lands there: exactly the expected files, a binary whose libraries all resolve, a
# valid menu entry and AppStream metainfo, the icons at their sizes, the manual page.
# Usage: InstallCheck.sh BUILD_DIR
set -euo pipefail

build_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "install check: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2; scripts/install-deps installs it)"
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

# Nothing missing and nothing else: no test program or library slips into the install.
if ! diff -u "$here/installed-files.txt" <(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort); then
    fail "installed files differ from tests/install/installed-files.txt (- expected, + installed)"
fi

binary=$prefix/bin/geometric-root
[ -x "$binary" ] || fail "the binary is not executable"
missing=$(ldd "$binary" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries the binary needs are missing: $missing"

desktop=$prefix/share/applications/geometric-root.desktop
desktop-file-validate "$desktop" || fail "the menu entry does not validate"
grep -qx 'Exec=geometric-root' "$desktop" || fail "the menu entry does not start geometric-root"
grep -qx 'Icon=geometric-root' "$desktop" || fail "the menu entry does not name the icon"

appstreamcli validate --no-net "$prefix/share/metainfo/io.github.geometric_root.metainfo.xml" >/dev/null ||
    fail "the AppStream metainfo does not validate"
grep -q '<launchable type="desktop-id">geometric-root.desktop</launchable>' \
    "$prefix/share/metainfo/io.github.geometric_root.metainfo.xml" ||
    fail "the metainfo does not launch the menu entry"

# A PNG starts with its 8-byte signature, then the IHDR chunk: length, type, then the width and
# height as 4-byte big-endian numbers at bytes 16 and 20.
png_size() {
    local signature
    signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$signature" = "89504e470d0a1a0a" ] || { echo "not a PNG"; return; }
    local width height
    width=$(od -An -tu4 --endian=big -j16 -N4 "$1" | tr -d ' ')
    height=$(od -An -tu4 --endian=big -j20 -N4 "$1" | tr -d ' ')
    echo "${width}x${height}"
}
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/geometric-root.png
    actual=$(png_size "$icon")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/geometric-root.svg" ||
    fail "the scalable icon is not an SVG"

gzip -t "$prefix/share/man/man1/geometric-root.1.gz" || fail "the manual page is not gzip'ed"
zcat "$prefix/share/man/man1/geometric-root.1.gz" | grep -q '^\.SH NAME' ||
    fail "the manual page has no NAME section"

echo "install check: $(wc -l <"$here/installed-files.txt") files installed and checked"
