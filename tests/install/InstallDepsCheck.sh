#!/usr/bin/env bash
# Checks which packages scripts/install-deps asks apt-get for, against copies of this machine's
# own dpkg database (DPKG_ADMINDIR) changed as another machine's would be: the host's package
# replaced by the foreign architecture's of the same name (Multi-Arch: same, as qt6-base-dev:arm64
# is), both installed, one removed with its configuration left. apt-get and sudo are stand-ins that
# only write down what they were asked, so nothing is installed and the machine is not touched.
# Usage: InstallDepsCheck.sh INSTALL_DEPS
set -euo pipefail

script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "install-deps check: $*" >&2
    exit 1
}

native=$(dpkg --print-architecture)
foreign=arm64
[ "$native" != arm64 ] || foreign=amd64
# The package of the host's architecture that a foreign one of the same name hid, and one for
# all architectures.
hidden=qt6-base-dev
shared=fonts-dejavu-core

mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
# Writes down the packages of an install, one a line; does nothing else.
case " $* " in
*" install "*)
    for argument; do
        case "$argument" in
        -* | install | DPkg::*) ;;
        *) echo "$argument" >>"$APT_REQUESTS" ;;
        esac
    done
    ;;
esac
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
exec "$@"
EOF
# The locale the tests need counts as there: this check makes none.
cat >"$work/bin/locale" <<'EOF'
#!/bin/sh
echo de_DE.utf8
EOF
chmod +x "$work/bin/"*

# A fresh copy of this machine's dpkg database, its architectures the host's and the foreign one,
# without a foreign package of $hidden's name should this machine have one.
copy_database() {
    rm -rf "$work/dpkg"
    mkdir -p "$work/dpkg/updates" "$work/dpkg/info"
    awk -v RS= -v ORS='\n\n' -v package="$hidden" -v foreign="$foreign" '
        !($0 ~ ("(^|\n)Package: " package "(\n|$)") &&
          $0 ~ ("(^|\n)Architecture: " foreign "(\n|$)"))
    ' /var/lib/dpkg/status >"$work/dpkg/status"
    printf '%s\n%s\n' "$native" "$foreign" >"$work/dpkg/arch"
}

# Changes the stanza of package $1 for the host's architecture (or for all) with the awk program
# $2, which edits each of its lines in `line`; with $3 = add, the original stays beside it.
edit_stanza() {
    local package=$1 program=$2 mode=${3:-replace}
    awk -v RS= -v ORS='\n\n' -v package="$package" -v native="$native" -v mode="$mode" '
        function changed(stanza,   lines, n, i, out) {
            n = split(stanza, lines, "\n")
            out = ""
            for (i = 1; i <= n; i++) {
                line = lines[i]
                '"$program"'
                out = out (i > 1 ? "\n" : "") line
            }
            return out
        }
        $0 ~ ("(^|\n)Package: " package "(\n|$)") &&
            $0 ~ ("(^|\n)Architecture: (" native "|all)(\n|$)") {
            if (mode == "add")
                print
            print changed($0)
            next
        }
        { print }
    ' "$work/dpkg/status" >"$work/dpkg/status.new"
    mv "$work/dpkg/status.new" "$work/dpkg/status"
}

set_architecture() { edit_stanza "$1" 'sub(/^Architecture: .*/, "Architecture: '"$2"'", line)' "${3:-replace}"; }
set_status() { edit_stanza "$1" 'sub(/^Status: .*/, "Status: '"$2"'", line)'; }

# The packages install-deps asks apt-get for in mode $1, sorted, one a line.
requests() {
    : >"$work/requests"
    DPKG_ADMINDIR="$work/dpkg" APT_REQUESTS="$work/requests" PATH="$work/bin:$PATH" \
        bash "$script" "$1" >/dev/null
    LC_ALL=C sort -u "$work/requests"
}

# Fails unless install-deps in mode $2 asks for what it asks for with the first database, with
# the changes $3... (+package asked for as well, -package no longer); $1 says what the database
# holds.
expect() {
    local what=$1 mode=$2
    shift 2
    local expected=${baseline[$mode]} change actual
    for change; do
        case "$change" in
        +*) expected=$(printf '%s\n%s\n' "$expected" "${change#+}") ;;
        -*) expected=$(grep -vx -- "${change#-}" <<<"$expected" || true) ;;
        esac
    done
    expected=$(sed '/^$/d' <<<"$expected" | LC_ALL=C sort -u)
    actual=$(requests "$mode")
    [ "$actual" = "$expected" ] ||
        fail "$what: install-deps $mode asked for [$(echo $actual)], expected [$(echo $expected)]"
    echo "install-deps check: $what: $mode asks for [$(echo $actual)]"
}

dpkg-query -W -f='${Status} ${Architecture}\n' "$hidden:$native" 2>/dev/null |
    grep -qx "install ok installed $native" ||
    fail "$hidden:$native is not installed here, so the database has nothing to hide"
dpkg-query -W -f='${Status} ${Architecture}\n' "$shared" 2>/dev/null |
    grep -qx 'install ok installed all' || fail "$shared (Architecture: all) is not installed here"

# The modes to check: arm64 names its packages with their architecture, which only an amd64 host
# has as a foreign one.
modes=(run)
[ "$native" != amd64 ] || modes+=(arm64)

# The first database: the machine's own, the host's $hidden alone. What this machine lacks
# besides is asked for in every case below too.
declare -A baseline=()
copy_database
for mode in "${modes[@]}"; do
    baseline[$mode]=$(requests "$mode")
done
! grep -qx "$hidden" <<<"${baseline[run]}" ||
    fail "$hidden is asked for although the host's is installed"
if [ "${#modes[@]}" -gt 1 ]; then
    grep -qx "$hidden:$foreign" <<<"${baseline[arm64]}" ||
        fail "arm64: $hidden:$foreign is not asked for although only the host's is installed"
    echo "install-deps check: $hidden of $native alone: arm64 asks for $hidden:$foreign"
fi

copy_database
set_architecture "$hidden" "$foreign"
expect "$hidden of $foreign alone" run "+$hidden"
[ "${#modes[@]}" -eq 1 ] || expect "$hidden of $foreign alone" arm64 "+$hidden" "-$hidden:$foreign"

copy_database
set_architecture "$hidden" "$foreign" add
expect "$hidden of both architectures" run
[ "${#modes[@]}" -eq 1 ] || expect "$hidden of both architectures" arm64 "-$hidden:$foreign"

copy_database
set_status "$hidden" "deinstall ok config-files"
expect "$hidden removed, its configuration kept" run "+$hidden"

copy_database
set_status "$shared" "deinstall ok config-files"
expect "$shared (Architecture: all) removed" run "+$shared"
