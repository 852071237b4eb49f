#!/usr/bin/env bash
# The Windows program under wine as a user works it, in a real (virtual) X
# server: the keyboard after an error dialog and after minimise and restore
# from the taskbar, the wheel over the voltage, one click on an arrow that
# fails, the link pressed and dragged away and reached by the keyboard, a
# refused key's word while typing goes on, the clipboard keys of a value
# field, and the voltage typed beyond its limits. State is read back with the
# probe program.
# Usage: real_use_test.sh RESONAUT_EXE PROBE_EXE OUTDIR
source "$(dirname "$0")/lib.sh"
EXE=$1 PROBE=$2 OUT=${3:-.}
begin_test

# The website opens through the desktop's xdg-open: record it instead.
OPENED="$OUT/opened.txt"
rm -f "$OPENED"
mkdir -p "$OUT/bin"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$OPENED" >"$OUT/bin/xdg-open"
chmod +x "$OUT/bin/xdg-open"
export PATH="$OUT/bin:$PATH"
unset BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION

focus_state() { probe focus; }
# answer_dialog WHAT: the error dialog WHAT raised answered with Escape.
answer_dialog() {
    local dlg
    dlg=$(wait_dialog) || fail "no error dialog: $1"
    sleep 0.3
    focus_dialog "$dlg"
    xdotool key Escape
    dialog_gone || fail "dialog still up after Escape: $1"
}
no_dialog_for() {
    local i
    for i in $(seq $(( $1 * 10 ))); do
        [ -z "$(error_dialogs)" ] || return 1
        sleep 0.1
    done
}

launch "$EXE"
type_text() { xdotool type --delay 40 "$1"; sleep 0.2; }

click_on edF && type_text "1"
click_on edR && type_text "100"
click_on Button1
check "5400 calculated" [ "$(field C)" = "5400" ]

# The keyboard after an error dialog: the focus is back on the control that
# had it, and the next key acts there.
click_on edR && xdotool key ctrl+a && type_text "0"
click_on Button1                         # Calculate C: division by zero
answer_dialog "Calculate C with R = 0"
check "focus back on Calculate C after Escape ($(focus_state))" \
    grep -q 'focus=Button1 .*active=TForm1' <<<"$(focus_state)"
xdotool key space                        # the same button, from the keyboard
answer_dialog "Calculate C pressed with the space bar"
check "focus back on Calculate C after the second dialog" grep -q 'focus=Button1 ' <<<"$(focus_state)"

# Minimise and restore as the taskbar button does: the main window goes and
# comes back with its focus, caret and selection.
click_on edR && xdotool key ctrl+a && type_text "100"
xdotool key shift+Left                   # selection 2..3 in "100"
before=$(focus_state)
check "focus in R before minimising ($before)" grep -q 'focus=edR sel=2,3 active=TForm1 shown=1 taskbar-iconic=0' <<<"$before"
# taskbar COMMAND: the taskbar button's minimize or restore, and the focus
# state after it.
taskbar() { probe "$1"; sleep 0.5; focus_state; }
minimised=$(taskbar minimize)
check "minimised: the taskbar window iconic, the main window hidden ($minimised)" \
    grep -q 'shown=0 taskbar-iconic=1' <<<"$minimised"
restored=$(taskbar restore)
check "restored with the focus and selection in R ($restored)" \
    grep -q 'focus=edR sel=2,3 active=TForm1 shown=1 taskbar-iconic=0' <<<"$restored"
type_text "7"                            # replaces the selected "0"
check "typing after the restore reaches R" [ "$(field R)" = "107" ]
click_on edR && xdotool key ctrl+a && type_text "100"
click_on Button1

# The voltage's text, and its up and down arrows at its right end.
VOLTAGE_TEXT="seV 36 50" UP_ARROW="seV 88 25" DOWN_ARROW="seV 88 75"

# The wheel never changes the voltage: over the field, over its arrows, with
# the focus elsewhere and in the field itself.
for place in "$VOLTAGE_TEXT" "$UP_ARROW" "$DOWN_ARROW"; do
    point_at $place
    xdotool click 4 click 4 click 5 click 4; sleep 0.3
done
click_on $VOLTAGE_TEXT
xdotool click 4 click 4; sleep 0.3
check "wheel left the voltage at 5" [ "$(field V)" = "5" ]
check "wheel left the result at 5400" [ "$(field C)" = "5400" ]

# One press on an arrow that raises an error is one step and one dialog.
click_on edR && xdotool key ctrl+a && type_text "0"
click_on $UP_ARROW                       # 5 -> 6, Calculate C fails
answer_dialog "the up arrow with R = 0"
check "one step to 6" [ "$(field V)" = "6" ]
check "no second dialog after the arrow's release" no_dialog_for 2
check "still 6 after the release" [ "$(field V)" = "6" ]
click_on $UP_ARROW
answer_dialog "a second press on the up arrow"
check "a new press steps again, to 7" [ "$(field V)" = "7" ]
check "no dialog after the second press's release" no_dialog_for 2

# The link opens on a release over it; a press dragged away, out of the
# window below it, opens nothing.
read -r link_x link_y <<<"$(spot Label9 16)"
xdotool mousemove "$link_x" "$link_y" mousedown 1
sleep 0.2
xdotool mousemove "$link_x" $(( WIN_Y + WIN_H + 98 )) mouseup 1
sleep 2
check "press on the link dragged away opened nothing" [ ! -s "$OPENED" ]
click_on Label9 16
for _ in $(seq 50); do [ -s "$OPENED" ] && break; sleep 0.2; done
check "a click on the link opened the website ($(cat "$OPENED" 2>/dev/null))" grep -q '^https://' "$OPENED"

# The keyboard reaches the link after the window's other Tab stops, from F
# on: it wears the focus ring, opens the website on Return and on Space, once
# a press, and Shift+Tab goes back to the stop before it. Tab then reaches
# the picture shown, last: it wears the ring and opens its timing, which
# Escape closes with the focus left on it, and Tab comes round to F.
opened() { wc -l <"$OPENED"; }
wait_opened() { for _ in $(seq 50); do [ "$(opened)" -ge "$1" ] && return 0; sleep 0.2; done; return 1; }
check "the Tab stops run from F to the link, then the picture (${TABS[*]})" \
    [ "${TABS[0]}" = edF -a "${TABS[-2]}" = Label9 -a "${TABS[-1]}" = Image1 ]
click_on edR && xdotool key ctrl+a && type_text "100"  # a timing to draw
click_on edF
for _ in "${TABS[@]:1:${#TABS[@]}-2}"; do xdotool key Tab; sleep 0.1; done
sleep 0.3
check "Tab past $(( ${#TABS[@]} - 2 )) stops reaches the link ($(focus_state))" grep -q '^focus=Label9 ' <<<"$(focus_state)"
screenshot "$OUT/link-focused.png"
check "the link wears the focus ring" [ "$(pixel "$OUT/link-focused.png" $(ring_spot Label9 left))" = "${COLOR[ring]}" ]
before=$(opened)
xdotool key Return
check "Return on the link opens the website" wait_opened $(( before + 1 ))
xdotool key space
check "Space on the link opens it again" wait_opened $(( before + 2 ))
sleep 1
check "once each ($(opened) opened)" [ "$(opened)" -eq $(( before + 2 )) ]
xdotool key shift+Tab; sleep 0.3
check "Shift+Tab from the link goes back to ${TABS[-3]} ($(focus_state))" grep -q "^focus=${TABS[-3]} " <<<"$(focus_state)"
xdotool key Tab Tab; sleep 0.3
check "Tab after the link reaches the picture ($(focus_state))" grep -q '^focus=Image1 ' <<<"$(focus_state)"
timing=$(await timing 40)
check "the focused picture opens its timing ($timing)" [ -n "$timing" ]
screenshot "$OUT/picture-focused.png"
check "the picture wears the focus ring" [ "$(pixel "$OUT/picture-focused.png" $(ring_spot Image1 left))" = "${COLOR[ring]}" ]
xdotool key Escape; sleep 0.3
check "Escape closes the timing" not_shown timing
check "the focus stays on the picture ($(focus_state))" grep -q '^focus=Image1 ' <<<"$(focus_state)"
xdotool key Tab; sleep 0.3
check "Tab after the picture comes round to F ($(focus_state))" grep -q '^focus=edF ' <<<"$(focus_state)"
xdotool key shift+Tab; sleep 0.3
check "Shift+Tab from F goes back to the picture, its timing open" [ -n "$(await timing 40)" ]
xdotool key shift+Tab; sleep 0.3
check "Shift+Tab on to the link closes the timing ($(focus_state))" not_shown timing
check "the focus on the link ($(focus_state))" grep -q '^focus=Label9 ' <<<"$(focus_state)"

# The words beside a field, read back as the tooltip shown; none once closed.
tip_gone() { not_shown tip; }
shown_word() { probe tip || true; }

# A refused key's word stays while typing goes on: "4k7" typed into R at a
# typist's pace leaves 47 with the word still up after the 7; Escape closes it.
click_on edR && xdotool key ctrl+a BackSpace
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
# refused KEYS WORD NAMED WHAT TEST...: KEYS pressed, the last of them
# refused with WORD; WHAT it left undone, which TEST tells; then NAMED, the
# key that WORD names, pressed where there is one.
refused() {
    local keys=$1 word=$2 named=$3 what=$4
    shift 4
    xdotool key $keys; sleep 0.3
    check "${keys##* } says \"$word\" ($(shown_word))" [ "$(shown_word)" = "$word" ]
    check "$what" "$@"
    [ -z "$named" ] || { xdotool key "$named"; sleep 0.3; }
}
probe clipboard-clear >/dev/null
click_on edR && xdotool key ctrl+a && type_text "250"
refused "ctrl+a ctrl+c" "Ctrl+C: copy with Ctrl+Insert here" ctrl+Insert "Ctrl+C copied nothing" not_shown clipboard
check "Ctrl+Insert copies R's 250 ($(probe clipboard || true))" [ "$(probe clipboard)" = "250" ]
click_on edF && xdotool key ctrl+a BackSpace
refused ctrl+v "Ctrl+V: paste with Shift+Insert here" shift+Insert "Ctrl+V pasted nothing into F" field_is F ""
check "Shift+Insert pastes 250 into F ($(field F))" field_is F 250
# By the keyboard to C: the word lies over the fields below its own, and
# wine does not always pass a click on it through to the field.
xdotool key Tab Tab && type_text "470"
check "C holds 470 ($(field C))" field_is C 470
refused "ctrl+a ctrl+x" "Ctrl+X: cut with Shift+Delete here" shift+Delete "Ctrl+X cut nothing from C" field_is C 470
check "Shift+Delete cuts C's 470 ($(field C))" field_is C ""
check "the cut 470 is on the clipboard" [ "$(probe clipboard)" = "470" ]
refused ctrl+z "Ctrl+Z: use Undo in the field's menu here" "" "Ctrl+Z undid nothing in C" field_is C ""

# The voltage typed beyond its limits: "1" on the way to "12" says nothing;
# "19" and "20" say the limit used; the focus leaving rewrites the text to
# it and the word goes.
click_on edF && xdotool key ctrl+a && type_text "1"
click_on edR && xdotool key ctrl+a && type_text "100"
click_on Button1
check "C calculated again ($(field C))" [ -n "$(field C)" ]
click_on $VOLTAGE_TEXT && xdotool key ctrl+a && xdotool type --delay 80 "1"
check "no word on the voltage's 1" tip_gone
xdotool type --delay 80 "2"
check "12 V taken" [ "$(field V)" = "12" ]
check "and in silence" tip_gone
xdotool key ctrl+a && xdotool type --delay 80 "19"
word=$(shown_word)
check "19 V says the limit used ($word)" [ "$word" = "V: 5 to 15; 15 is used" ]
check "the repeat at 15 V while 19 stands" [ "$(probe)" = "F=1 R=100 C=5940 V=19" ]
click_on edF
check "the focus leaving rewrites 19 to 15" [ "$(field V)" = "15" ]
check "and the word goes" tip_gone
click_on $VOLTAGE_TEXT && xdotool key ctrl+a && xdotool type --delay 80 "20"
word=$(shown_word)
check "20 V says the limit used ($word)" [ "$word" = "V: 5 to 15; 15 is used" ]
xdotool key Tab; sleep 0.3
check "Tab rewrites 20 to 15 ($(field V))" [ "$(field V)" = "15" ]
check "and the word goes with the focus" tip_gone

probe close
check_exit 0
echo "Windows real-use test passed"
