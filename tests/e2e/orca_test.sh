#!/usr/bin/env bash
# What a blind user hears: Orca, the screen reader, runs beside the program
# and its speech log is read after each action, in the user's own order: a
# click into each field, a value typed and Tab on, Tab through the window to
# the link, the
# result after "Calculate C" with the focus left on the button, the result
# repeated by a change of type, and the error dialog's message (also for a
# 256-digit text), the focus heard back on Calculate C after OK.
# The result is heard whole (name, value, note, once each) on a click, on Tab
# and on Shift+Tab alike, its note shown by the keyboard adding no word.
# Under LANG=ru_RU a shorter round in Russian, under LANG=de_DE the same in
# German: the controls named, the result, its note, a refused key and the
# error dialog.
# Usage: orca_test.sh RESONAUT OUTDIR
source "$(dirname "$0")/lib.sh"
PROGRAM=$1 OUT=${2:-.}
rm -rf "$OUT" && mkdir -p "$OUT/home"
command -v orca >/dev/null || fail "orca is not installed (Debian package orca)"
start_x
# Orca keeps its settings in a home of its own; it speaks to no speech server
# here, and logs every utterance.
export HOME="$OUT/home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
orca --replace --debug-file="$OUT/orca.log" >"$OUT/orca.out" 2>&1 &
ORCA=$!
"$PROGRAM" &
PID=$!
trap 'kill $ORCA $PID 2>/dev/null || true; kill $XVFB_PID 2>/dev/null || true' EXIT
WID=$(wait_window "CD4011 Resonaut") || fail "no window"
/usr/bin/python3 "$(dirname "$0")/orca_speech.py" ready
sleep 3  # and to take the window's focus in
geometry "$WID"
at() { click $(( WIN_X + $1 )) $(( WIN_Y + $2 )); }
mark() { echo "$(date +%H:%M:%S.%N | cut -c1-15) $1" >>"$OUT/marks.txt"; }

# answer_dialog: Escape at the error dialog, given the keys by a click on its
# ground (no window manager here).
answer_dialog() {
    local dialog x=$WIN_X y=$WIN_Y w=$WIN_W h=$WIN_H
    dialog=$(wait_dialog) || fail "no error dialog"
    geometry "$dialog"
    click $(( WIN_X + 4 )) $(( WIN_Y + WIN_H / 2 ))
    xdotool key Escape
    dialog_gone || fail "the error dialog stayed"
    WIN_X=$x WIN_Y=$y WIN_W=$w WIN_H=$h
}

english_round() {
    mark "click F"; at 100 57; sleep 1.5
    mark "type 1 into F"; xdotool type --delay 100 1; sleep 1.5
    mark "Tab after typing into F"; xdotool key Tab; sleep 1.5
    mark "click C"; at 100 111; sleep 1.5
    mark "click the voltage"; at 295 21; sleep 1.5
    mark "click R"; at 100 84; sleep 1.5
    mark "click F again"; at 100 57; sleep 1.5
    mark "Tab from F into an empty R"; xdotool key Tab; sleep 1.5
    mark "Tab to C"; xdotool key Tab; sleep 1.5
    mark "Tab to Calculate C"; xdotool key Tab; sleep 1.5
    mark "Tab to the checked type"; xdotool key Tab; sleep 1.5
    mark "Tab to the voltage"; xdotool key Tab; sleep 1.5
    mark "Tab to Calculate R"; xdotool key Tab; sleep 1.5
    mark "Tab to the link"; xdotool key Tab; sleep 1.5
    # The values go in over AT-SPI: keys typed while Orca listens arrive late.
    /usr/bin/python3 "$(dirname "$0")/orca_speech.py" fill "$(basename "$PROGRAM")"
    mark "Calculate C"; at 100 140; sleep 1.5
    mark "click the result"; at 100 111; sleep 2.5
    mark "Tab from the result"; xdotool key Tab; sleep 1.5
    mark "Shift+Tab into the result"; xdotool key shift+Tab; sleep 2.5
    mark "click R beside the result"; at 100 84; sleep 1.5
    mark "type a letter into R"; xdotool type k; sleep 2
    mark "Tab from R into the result"; xdotool key Tab; sleep 2.5
    mark "choose Type 2"; at 120 19; sleep 2
    /usr/bin/python3 "$(dirname "$0")/orca_speech.py" fill "$(basename "$PROGRAM")" "R = resistance, kΩ=0"
    mark "raise the error dialog"; at 100 140; sleep 2.5
    mark "answer OK"; answer_dialog; sleep 1
    /usr/bin/python3 "$(dirname "$0")/orca_speech.py" fill "$(basename "$PROGRAM")" "R = resistance, kΩ=$(printf '7%.0s' $(seq 256))"
    mark "raise the error dialog for 256 digits"; at 100 140; sleep 2.5
    mark "answer OK again"; answer_dialog; sleep 1
}

russian_round() {
    mark "ru: click F"; at 100 57; sleep 1.5
    mark "ru: Tab to R"; xdotool key Tab; sleep 1.5
    mark "ru: Tab to C"; xdotool key Tab; sleep 1.5
    mark "ru: Tab to Calculate C"; xdotool key Tab; sleep 1.5
    mark "ru: Tab to the checked type"; xdotool key Tab; sleep 1.5
    mark "ru: Tab to the voltage"; xdotool key Tab; sleep 1.5
    /usr/bin/python3 "$(dirname "$0")/orca_speech.py" fill "$(basename "$PROGRAM")" "F = частота, кГц=1" "R = сопротивление, кОм=100"
    mark "ru: Calculate C"; at 100 140; sleep 1.5
    mark "ru: click the result"; at 100 111; sleep 2.5
    mark "ru: click R"; at 100 84; sleep 1.5
    mark "ru: type a letter into R"; xdotool type k; sleep 2
    /usr/bin/python3 "$(dirname "$0")/orca_speech.py" fill "$(basename "$PROGRAM")" "R = сопротивление, кОм=0"
    mark "ru: raise the error dialog"; at 100 140; sleep 2.5
    mark "ru: answer OK"; answer_dialog; sleep 1
}

german_round() {
    mark "de: click F"; at 100 57; sleep 1.5
    mark "de: Tab to R"; xdotool key Tab; sleep 1.5
    mark "de: Tab to C"; xdotool key Tab; sleep 1.5
    mark "de: Tab to Calculate C"; xdotool key Tab; sleep 1.5
    mark "de: Tab to the checked type"; xdotool key Tab; sleep 1.5
    mark "de: Tab to the voltage"; xdotool key Tab; sleep 1.5
    /usr/bin/python3 "$(dirname "$0")/orca_speech.py" fill "$(basename "$PROGRAM")" "F = Frequenz in kHz=1" "R = Widerstand in kΩ=100"
    mark "de: Calculate C"; at 100 140; sleep 1.5
    mark "de: click the result"; at 100 111; sleep 2.5
    mark "de: click R"; at 100 84; sleep 1.5
    mark "de: type a letter into R"; xdotool type k; sleep 2
    /usr/bin/python3 "$(dirname "$0")/orca_speech.py" fill "$(basename "$PROGRAM")" "R = Widerstand in kΩ=0"
    mark "de: raise the error dialog"; at 100 140; sleep 2.5
    mark "de: answer OK"; answer_dialog; sleep 1
}

case ${LANG:-} in
    ru*) russian_round ;;
    de*) german_round ;;
    *) english_round ;;
esac
mark "end"
# The log is complete only once Orca has ended; it may not end on the first signal.
kill "$ORCA"
for _ in $(seq 50); do kill -0 "$ORCA" 2>/dev/null || break; sleep 0.1; done
kill -9 "$ORCA" 2>/dev/null || true
/usr/bin/python3 "$(dirname "$0")/orca_speech.py" check "$OUT/marks.txt" "$OUT/orca.log"
echo "orca test passed"
