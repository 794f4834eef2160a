#!/usr/bin/env bash
# The built program on the command line, with no display: the comparison of the formats and the
# step tables on standard output as UTF-8, tab-separated, numbers with the decimal separator of the
# user's locale; each mistake told on standard error with nothing on standard output and the exit
# status the manual page gives (1 for X, 2 for the arguments).
# On Windows, whose programs take the separator from the user's regional settings and end their
# lines in CR LF, WINE-RUN (the Windows build's wine-run) sets the settings of the test's own prefix.
# Usage: CommandLine.sh PROGRAM VERSION [WINE-RUN]
set -uo pipefail

program=$1
version=$2
wine_run=${3:-}
separator=.
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0
status=0

fail() {
    echo "command line: $*" >&2
    failures=$((failures + 1))
}

# Runs the program in LOCALE with the arguments that follow, no display named; its output goes to
# $out and $err, its exit status to $status.
run() {
    local locale=$1
    shift
    if [ -z "$wine_run" ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_NUMERIC -u LANG LC_ALL="$locale" \
            "$program" "$@" >"$out" 2>"$err"
        status=$?
        return
    fi
    local wanted=.
    [ "$locale" = C ] || wanted=,
    if [ "$wanted" != "$separator" ]; then
        "$wine_run" reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d "$wanted" \
            /f >/dev/null 2>&1 || fail "the decimal separator '$wanted' not set"
        separator=$wanted
    fi
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"
    status=$?
    # Every line the program writes ends in CR LF there; checked once and taken off.
    local file
    for file in "$out" "$err"; do
        if [ -s "$file" ] && grep -qv $'\r$' "$file"; then
            fail "$*: a line without CR LF: $(grep -m1 -v $'\r$' "$file")"
        fi
        sed -i 's/\r$//' "$file"
    done
}

# The line of $out that starts with the text given (a format's name and a tab, a step and a tab).
line_of() { grep -m1 "^$1"$'\t' "$out"; }

expect_done() {
    [ "$status" -eq 0 ] || fail "$*: exit status $status: $(cat "$err")"
    [ ! -s "$err" ] || fail "$*: wrote to standard error: $(cat "$err")"
    iconv -f UTF-8 -t UTF-8 "$out" >/dev/null || fail "$*: standard output is not UTF-8"
}

expect_line() {
    local line
    line=$(line_of "$1")
    [ "$line" = "$2" ] || fail "expected the line '$2', got '$line'"
}

expect_mistake() {
    local expected=$1
    shift
    [ "$status" -eq "$expected" ] || fail "$*: exit status $status, expected $expected"
    [ ! -s "$out" ] || fail "$*: wrote to standard output: $(head -c 200 "$out")"
    grep -q '^geometric-root: ' "$err" || fail "$*: no message on standard error"
}

header=$'Формат\tБит\tШагов\tОкончание\tКорень\tВерных цифр\tОшибка, ulp'

# X = 2 as the issue worked it out: binary32 meets the tolerance after 4 replacements, binary64
# rests after 6 with its mean one unit below the correctly rounded √2, the x87 and binary128 meet
# it after 5; the x87's root is std::to_chars's shortest text of the correctly rounded sqrtl(2).
run C --compare 2
expect_done --compare 2
[ "$(head -n 1 "$out")" = "$header" ] || fail "the header is '$(head -n 1 "$out")'"
[ "$(wc -l <"$out")" -eq 6 ] || fail "--compare 2 wrote $(wc -l <"$out") lines, expected 6"
[ "$(line_of binary32 | cut -f 1-4)" = $'binary32\t24\t4\tдопуск' ] || fail "binary32: $(line_of binary32)"
[ "$(line_of binary64 | cut -f 1-4,7)" = $'binary64\t53\t6\tстороны замерли\t-1' ] ||
    fail "binary64: $(line_of binary64)"
expect_line x87 $'x87\t64\t5\tдопуск\t1.4142135623730950488\t19\t0'
[ "$(line_of binary128 | cut -f 1-4)" = $'binary128\t113\t5\tдопуск' ] || fail "binary128: $(line_of binary128)"
[ "$(line_of эталон | cut -f 1-2)" = $'эталон\t256' ] || fail "the reference: $(line_of эталон)"

# The reference's precision as chosen.
run C --compare 2 --precision 4096
expect_done --compare 2 --precision 4096
[ "$(line_of эталон | cut -f 2)" = 4096 ] || fail "--precision 4096: $(line_of эталон)"

# X = 1e30: binary32 rests after 54 at 1000000054099968; 1e300 does not fit binary32.
run C --compare 1e30
expect_done --compare 1e30
[ "$(line_of binary32 | cut -f 1-5)" = $'binary32\t24\t54\tстороны замерли\t1.00000005e+15' ] ||
    fail "1e30 in binary32: $(line_of binary32)"
run C --compare 1e300
expect_done --compare 1e300
expect_line binary32 $'binary32\t24\t\tне помещается: |X| больше 3.4028235e+38\t\t\t'
[ "$(line_of x87 | cut -f 3)" = 503 ] || fail "1e300 in the x87: $(line_of x87)"

# A comma locale: read with a comma, written with a comma; a full stop is then not a number.
run ru_RU.UTF-8 --compare 2,5
expect_done --compare 2,5
[ "$(line_of x87 | cut -f 5)" = "1,581138830084189666" ] || fail "2,5 with a comma: $(line_of x87)"
run ru_RU.UTF-8 --compare 2.5
expect_mistake 1 --compare 2.5 in a comma locale

# The x87's step table as the step window saves it: for X = 4 the first rectangle is 513 × 128
# and six replacements follow (the screen reader's description of the same run).
run C --steps 4
expect_done --steps 4
[ "$(head -n 1 "$out")" = $'Шаг\tP\tQ\tP − Q\tP − √X\tВерных цифр\tШирина, пикс.\tВысота, пикс.' ] ||
    fail "the step table's header is '$(head -n 1 "$out")'"
expect_line 0 $'0\t1\t4\t-3\t-1\t0\t513\t128'
[ "$(wc -l <"$out")" -eq 8 ] || fail "--steps 4 wrote $(wc -l <"$out") lines, expected 8"

# binary64's step table for X = 2: rows 5 and 6 the same pair, at rest.
run C --steps 2 --format binary64
expect_done --steps 2 --format binary64
[ "$(head -n 1 "$out")" = $'Шаг\tP\tQ\tP − Q\tP − √X\tВерных цифр' ] ||
    fail "binary64's header is '$(head -n 1 "$out")'"
[ "$(line_of 5 | cut -f 2-)" = "$(line_of 6 | cut -f 2-)" ] || fail "binary64 rows 5 and 6 differ"
[ "$(wc -l <"$out")" -eq 8 ] || fail "--steps 2 --format binary64 wrote $(wc -l <"$out") lines"

# The reference's step table at the precision chosen: at 24 and 53 bits, for these X, whose runs
# stay within binary32's and binary64's ranges, it is their table, byte for byte.
for x in 2 0.1 1e30; do
    for pair in "24 binary32" "53 binary64"; do
        read -r bits format <<<"$pair"
        run C --steps "$x" --format "$format"
        expect_done --steps "$x" --format "$format"
        cp "$out" "$out.format"
        run C --steps "$x" --format reference --precision "$bits"
        expect_done --steps "$x" --format reference --precision "$bits"
        cmp -s "$out" "$out.format" ||
            fail "--steps $x --format reference --precision $bits is not $format's table"
        rm -f "$out.format"
    done
done

# Zero, signed or not, has the root 0, which the iteration gives every X below the tolerance.
run C --compare -0
expect_done --compare -0
expect_line x87 $'x87\t64\t0\tX меньше допуска\t0\tвсе\t0'

run C --help
expect_done --help
for option in --compare --steps --format --precision --help --version; do
    grep -q -- "$option" "$out" || fail "--help does not name $option"
done
run C --version
expect_done --version
[ "$(cat "$out")" = "geometric-root $version" ] || fail "--version wrote '$(cat "$out")'"

run C --compare abc
expect_mistake 1 --compare abc
# A negative X has no real root, in either table or format, however near zero (the reference holds
# -1e-400; binary64 would read it as -0); the message names the X as typed.
for args in "--compare -4" "--steps -4" "--format binary32 --steps -4" "--compare -1e-400"; do
    run C $args
    expect_mistake 1 $args
    grep -q "^geometric-root: X меньше нуля: у «${args##* }» нет действительного корня$" "$err" ||
        fail "$args: the message is '$(cat "$err")'"
done
run ru_RU.UTF-8 --compare -2,5
expect_mistake 1 --compare -2,5 in a comma locale
run C --steps 1e300 --format binary32
expect_mistake 1 --steps 1e300 --format binary32
run C --bogus
expect_mistake 2 --bogus
run C --compare
expect_mistake 2 --compare with no X
run C --steps 2 --format float
expect_mistake 2 --format float
run C --compare 2 --precision 1
expect_mistake 2 --precision 1
run C --compare 2 --steps 2
expect_mistake 2 --compare and --steps
run C 2
expect_mistake 2 a bare X

[ "$failures" -eq 0 ] || exit 1
echo "command line: every check passed"
