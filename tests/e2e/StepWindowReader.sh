#!/usr/bin/env bash
# The step window as a screen reader meets it, over the real accessibility bus (run under
# xvfb-run and dbus-run-session), from the events a reader speaks from: F2 opens it with the
# selected row's cell focused last; Tab goes from the table to the plot, the pace and the play
# button and Shift+Tab back; Left in the plot selects the row before and its description names that step;
# Escape closes the window and the main window's button has the focus again.
# Usage: StepWindowReader.sh PROGRAM CLOSE-WINDOW-HELPER
set -euo pipefail

program=$1
close_window=$2
test_name=step-window-reader
source "$(dirname "$0")/WindowDriver.sh"
start_listening

# The object a reader last heard take the focus, as role<TAB>name.
last_focus() { grep -P '^focus:\t' "$heard" | tail -n 1 | cut -f 2,3; }
focus_is() { [ "$(last_focus)" = "$(printf '%s\t%s' "$1" "$2")" ]; }
expect_focus() {
    wait_until focus_is "$1" "$2" || {
        tail -n 20 "$heard" >&2
        fail "$3: the focus is on '$(last_focus)', expected $1 '$2'"
    }
}
plot=$(printf 'filler\tГрафик сходимости\t')
plot_says() { grep -P '^object:property-change:accessible-description\t' "$heard" |
    grep -F "$plot" | tail -n 1 | cut -f 4 | grep -qxF "$1"; }

start_program "$program"
type_x 2
click_button
expect_focus "push button" "Выполнить" "after the run"

xdotool key F2
expect_focus "table cell" "5" "on opening, the selected row's step"

xdotool key Tab
expect_focus "filler" "График сходимости" "Tab from the table"
xdotool key Tab
expect_focus "combo box" "2 шага в секунду" "Tab from the plot, the pace it plays at"
xdotool key Tab
expect_focus "push button" "Показать по шагам" "Tab from the pace"
xdotool key shift+Tab shift+Tab
expect_focus "filler" "График сходимости" "Shift+Tab twice from the play button"

# Playing: the button's name follows its text, and the reader hears it change both ways.
named() { grep -P '^object:property-change:accessible-name\tpush button\t' "$heard" | cut -f 3; }
name_heard() { named | grep -qxF "$1"; }
last_name_is() { [ "$(named | tail -n 1)" = "$1" ]; }
xdotool key Tab Tab space
wait_until name_heard "Остановить" || fail "playing: the button's new name was not heard"
wait_until last_name_is "Показать по шагам" ||
    fail "playing ended: the button's name did not come back"
# Playing hands the keys to the table.
xdotool key Tab
expect_focus "filler" "График сходимости" "Tab from the table, after playing"
xdotool key End

xdotool key Left
wait_until plot_says "Шаг 4: |P − Q| = 3.19E-12; |P − Q| от 1 до 1.08E-19 за 5 шагов" || {
    tail -n 10 "$heard" >&2
    fail "Left in the plot: its description does not name step 4"
}
xdotool key shift+Tab
expect_focus "table cell" "4" "Shift+Tab from the plot, the row Left chose"

xdotool key Escape
expect_focus "push button" "Выполнить" "Escape closed the step window"

"$close_window" "$window" || fail "could not ask the window to close"
expect_clean_exit
echo "step window reader: the selected row heard on opening; Tab and Shift+Tab through table," \
    "plot, pace and play button; the plot's step after Left; Escape back to the main window's button"
