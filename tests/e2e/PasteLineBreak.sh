#!/usr/bin/env bash
# The built program given a number copied with its line break, as a terminal or a spreadsheet
# cell gives it: pasted into X with Ctrl+V from the clipboard and with the middle button from the
# X11 selection, the number alone lands and the run computes its root.
# Usage: PasteLineBreak.sh PROGRAM CLOSE-WINDOW-HELPER (under xvfb-run)
set -euo pipefail

program=$1
close_window=$2
test_name="paste with a line break"
source "$(dirname "$0")/WindowDriver.sh"

# xclip stays behind as the owner of what it was given until another owner takes over.
offer() {
    printf "$2" | xclip -i -selection "$1"
    [ "$(xclip -o -selection "$1" | od -An -c | tr -s ' ')" = "$(printf "$2" | od -An -c | tr -s ' ')" ]
}

start_program "$program"

# X's text as the program holds it, through the primary selection, which selecting all of X gives
# to the program: the clipboard is left alone while a paste from it may still be on its way.
x_selected_is() {
    click_at 108 29
    xdotool key ctrl+a
    [ "$(xclip -o -selection primary 2>/dev/null)" = "$1" ]
}

wait_until offer clipboard '25\r\n' || fail "could not offer 25 CR LF on the clipboard"
click_at 108 29 # EdX
xdotool key ctrl+a ctrl+v
# The program asks for the clipboard when it comes to the keys, which may be after the next
# command here: the text must have landed before the results are read through the clipboard.
wait_until x_selected_is 25 || fail "Ctrl+V did not leave 25 alone in X"
click_button
expect_field EdSqrt 172 58 '5'

# Emptied by keys, which leave the selection alone when nothing is selected, then filled by the
# middle button from the selection.
click_at 108 29
xdotool key ctrl+a Delete
wait_until offer primary '16\n9\n' || fail "could not offer 16 LF 9 LF as the selection"
xdotool mousemove --window "$window" 108 29 click 2
click_button
expect_field EdSqrt 172 58 '4'

"$close_window" "$window" || fail "could not ask the window to close"
expect_clean_exit
echo "paste with a line break: 25 CR LF by Ctrl+V gave 5, 16 LF 9 LF by the middle button gave 4;" \
    "window closed, exit code 0"
