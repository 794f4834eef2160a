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

# How long any one wait may take: generous, since a loaded machine or the sanitizer build can be
# many times slower than usual. Every wait polls its condition and ends as soon as it holds.
wait_limit=${WAIT_LIMIT:-60}

# Runs the command until it succeeds, at most $wait_limit seconds; fails like the command then.
wait_until() {
    local deadline=$((SECONDS + wait_limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Sets $window to the program's visible window, if it has one yet. xdotool looks at each window it
# lists, and one may be gone by the time it looks (Wine's own windows come and go while a program
# starts or ends): the X error ends xdotool, and the next poll looks again.
find_program_window() {
    window=$(xdotool search --onlyvisible --classname geometric-root 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

# Starts the program and waits for its window; its error output goes to $program_errors.
start_program() {
    "$1" 2>"$program_errors" &
    app=$!
    wait_until find_program_window || fail "the window did not appear"
}

# Client coordinates of a control's middle, from the form's layout.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

click_button() { click_at 228 28; }

# Types the text into X and waits until X shows it. Keys may reach the window later than a click
# sent after them: with a screen reader's bus on, Qt hands each key to the bus before the control
# sees it, and a slow program (under emulation, say) lets a click overtake them.
type_x() {
    click_at 108 29 # EdX
    xdotool key ctrl+a
    # From standard input, so that a text starting with a minus is not taken for an option.
    printf '%s' "$1" | xdotool type --delay 20 --file -
    expect_field EdX 108 29 "$1"
}

# The clipboard's owner may never answer a request that crosses its taking over (Wine's once did
# not), so a read that has no answer in 10 seconds counts as empty and the caller's wait asks again.
clipboard() { timeout 10 xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
clipboard_is_not() { [ "$(clipboard)" != "$1" ]; }

# Clicks into a field, selects and copies its text, and prints what the clipboard then holds. The
# clipboard first holds a marker, so the copy is known to have arrived when the marker is gone.
read_field() {
    local marker="<not copied $RANDOM>"
    printf '%s' "$marker" | xclip -i -selection clipboard
    wait_until clipboard_is "$marker" || fail "could not put a marker on the clipboard"
    click_at "$1" "$2"
    xdotool key ctrl+a ctrl+c
    wait_until clipboard_is_not "$marker" || return 0
    clipboard
}

field_shows() { seen=$(read_field "$1" "$2") && [ "$seen" = "$3" ]; }

# Polls a field until it shows the expected text.
expect_field() {
    local name=$1 seen=""
    wait_until field_shows "$2" "$3" "$4" || fail "$name shows '$seen', expected '$4'"
}

# What the program may write without it counting as an error, as an extended regular expression:
# Qt notes a missing runtime folder on a bare machine.
tolerated_errors='^QStandardPaths: '

# Waits for the program to end and checks its exit code and that it wrote no errors (anything
# that tolerated_errors does not match). A command given is run at every poll while the program
# is still there.
program_ended() {
    "${@:-true}"
    ! kill -0 "$app" 2>/dev/null
}
expect_clean_exit() {
    wait_until program_ended "$@" || fail "the program did not end when its window was closed"
    local status=0
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 0 ] || fail "exit code $status"
    if grep -vE "$tolerated_errors" "$program_errors" | grep -q .; then
        cat "$program_errors" >&2
        fail "the program wrote errors"
    fi
}

# Starts the accessibility bus as a desktop runs it, a service apart from the programs on it: its
# launcher (the one the session bus would start on demand) in a session of its own, with the bus
# and the registry that it starts in turn. With anyone listening for events, Qt's bridge hands
# each key to that registry and holds it until the answer comes, 100 ms at most; a later answer
# finds the key delivered and a warning written ("QSpiApplication::keyEventError ... NoReply").
# The registry answers at once, but in this script's session it would share the processor with
# whatever else runs there (a test suite and its busy loops) as one of them, where the kernel
# schedules a session as one group; on a loaded machine it then missed the 100 ms now and then.
# In a session of its own it has a share of its own, as in a desktop's control group.
start_accessibility_bus() {
    local launcher
    launcher=$(sed -n 's/^Exec=//p' /usr/share/dbus-1/services/org.a11y.Bus.service 2>/dev/null)
    [ -x "$launcher" ] || fail "no accessibility bus launcher (Debian: at-spi2-core)"
    setsid "$launcher" &
    bus_launcher=$!
    wait_until accessibility_bus_named || fail "the accessibility bus did not start"
}
accessibility_bus_named() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# Records the events a screen reader speaks from into the file $heard, from now until the script
# ends (ReadAccessible.py listen), over the accessibility bus started here: the caller runs under
# dbus-run-session. The program started later joins that bus.
start_listening() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus (run it under dbus-run-session)"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export NO_AT_BRIDGE=0
    bus_launcher=""
    listener=""
    heard=$(mktemp)
    trap 'stop_program; for pid in $listener $bus_launcher; do kill "$pid" 2>/dev/null || true; done
          rm -f "$heard"' EXIT
    start_accessibility_bus
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/ReadAccessible.py" listen "$heard" &
    listener=$!
    wait_until grep -q '^listening$' "$heard" || fail "the listener did not start"
}
