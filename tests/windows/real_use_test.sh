#!/usr/bin/env bash
# The Windows program under wine as a user works it, in a real (virtual) X
# server: the keyboard after an error dialog and after minimise and restore
# from the taskbar, the wheel over the voltage, one click on an arrow that
# fails, the link pressed and dragged away and reached by the keyboard, a
# refused key's word while typing goes on, the clipboard keys of a value
# field, and the voltage typed beyond its limits. State is read back with the
# probe program.
# Usage: real_use_test.sh RESONAUT_EXE PROBE_EXE OUTDIR
source "$(dirname "$0")/../e2e/lib.sh"
EXE=$1 PROBE=$2 OUT=${3:-.}
mkdir -p "$OUT"
export WINEDEBUG=-all
start_x

# The website opens through the desktop's xdg-open: record it instead.
OPENED="$OUT/opened.txt"
rm -f "$OPENED"
mkdir -p "$OUT/bin"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$OPENED" >"$OUT/bin/xdg-open"
chmod +x "$OUT/bin/xdg-open"
export PATH="$OUT/bin:$PATH"
unset BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION

probe() { /usr/bin/wine "$PROBE" "$@" 2>/dev/null | tr -d '\r'; }
field() { probe | tr ' ' '\n' | sed -n "s/^$1=//p"; }
focus_state() { probe focus; }
# Without a window manager the keyboard follows the pointer's clicks: a
# click on the dialog's own ground gives it the keys.
answer_dialog() {
    local dlg save_x=$WIN_X save_y=$WIN_Y
    dlg=$(wait_dialog) || fail "no error dialog: $1"
    sleep 0.3
    geometry "$dlg"
    click $(( WIN_X + 4 )) $(( WIN_Y + WIN_H / 2 ))
    xdotool key Escape
    dialog_gone || fail "dialog still up after Escape: $1"
    geometry "$WID"
}
no_dialog_for() {
    local i
    for i in $(seq $(( $1 * 10 ))); do
        [ -z "$(error_dialogs)" ] || return 1
        sleep 0.1
    done
}

/usr/bin/wine "$EXE" &
PID=$!
WID=$(timeout 60 xdotool search --sync --onlyvisible --name '^CD4011 Resonaut$' | head -n 1) || fail "no window"
sleep 1
geometry "$WID"
at() { click $(( WIN_X + $1 )) $(( WIN_Y + $2 )); }
type_text() { xdotool type --delay 40 "$1"; sleep 0.2; }

at 100 57 && type_text "1"
at 100 84 && type_text "100"
at 100 140
check "5400 calculated" [ "$(field C)" = "5400" ]

# The keyboard after an error dialog: the focus is back on the control that
# had it, and the next key acts there.
at 100 84 && xdotool key ctrl+a && type_text "0"
at 100 140                               # Calculate C: division by zero
answer_dialog "Calculate C with R = 0"
check "focus back on Calculate C after Escape ($(focus_state))" \
    grep -q 'focus=107 .*active=TForm1' <<<"$(focus_state)"
xdotool key space                        # the same button, from the keyboard
answer_dialog "Calculate C pressed with the space bar"
check "focus back on Calculate C after the second dialog" grep -q 'focus=107 ' <<<"$(focus_state)"

# Minimise and restore as the taskbar button does: the main window goes and
# comes back with its focus, caret and selection.
at 100 84 && xdotool key ctrl+a && type_text "100"
xdotool key shift+Left                   # selection 2..3 in "100"
before=$(focus_state)
check "focus in R before minimising ($before)" grep -q 'focus=103 sel=2,3 active=TForm1 shown=1 taskbar-iconic=0' <<<"$before"
probe minimize
sleep 0.5
minimised=$(focus_state)
check "minimised: the taskbar window iconic, the main window hidden ($minimised)" \
    grep -q 'shown=0 taskbar-iconic=1' <<<"$minimised"
probe restore
sleep 0.5
restored=$(focus_state)
check "restored with the focus and selection in R ($restored)" \
    grep -q 'focus=103 sel=2,3 active=TForm1 shown=1 taskbar-iconic=0' <<<"$restored"
type_text "7"                            # replaces the selected "0"
check "typing after the restore reaches R" [ "$(field R)" = "107" ]
at 100 84 && xdotool key ctrl+a && type_text "100"
at 100 140

# The wheel never changes the voltage: over the field, over its arrows, with
# the focus elsewhere and in the field itself.
for place in "295 21" "320 15" "320 27"; do
    xdotool mousemove $(( WIN_X + ${place% *} )) $(( WIN_Y + ${place#* } ))
    xdotool click 4 click 4 click 5 click 4; sleep 0.3
done
at 295 21
xdotool click 4 click 4; sleep 0.3
check "wheel left the voltage at 5" [ "$(field V)" = "5" ]
check "wheel left the result at 5400" [ "$(field C)" = "5400" ]

# One press on an arrow that raises an error is one step and one dialog.
at 100 84 && xdotool key ctrl+a && type_text "0"
at 320 15                                # seV's up arrow: 5 -> 6, Calculate C fails
answer_dialog "the up arrow with R = 0"
check "one step to 6" [ "$(field V)" = "6" ]
check "no second dialog after the arrow's release" no_dialog_for 2
check "still 6 after the release" [ "$(field V)" = "6" ]
at 320 15
answer_dialog "a second press on the up arrow"
check "a new press steps again, to 7" [ "$(field V)" = "7" ]
check "no dialog after the second press's release" no_dialog_for 2

# The link opens on a release over it; a press dragged away opens nothing.
xdotool mousemove $(( WIN_X + 60 )) $(( WIN_Y + 200 )) mousedown 1
sleep 0.2
xdotool mousemove $(( WIN_X + 60 )) $(( WIN_Y + 330 )) mouseup 1
sleep 2
check "press on the link dragged away opened nothing" [ ! -s "$OPENED" ]
at 60 200
for _ in $(seq 50); do [ -s "$OPENED" ] && break; sleep 0.2; done
check "a click on the link opened the website ($(cat "$OPENED" 2>/dev/null))" grep -q '^https://' "$OPENED"

# The keyboard reaches the link after the window's seven Tab stops: it wears
# the focus ring, opens the website on Return and on Space, once a press, and
# Tab goes on round to F.
opened() { wc -l <"$OPENED"; }
wait_opened() { for _ in $(seq 50); do [ "$(opened)" -ge "$1" ] && return 0; sleep 0.2; done; return 1; }
at 100 57
for _ in $(seq 7); do xdotool key Tab; sleep 0.1; done
sleep 0.3
check "Tab past seven stops reaches the link ($(focus_state))" grep -q '^focus=117 ' <<<"$(focus_state)"
screenshot "$OUT/link-focused.png"
check "the link wears the focus ring" [ "$(pixel "$OUT/link-focused.png" $(( WIN_X + 6 )) $(( WIN_Y + 200 )))" = "255,210,31" ]
before=$(opened)
xdotool key Return
check "Return on the link opens the website" wait_opened $(( before + 1 ))
xdotool key space
check "Space on the link opens it again" wait_opened $(( before + 2 ))
sleep 1
check "once each ($(opened) opened)" [ "$(opened)" -eq $(( before + 2 )) ]
xdotool key shift+Tab; sleep 0.3
check "Shift+Tab from the link goes back to Calculate R ($(focus_state))" grep -q '^focus=118 ' <<<"$(focus_state)"
xdotool key Tab Tab; sleep 0.3
check "Tab after the link comes round to F ($(focus_state))" grep -q '^focus=101 ' <<<"$(focus_state)"

# The words beside a field, read back as the tooltip shown; none once closed.
tip_gone() { ! probe tip >/dev/null; }
shown_word() { probe tip || true; }

# A refused key's word stays while typing goes on: "4k7" typed into R at a
# typist's pace leaves 47 with the word still up after the 7; Escape closes it.
at 100 84 && xdotool key ctrl+a BackSpace
xdotool type --delay 80 "4k7"
word=$(shown_word)
check "the word on the k stays after the 7 ($word)" [ "$word" = "kΩ: digits and one decimal point only (4k7 is 4.7)" ]
check "R holds 47" [ "$(field R)" = "47" ]
xdotool key Escape; sleep 0.3
check "Escape closes the word" tip_gone
check "Escape leaves R as it was" [ "$(field R)" = "47" ]

# Ctrl+C, V, X and Z are refused in a value field, each with a word naming
# what does the work there, and the keys named do it: Ctrl+Insert copies,
# Shift+Insert pastes, Shift+Delete cuts.
probe clipboard-clear >/dev/null
at 100 84 && xdotool key ctrl+a && type_text "250"
xdotool key ctrl+a ctrl+c; sleep 0.3
check "Ctrl+C names Ctrl+Insert ($(shown_word))" [ "$(shown_word)" = "Ctrl+C: copy with Ctrl+Insert here" ]
check "Ctrl+C copied nothing" sh -c "! /usr/bin/wine '$PROBE' clipboard >/dev/null 2>&1"
xdotool key ctrl+Insert; sleep 0.3
check "Ctrl+Insert copies R's 250 ($(probe clipboard || true))" [ "$(probe clipboard)" = "250" ]
at 100 57 && xdotool key ctrl+a BackSpace
xdotool key ctrl+v; sleep 0.3
check "Ctrl+V names Shift+Insert ($(shown_word))" [ "$(shown_word)" = "Ctrl+V: paste with Shift+Insert here" ]
check "Ctrl+V pasted nothing into F" [ "$(field F)" = "" ]
xdotool key shift+Insert; sleep 0.3
check "Shift+Insert pastes 250 into F ($(field F))" [ "$(field F)" = "250" ]
# By the keyboard to C: the word lies over the fields below its own, and
# wine does not always pass a click on it through to the field.
xdotool key Tab Tab && type_text "470"
check "C holds 470 ($(field C))" [ "$(field C)" = "470" ]
xdotool key ctrl+a ctrl+x; sleep 0.3
check "Ctrl+X names Shift+Delete ($(shown_word))" [ "$(shown_word)" = "Ctrl+X: cut with Shift+Delete here" ]
check "Ctrl+X cut nothing from C ($(field C))" [ "$(field C)" = "470" ]
xdotool key shift+Delete; sleep 0.3
check "Shift+Delete cuts C's 470 ($(field C))" [ "$(field C)" = "" ]
check "the cut 470 is on the clipboard" [ "$(probe clipboard)" = "470" ]
xdotool key ctrl+z; sleep 0.3
check "Ctrl+Z names the menu's Undo ($(shown_word))" [ "$(shown_word)" = "Ctrl+Z: use Undo in the field's menu here" ]
check "Ctrl+Z undid nothing in C" [ "$(field C)" = "" ]

# The voltage typed beyond its limits: "1" on the way to "12" says nothing;
# "19" and "20" say the limit used; the focus leaving rewrites the text to
# it and the word goes.
at 100 57 && xdotool key ctrl+a && type_text "1"
at 100 84 && xdotool key ctrl+a && type_text "100"
at 100 140
check "C calculated again ($(field C))" [ -n "$(field C)" ]
at 295 21 && xdotool key ctrl+a && xdotool type --delay 80 "1"
check "no word on the voltage's 1" tip_gone
xdotool type --delay 80 "2"
check "12 V taken" [ "$(field V)" = "12" ]
check "and in silence" tip_gone
xdotool key ctrl+a && xdotool type --delay 80 "19"
word=$(shown_word)
check "19 V says the limit used ($word)" [ "$word" = "V: 5 to 15; 15 is used" ]
check "the repeat at 15 V while 19 stands" [ "$(probe)" = "F=1 R=100 C=5940 V=19" ]
at 100 57
check "the focus leaving rewrites 19 to 15" [ "$(field V)" = "15" ]
check "and the word goes" tip_gone
at 295 21 && xdotool key ctrl+a && xdotool type --delay 80 "20"
word=$(shown_word)
check "20 V says the limit used ($word)" [ "$word" = "V: 5 to 15; 15 is used" ]
xdotool key Tab; sleep 0.3
check "Tab rewrites 20 to 15 ($(field V))" [ "$(field V)" = "15" ]
check "and the word goes with the focus" tip_gone

probe close
code=0
wait "$PID" || code=$?
check "exit code 0" [ "$code" -eq 0 ]
echo "Windows real-use test passed"
