#!/usr/bin/env bash
# The real program while an error dialog is up: nothing of the window may run
# behind it. A failed repeat opened from the voltage field by typing, by
# deleting, by a held arrow and by a held Up key must leave the program alive
# with one dialog, answered with Escape. Also what reaches a value field
# without a plain key press: dead keys, and Ctrl with a keypad key; and the
# dialog for a text too long for a line, kept on the screen.
# Usage: report_test.sh RESONAUT WM_DELETE OUTDIR
source "$(dirname "$0")/lib.sh"
PROGRAM=$1 WM_DELETE=$2 OUT=${3:-.}
mkdir -p "$OUT"
start_x

"$PROGRAM" &
PID=$!
WID=$(wait_window "CD4011 Resonaut") || fail "no window"
sleep 0.5
geometry "$WID"
at() { click $(( WIN_X + $1 )) $(( WIN_Y + $2 )); }
type_text() { xdotool type --delay 30 "$1"; sleep 0.15; }
alive() { kill -0 "$PID" 2>/dev/null; }
# crop NAME X Y W H: a region of the window, for comparing before and after.
crop() {
    screenshot "$OUT/full.png"
    convert "$OUT/full.png" -crop "$4x$5+$(( WIN_X + $2 ))+$(( WIN_Y + $3 ))" +repage "$OUT/$1.png"
}
same() { [ "$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1)" = "0" ]; }

# answer_dialog WHAT: exactly one dialog is up; Escape answers it and the
# program carries on with no second dialog.
answer_dialog() {
    local dlg
    alive || fail "$1: the program ended"
    dlg=$(wait_dialog) || fail "$1: no error dialog"
    sleep 1  # long enough for an auto-repeat or a focus change to act behind it
    check "$1: alive with the dialog up" alive
    check "$1: one dialog" [ "$(error_dialogs | wc -l)" -eq 1 ]
    xdotool windowfocus --sync "$dlg" key Escape
    check "$1: dialog gone after Escape" dialog_gone
    sleep 0.7
    check "$1: alive after the answer" alive
    check "$1: no further dialog" [ -z "$(error_dialogs)" ]
    geometry "$WID"
    check "$1: client size kept" [ "$WIN_W" -eq 461 ] && [ "$WIN_H" -eq 232 ]
}

# F = 1, R = 100, Calculate C: the repeat rule is armed. R = 0 then makes every
# repeat fail with a division by zero.
at 100 57 && type_text "1"
at 100 84 && type_text "100"
at 100 140
at 100 84 && xdotool key ctrl+a && type_text "0"

# The text "1" clamps to 5 and the repeat fails; the dialog takes the focus.
at 295 21 && xdotool key ctrl+a && type_text "1"
answer_dialog "typing 1 into the voltage"

# The field emptied: the previous voltage stands and the repeat fails.
at 295 21 && xdotool key ctrl+a BackSpace
sleep 0.2
answer_dialog "emptying the voltage"

# The up arrow held down: the first step fails; no step may follow.
at 295 21 && xdotool key ctrl+a && type_text "7"
answer_dialog "typing 7"
xdotool mousemove --sync $(( WIN_X + 322 )) $(( WIN_Y + 14 )) mousedown 1
answer_dialog "the up arrow held"
xdotool mouseup 1
sleep 0.3

# The Up key held in the voltage field.
at 295 21
xdotool keydown Up
answer_dialog "the Up key held"
xdotool keyup Up
sleep 0.3

# Mend R: the highlight comes back. Then keys that type nothing in a value
# field: a dead key with a letter, and Ctrl with the keypad's operators.
at 100 84 && xdotool key ctrl+a && type_text "100"
at 100 140

# The voltage still steps by key and by arrow: nothing was left pressed.
at 295 21 && xdotool key ctrl+a && type_text "6"
crop v6 277 9 40 25
xdotool key Up
sleep 0.2
crop v7 277 9 40 25
check "Up steps the voltage after the held cases" bash -c "! [ \"\$(compare -metric AE '$OUT/v6.png' '$OUT/v7.png' null: 2>&1)\" = 0 ]"
click $(( WIN_X + 322 )) $(( WIN_Y + 27 ))
crop v6again 277 9 40 25
check "the down arrow steps back" bash -c "! [ \"\$(compare -metric AE '$OUT/v7.png' '$OUT/v6again.png' null: 2>&1)\" = 0 ]"
check "no dialog from the steps" [ -z "$(error_dialogs)" ]
at 100 57 && xdotool key End
crop before 41 47 121 21
xdotool key dead_acute e
sleep 0.2
crop dead 41 47 121 21
check "dead acute and e type nothing into F" same before dead
xdotool key ctrl+KP_Subtract ctrl+KP_Add ctrl+KP_Multiply ctrl+KP_Divide
sleep 0.2
crop keypad 41 47 121 21
check "Ctrl with keypad operators types nothing into F" same before keypad
crop green 150 101 10 10
check "the result is still highlighted" [ "$(pixel "$OUT/full.png" $(( WIN_X + 150 )) $(( WIN_Y + 111 )))" = "164,255,187" ]

at 295 21 && xdotool key End
crop vbefore 277 9 40 25
xdotool key dead_acute e ctrl+KP_Subtract
sleep 0.2
crop vafter 277 9 40 25
check "dead keys and Ctrl+keypad type nothing into the voltage" same vbefore vafter

# A text too long for a line: the dialog and its buttons stay on the screen.
at 100 84 && xdotool key ctrl+a && xdotool type --delay 5 "$(printf '7%.0s' $(seq 256))"
at 100 140
dlg=$(wait_dialog) || fail "no error dialog for 256 digits"
sleep 0.5
screenshot "$OUT/long-text-dialog.png"
geometry "$dlg"
check "dialog for 256 digits inside the screen (${WIN_X},${WIN_Y} ${WIN_W}x${WIN_H})" \
    [ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] && [ $(( WIN_X + WIN_W )) -le "$SCREEN_W" ] && [ $(( WIN_Y + WIN_H )) -le "$SCREEN_H" ]
xdotool windowfocus --sync "$dlg" key Escape
check "long-text dialog gone after Escape" dialog_gone
geometry "$WID"

"$WM_DELETE" "$WID"
code=0
wait "$PID" || code=$?
check "exit code 0 at the end" [ "$code" -eq 0 ]
echo "report test passed"
