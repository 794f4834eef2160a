#!/usr/bin/env bash
# What a screen reader's user hears, from Orca itself (ScreenReader.sh) on a real X server (run
# under xvfb-run): the window's title as it opens; the outcome of a run started by Space on the
# button, for 2 and for a text that is not a number, the focus staying on the button; F2 and the
# step window's selected row; Tab to the play button, playing begun and ended; Home, Right, End
# and Left in the plot, each step named; the choice of format and the comparison of formats;
# Escape back to the main window's button; the failure for
# -4 after its message box. Each step is a function, run in the order of the journey.
# Usage: OrcaJourney.sh PROGRAM CLOSE-WINDOW-HELPER
set -euo pipefail

program=$1
close_window=$2
test_name=orca-journey
source "$(dirname "$0")/WindowDriver.sh"
source "$(dirname "$0")/ScreenReader.sh"
in_reader_session "$@"

# What Qt's bridge to the accessibility bus writes with a screen reader on, whatever the program
# does: a key that Orca took longer than Qt's 100 ms to answer for (Qt hands it on all the same),
# Orca's late answer for a key handed on so, and the table asked for the index of its own
# viewport. None of the keys here is one of Orca's own commands, which Orca keeps from the program:
# a late answer can only hand a key on early, never swallow it.
tolerated_errors+='|^QSpiApplication::keyEventError '
tolerated_errors+='|^QSpiApplication::notifyKeyboardListenerCallback with no queued key called$'
tolerated_errors+='|^WARNING QAccessibleTable::indexOfChild Fix my children'

main_title="Вычисление корня с помощью геометрических иттераций frame."
button="Выполнить push button."
# Row 5 of the run for 2 is the last; the plot's range of |P − Q| over the run.
range="|P − Q| от 1 до 1.08E-19 за 5 шагов"


title_at_start() {
    mark_spoken
    start_program "$program"
    expect_spoken " $main_title" "the main window opening"
}

# X, Quadrel ( X ), AbsError, then the button.
tab_from_x_to_button() {
    mark_spoken
    xdotool key Tab Tab Tab
    expect_spoken "$button" "Tab from X to the button"
}

# The outcome, heard as a notification while the button keeps the focus.
outcome_after_space() {
    type_x "$1"
    tab_from_x_to_button
    mark_spoken
    xdotool key space
    expect_spoken "notification $2." "Space on the button for '$1'"
    expect_focus_kept "push button | Выполнить" "after the run for '$1'"
}

step_window_opens() {
    mark_spoken
    xdotool key F2
    expect_spoken_in_order "F2, the window, its table and the selected row's step" \
        "Шаги итерации — X = 2 frame." "table with 6 rows 8 columns" "5."
}

playing_heard() {
    mark_spoken
    xdotool key Tab Tab Tab
    expect_spoken "Показать по шагам push button." "Tab from the table past the plot and the pace"
    mark_spoken
    xdotool key space
    expect_spoken_in_order "Space on the play button, playing to the last row" \
        "notification Показ по шагам начат." "notification Показ по шагам остановлен."
}

# Playing leaves the focus in the table; the plot is next.
plot_step_picked() {
    mark_spoken
    xdotool key Tab
    expect_spoken "График сходимости." "Tab from the table to the plot"
    local key step
    for key in Home:"Шаг 0: |P − Q| = 1" Right:"Шаг 1: |P − Q| = 0.167" \
        End:"Шаг 5: |P − Q| = 1.08E-19" Left:"Шаг 4: |P − Q| = 3.19E-12"; do
        step=${key#*:}
        mark_spoken
        xdotool key "${key%%:*}"
        expect_spoken "notification $step; $range." "${key%%:*} in the plot"
        expect_focus_kept "filler | График сходимости" "${key%%:*} in the plot"
    done
}

# From the plot past the pace and the play button to the choice of format: Up chooses binary64,
# whose run's outcome is announced; Tab past the reference's bits to the comparison, where Down
# moves from the first format's row to binary64's, read cell by cell.
formats_heard() {
    mark_spoken
    xdotool key Tab Tab Tab
    expect_spoken_in_order "Tab from the plot to the choice of format" \
        "Формат: combo box." "x87: 5 шагов, допуск, корень 1.4142135623730950488."
    mark_spoken
    xdotool key Up
    expect_spoken "notification binary64: 6 шагов, стороны замерли, корень 1.414213562373095." \
        "Up in the choice of format"
    mark_spoken
    xdotool key Tab
    expect_spoken_in_order "Tab to the reference's bits" "Бит эталона: 256 spin button." \
        "Точность эталона в битах, от 2 до 4096."
    mark_spoken
    xdotool key Tab
    expect_spoken_in_order "Tab to the comparison" \
        "Сравнение форматов." "table with 5 rows 7 columns." \
        "Итерация того же X в каждом формате."
    mark_spoken
    xdotool key Down
    expect_spoken "binary64." "Down in the comparison"
}

escape_back() {
    mark_spoken
    xdotool key Escape
    expect_spoken_in_order "Escape, the main window again and its button" " $main_title" "$button"
}

box_gone() { ! xdotool search --onlyvisible --name '^geometric-root$' >/dev/null; }

# The box is read as an alert; Return on its OK button closes it, and the outcome follows. No
# window manager gives the main window back the focus then, so the script does as one would.
failure_after_box() {
    type_x -4
    tab_from_x_to_button
    mark_spoken
    xdotool key space
    expect_spoken_in_order "Space on the button for -4, the message box" \
        "alert geometric-root." "Не могу вычислить корень." "OK push button."
    mark_spoken
    xdotool key Return
    expect_spoken "notification Не могу вычислить корень." "the box closed"
    wait_until box_gone || fail "the box did not close"
    mark_spoken
    xdotool windowfocus --sync "$window"
    expect_spoken_in_order "the main window's focus back, the button and its description" \
        "$button" "Не могу вычислить корень."
}

start_reader
title_at_start
outcome_after_space 2 "5 шагов, корень 1.4142135623731"
outcome_after_space 'not a number' "X не прочитано: это не число"
step_window_opens
playing_heard
plot_step_picked
formats_heard
escape_back
failure_after_box

"$close_window" "$window" || fail "could not ask the window to close"
expect_clean_exit
echo "orca journey: Orca said the title, the outcomes for 2, for a text that is not a number" \
    "and for -4 with the focus on the button, the step window's row, playing begun and ended," \
    "four steps picked in the plot, binary64 chosen and its row of the comparison," \
    "and the main window again after Escape"
