#!/usr/bin/env bash
# Builds the Debian package from the build folder into a temporary folder, as `make package`
# does, and checks it: its control fields, the run-time dependencies that dpkg-shlibdeps cannot
# see beside the ones it computed, exactly the expected files under /usr, and no lintian errors.
# Usage: PackageCheck.sh BUILD_DIR EXPECTED_VERSION
set -euo pipefail

build_dir=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "package check: $*" >&2
    exit 1
}

for tool in dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (scripts/install-deps installs dpkg-dev and lintian)"
done

(cd "$build_dir" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || {
    cat "$out/cpack.log" >&2
    fail "cpack failed"
}
debs=("$out"/geometric-root_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = geometric-root ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)', expected '$version'"
[ "$(field Section)" = math ] || fail "section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Description)" ] || fail "no description"

# Loaded at run time, so only named by hand; and the Qt libraries linked, found by
# dpkg-shlibdeps, which proves the computed half is there too.
depends=$(field Depends)
for package in qt6-qpa-plugins libqt6svg6 fonts-dejavu-extra qt6-translations-l10n \
    libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

if ! diff -u <(sed 's|^|usr/|' "$here/installed-files.txt") \
    <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort); then
    fail "packaged files differ from tests/install/installed-files.txt (- expected, + packaged)"
fi

# Errors fail the check; warnings and notes are printed for whoever reads the log.
status=0
lintian --fail-on error "$deb" >"$out/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$out/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"

echo "package check: $(basename "$deb") built and checked"
