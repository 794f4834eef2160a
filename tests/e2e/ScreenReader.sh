# A real screen reader for the end-to-end tests: Debian's Orca, speaking through speech-dispatcher
# into a file instead of a sound card. Sourced by a test script after WindowDriver.sh, which it
# extends; the script runs under xvfb-run.
#
#   in_reader_session "$@"  first thing in the script: gives the rest of it a home, XDG folders and
#                           a session bus of its own (the accessibility bus starts from that), all
#                           removed when it ends; what was spoken and Orca's debug output are
#                           copied first into the folder READER_RECORD names, if it is set
#   start_reader            starts speech-dispatcher and Orca, with the settings of a fresh user
#                           less braille and sounds, and waits for Orca to say it is on
#   mark_spoken             forgets what was said so far: later expectations look after it
#   expect_spoken TEXT WHAT waits until Orca says TEXT, a whole utterance as it reaches the speech
#                           server (with Orca's punctuation); fails naming WHAT otherwise
#   expect_spoken_in_order WHAT TEXT...  waits until Orca says each TEXT, in this order, with
#                           anything between them
#   type_x TEXT             types TEXT into X as WindowDriver.sh does, again when a key was lost
#   expect_focus_kept OBJECT WHAT  checks that Orca's locus of focus is OBJECT ("role | name")
#                           and that it did not move since the mark
#
# What Orca says is the file that speech-dispatcher's output module writes, an utterance a line;
# where Orca has the focus, its own debug output, which is also shown when an expectation fails.
# (Orca's "where am I", keypad Enter, would say it, but Qt hands a key on to the program when Orca
# answers late, and Enter runs the button.) Orca speaks what
# it was told until a key interrupts it, so a script waits for each text before its next key.
#
# Orca runs once per user (it refuses to start beside another one), so the tests that start it
# take turns: each holds a lock from start_reader to its end.

orca=/usr/bin/orca
speech_modules=/usr/lib/speech-dispatcher-modules
reader_pids=()

in_reader_session() {
    if [ -n "${READER_SESSION:-}" ]; then
        return 0
    fi
    local status=0
    READER_SESSION=$(mktemp -d)
    export READER_SESSION
    export HOME=$READER_SESSION/home XDG_CONFIG_HOME=$READER_SESSION/config
    export XDG_DATA_HOME=$READER_SESSION/data XDG_CACHE_HOME=$READER_SESSION/cache
    export XDG_STATE_HOME=$READER_SESSION/state XDG_RUNTIME_DIR=$READER_SESSION/runtime
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # Settings of the desktop's schemas stay in memory: nothing reaches the user's own.
    export GSETTINGS_BACKEND=memory
    dbus-run-session -- bash "$0" "$@" || status=$?
    if [ -n "${READER_RECORD:-}" ]; then
        mkdir -p "$READER_RECORD"
        cp "$READER_SESSION"/spoken.txt "$READER_SESSION"/orca-debug.txt "$READER_RECORD" || true
    fi
    rm -rf "$READER_SESSION"
    exit $status
}

# The speech server's settings: one output module, the generic one, which runs a command for each
# utterance; here the command appends it to a file. No symbols are spelled out and no utterance is
# split (at a "~", which no text here has, in place of the usual punctuation), so each line is
# what Orca sent. Audio goes nowhere (libao's null driver), since there is no sound card.
write_speech_settings() {
    local config=$XDG_CONFIG_HOME/speech-dispatcher
    mkdir -p "$config/modules" "$READER_SESSION/speech-log"
    printf 'default_driver=null\n' >"$HOME/.libao"
    cat >"$config/speechd.conf" <<EOF
LogLevel 3
LogDir "$READER_SESSION/speech-log"
DisableAutoSpawn
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
EOF
    cat >"$config/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken_file"
GenericMaxChunkLength 100000
GenericDelimiters "~"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "en" "MALE1" "file"
AddVoice "ru" "MALE1" "file"
EOF
}

# Orca's settings as a fresh user's, which it takes without asking anything; braille and sounds
# are off, there being neither a display for one nor a sound card for the other.
write_orca_settings() {
    mkdir -p "$XDG_DATA_HOME/orca"
    cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{
    "general": {"enableBraille": false, "enableSound": false},
    "profiles": {"default": {"profile": ["Default", "default"],
                             "pronunciations": {}, "keybindings": {}}},
    "pronunciations": {},
    "keybindings": {}
}
EOF
}

# Orca reads a signal only when an event wakes it, so it is killed when it does not end at once.
stop_reader() {
    local pid
    for pid in "${reader_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${reader_pids[@]}"; do
        timeout 2 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
    done
    reader_pids=()
}

# Waits for the turn to run Orca, then for a moment when no Orca of this user is left, so that
# the new one does not refuse to start.
take_reader_turn() {
    exec {reader_lock}>"${TMPDIR:-/tmp}/geometric-root-orca-$(id -u).lock"
    timeout "$reader_turn_limit" flock "$reader_lock" ||
        fail "another test kept Orca for $reader_turn_limit s"
    wait_until no_other_orca ||
        fail "an Orca of this user that no test started is running; Orca runs once per user"
}
no_other_orca() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
reader_turn_limit=${READER_TURN_LIMIT:-300}

start_reader() {
    [ -x "$orca" ] || fail "Orca is not installed (Debian: orca)"
    spoken_file=$READER_SESSION/spoken.txt
    orca_debug=$READER_SESSION/orca-debug.txt
    : >"$spoken_file"
    write_speech_settings
    write_orca_settings
    take_reader_turn
    trap 'stop_reader; stop_program' EXIT

    export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/speechd.sock
    speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
        --socket-path "$XDG_RUNTIME_DIR/speechd.sock" --pid-file "$READER_SESSION/speechd.pid" \
        --log-dir "$READER_SESSION/speech-log" --module-dir "$speech_modules" \
        >"$READER_SESSION/speech-dispatcher.out" 2>&1 {reader_lock}>&- &
    reader_pids+=($!)
    wait_until test -S "$XDG_RUNTIME_DIR/speechd.sock" || {
        cat "$READER_SESSION/speech-dispatcher.out" >&2
        fail "speech-dispatcher did not start"
    }

    # Orca's debug output goes through a terminal, where it writes each line at once.
    local debug_terminal=$READER_SESSION/debug-terminal
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/LineLog.py" "$orca_debug" \
        >"$debug_terminal" {reader_lock}>&- &
    reader_pids+=($!)
    wait_until grep -qs . "$debug_terminal" || fail "no terminal for Orca's debug output"

    # Debian's Orca and its bindings belong to the system's Python, whatever python3 is first on
    # the PATH.
    /usr/bin/python3 "$orca" --user-prefs "$XDG_DATA_HOME/orca" \
        --debug-file "$(cat "$debug_terminal")" >"$READER_SESSION/orca.out" 2>&1 {reader_lock}>&- &
    reader_pids+=($!)
    mark_spoken
    expect_spoken "Screen reader on." "Orca starting"
}

# With Orca on, Qt's bridge holds each key until Orca has answered for it, or 100 ms have passed,
# and then hands it on. Under load that can cost a key: once the minus of "-4" never reached the
# field, which showed "4". Under emulation on a loaded machine Orca has also missed the focus
# coming to X by the click (its locus stayed on the button, so Tab back to the button was not
# news to it and went unspoken). What Orca says is what these scripts are about, so the click and
# the typing are tried again until Orca's focus is X and the field shows the text, and each retry
# is noted on the error output.
orca_focus_is_x() { [ "$(orca_focus)" = "[text | X]" ]; }

type_x() {
    local attempt seen=""
    for attempt in 1 2 3; do
        click_at 108 29 # EdX
        if ! wait_limit=$((wait_limit / 3)) wait_until orca_focus_is_x; then
            [ "$attempt" -eq 3 ] ||
                echo "$test_name: Orca's focus is $(orca_focus) after a click on X; again" >&2
            continue
        fi
        xdotool key ctrl+a
        printf '%s' "$1" | xdotool type --delay 20 --file -
        wait_limit=$((wait_limit / 3)) wait_until field_shows 108 29 "$1" && return 0
        [ "$attempt" -eq 3 ] ||
            echo "$test_name: EdX showed '$seen' after typing '$1'; typing it again" >&2
    done
    orca_focus_is_x || fail "Orca's focus is $(orca_focus) after clicks on X"
    fail "EdX shows '$seen', expected '$1'"
}

spoken_mark=0
debug_mark=0
mark_spoken() {
    spoken_mark=$(wc -l <"$spoken_file")
    debug_mark=$(wc -l <"$orca_debug")
}
spoken_since_mark() { tail -n +$((spoken_mark + 1)) "$spoken_file"; }
said() { spoken_since_mark | grep -qxF -- "$1"; }
# Whether the lines given come in this order among those spoken, others between them (compared
# as texts, "5." and "5" being different utterances).
said_in_order() {
    spoken_since_mark | awk '
        BEGIN { n = ARGC - 1; for (i = 1; i <= n; i++) want[i] = ARGV[i] ""; ARGC = 1; k = 1 }
        k <= n && $0 "" == want[k] { k++ }
        END { exit k <= n }' "$@"
}

# What went wrong, from both sides: what was spoken since the mark, and the end of Orca's debug
# output.
show_reader_record() {
    {
        echo "--- spoken since the last mark:"
        spoken_since_mark
        echo "--- the end of Orca's debug output:"
        grep -a -E 'EVENT MANAGER: [a-z]|SPEECH OUTPUT|locusOfFocus|KEY_PRESSED' "$orca_debug" |
            tail -n 60 || true
        echo "--- Orca's own output:"
        cat "$READER_SESSION/orca.out"
    } >&2
}

expect_spoken() {
    wait_until said "$1" || {
        show_reader_record
        fail "$2: Orca did not say '$1'"
    }
}

expect_spoken_in_order() {
    local what=$1
    shift
    wait_until said_in_order "$@" || {
        show_reader_record
        fail "$what: Orca did not say, in this order: $(printf "'%s' " "$@")"
    }
}

# Orca's locus of focus as its debug output last gave it, and whether it moved since the mark.
orca_focus() {
    grep -a -o 'EVENT MANAGER: locusOfFocus: \[[^]]*\]' "$orca_debug" | tail -n 1 |
        sed 's/^EVENT MANAGER: locusOfFocus: //'
}
orca_focus_moved() {
    tail -n +$((debug_mark + 1)) "$orca_debug" | grep -aq 'Changing locusOfFocus'
}

expect_focus_kept() {
    if orca_focus_moved || [ "$(orca_focus)" != "[$1]" ]; then
        show_reader_record
        fail "$2: Orca's focus is on $(orca_focus), moved since the mark, expected [$1]"
    fi
}
