# Drives the built program's window with real X input events; sourced by the end-to-end scripts,
# which run under xvfb-run. The caller sets `test_name` (for messages) before sourcing this.

export LC_ALL=C
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

app=""
window=""
program_errors=$(mktemp)

stop_program() {
    if [ -n "$app" ]; then
        kill -CONT "$app" 2>/dev/null || true
        kill "$app" 2>/dev/null || true
    fi
    rm -f "$program_errors"
}
trap stop_program EXIT

fail() {
    echo "$test_name: $*" >&2
    exit 1
}

# Starts the program and waits for its window; its error output goes to $program_errors.
start_program() {
    "$1" 2>"$program_errors" &
    app=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --classname geometric-root | head -n 1) ||
        fail "the window did not appear"
}

# Client coordinates of a control's middle, from the form's layout.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

click_button() { click_at 228 28; }

type_x() {
    click_at 108 29 # EdX
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
}

# Clicks into a field, selects and copies its text, and prints what the clipboard then holds.
read_field() {
    click_at "$1" "$2"
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null || true
}

# Polls a field until it shows the expected text, for a few seconds.
expect_field() {
    local name=$1 x=$2 y=$3 expected=$4 seen=""
    for _ in $(seq 25); do
        seen=$(read_field "$x" "$y")
        [ "$seen" = "$expected" ] && return 0
        sleep 0.2
    done
    fail "$name shows '$seen', expected '$expected'"
}

# Waits for the program to end and checks its exit code and that it wrote no errors (Qt notes a
# missing runtime folder on a bare machine; anything else counts). A command given is run at every
# poll while the program is still there.
expect_clean_exit() {
    for _ in $(seq 300); do
        kill -0 "$app" 2>/dev/null || break
        "${@:-true}"
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null && fail "the program did not end when its window was closed"
    local status=0
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 0 ] || fail "exit code $status"
    if grep -v '^QStandardPaths: ' "$program_errors" | grep -q .; then
        cat "$program_errors" >&2
        fail "the program wrote errors"
    fi
}
