#!/usr/bin/env bash
# A seeded random soak of the real program: clicks on every control (the spin
# arrows also held and released), single keys from a mixed set, keys held
# down, short texts typed over a field, wheel turns over every control, and
# for the Windows program minimise and restore from the taskbar (through the
# probe named by WINDOW_PROBE); every error dialog answered with Escape.
# After every step the program must be alive with its client size; at the
# end a close request ends it with exit code 0. The seed is printed; SOAK_SEED replays a run exactly.
# OUTDIR keeps the steps taken and the dialogs answered (soak-steps.log) and
# what the program wrote to its error stream (program-stderr.log).
# SOAK_RUNNER runs the program (/usr/bin/wine for the Windows program).
# Usage: soak_test.sh RESONAUT WM_DELETE OUTDIR [STEPS]
source "$(dirname "$0")/lib.sh"
PROGRAM=$1 WM_DELETE=$2 OUT=${3:-.} STEPS=${4:-${SOAK_STEPS:-200}}
mkdir -p "$OUT"
SEED=${SOAK_SEED:-$(( $(date +%s%N) % 2147483647 ))}
echo "soak: seed $SEED, $STEPS steps (replay with SOAK_SEED=$SEED)"
RANDOM=$SEED
start_x

# The link line must not start a browser.
# shellcheck disable=SC2086 # no runner, or one word
BROWSER=true ${SOAK_RUNNER:-} "$PROGRAM" 2>"$OUT/program-stderr.log" &
PID=$!
STEPS_LOG="$OUT/soak-steps.log"
: >"$STEPS_LOG"
WID=$(wait_window "CD4011 Resonaut") || fail "no window"
sleep 0.5
geometry "$WID"
X0=$WIN_X Y0=$WIN_Y

# Points inside every control: fields, buttons, radio buttons, the voltage
# field and its two arrows, labels, the pictures and the link line. The
# fields, the buttons and the voltage come more often: they make the
# calculations, and the errors, that the soak is after.
POINTS=("100 57" "100 84" "100 111" "100 140" "100 167" "60 19" "130 19" "295 21"
    "100 57" "100 84" "100 111" "100 140" "100 167" "295 21" "100 140" "100 167"
    "322 14" "322 27" "15 57" "15 84" "15 111" "178 111" "180 86" "184 57" "240 19"
    "342 19" "330 110" "440 170" "100 204")
KEYS=(0 1 2 3 4 5 6 7 8 9 0 1 1 2 period comma 0 period KP_Decimal KP_5 KP_0 a e E x space minus plus
    Tab shift+Tab Return KP_Enter Escape BackSpace Delete Home End Left Right Up Down
    Page_Up Page_Down ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z ctrl+BackSpace
    ctrl+KP_Subtract ctrl+KP_Add ctrl+KP_Multiply KP_Subtract KP_Add
    "dead_acute e" "dead_grave a" "dead_diaeresis u" "dead_circumflex 5" eacute Cyrillic_zhe)

# Short texts typed over a field's whole text: zeros and lone separators
# among them, which make calculations fail.
FIELDS=("100 57" "100 84" "100 111" "295 21")
CHARS=(0 0 1 2 5 9 period comma)

DIALOGS=0
# Subshells reseed RANDOM: every draw happens in this shell, into PICKED.
pick() { local -n list=$1; PICKED=${list[RANDOM % ${#list[@]}]}; }

# One random action; WHAT tells which.
act() {
    local kind=$(( RANDOM % 100 )) held=$(( RANDOM % 900 )) x y
    pick POINTS
    x=$(( X0 + ${PICKED%% *} )) y=$(( Y0 + ${PICKED##* } ))
    if [ $kind -lt 20 ]; then
        pick FIELDS
        local field=$PICKED typed=() n=$(( RANDOM % 3 + 1 ))
        x=$(( X0 + ${field%% *} )) y=$(( Y0 + ${field##* } ))
        for _ in $(seq $n); do pick CHARS; typed+=("$PICKED"); done
        WHAT="text ${typed[*]} over $field"
        xdotool mousemove "$x" "$y" click 1 key ctrl+a key "${typed[@]}"
    elif [ $kind -lt 40 ]; then
        WHAT="click $PICKED"
        xdotool mousemove "$x" "$y" click 1
    elif [ $kind -lt 44 ]; then
        WHAT="middle click $PICKED"
        xdotool mousemove "$x" "$y" click 2
    elif [ $kind -lt 50 ]; then
        local arrow=$(( RANDOM % 2 ))
        WHAT="arrow $arrow held $held ms"
        xdotool mousemove "$(( X0 + 322 ))" "$(( Y0 + 14 + 13 * arrow ))" mousedown 1 \
            sleep "$(printf 0.%03d $held)" mouseup 1
    elif [ $kind -lt 54 ]; then
        pick KEYS
        WHAT="key ${PICKED%% *} held $held ms"
        xdotool keydown "${PICKED%% *}" sleep "$(printf 0.%03d $held)" keyup "${PICKED%% *}"
    elif [ $kind -lt 58 ]; then
        local turns=$(( held % 4 + 1 )) button=$(( 4 + held % 2 ))
        WHAT="wheel $button x $turns over $PICKED"
        xdotool mousemove "$x" "$y" click --repeat "$turns" --delay 30 "$button"
    elif [ $kind -lt 60 ] && [ -n "${WINDOW_PROBE:-}" ]; then
        # As the taskbar button does: the window goes and comes back active.
        WHAT="minimise and restore"
        ${SOAK_RUNNER:-} "$WINDOW_PROBE" minimize >/dev/null 2>&1
        sleep 0.3
        ${SOAK_RUNNER:-} "$WINDOW_PROBE" restore >/dev/null 2>&1
        sleep 0.3
        local state
        state=$(${SOAK_RUNNER:-} "$WINDOW_PROBE" focus 2>/dev/null | tr -d '\r')
        grep -q 'active=TForm1 shown=1 taskbar-iconic=0' <<<"$state" ||
            grep -q 'active=#32770' <<<"$state" || WHAT="$WHAT: not back ($state)" RESTORE_FAILED=1
    else
        pick KEYS
        WHAT="key $PICKED"
        # shellcheck disable=SC2086 # a dead key and its letter are two keys
        xdotool key $PICKED
    fi
}

# Answers every dialog that is up with Escape; fails if the program ended.
answer_dialogs() {
    local dlg last=""
    for _ in 1 2 3 4 5; do
        kill -0 "$PID" 2>/dev/null || return 1
        dlg=$(error_dialogs | head -n 1)
        [ -n "$dlg" ] || return 0
        [ "$dlg" = "$last" ] || { DIALOGS=$(( DIALOGS + 1 )); echo "  dialog $dlg answered" >>"$STEPS_LOG"; }
        last=$dlg
        # A click on the dialog's own ground gives it the keys, also where no
        # window manager hands the focus over.
        geometry "$dlg"
        xdotool mousemove "$(( WIN_X + 4 ))" "$(( WIN_Y + WIN_H / 2 ))" click 1 2>/dev/null || true
        timeout 5 xdotool windowfocus --sync "$dlg" 2>/dev/null || true
        xdotool key Escape 2>/dev/null || true
        sleep 0.15
    done
}

# The program ended on its own: how, and what it said.
ended() {
    local code=0
    wait "$PID" || code=$?
    sed 's/^/  program: /' "$OUT/program-stderr.log" >&2
    fail "step $1: the program ended with exit code $code (seed $SEED; steps in $STEPS_LOG)"
}

for step in $(seq 1 "$STEPS"); do
    RESTORE_FAILED=0
    act
    what=$WHAT
    echo "$step $what" >>"$STEPS_LOG"
    [ "$RESTORE_FAILED" -eq 0 ] || fail "step $step ($what) (seed $SEED)"
    sleep 0.08
    answer_dialogs || ended "$step ($what)"
    kill -0 "$PID" 2>/dev/null || ended "$step ($what)"
    geometry "$WID"
    [ "$WIN_W" -eq 461 ] && [ "$WIN_H" -eq 232 ] || fail "step $step ($what): client size ${WIN_W}x${WIN_H} (seed $SEED)"
done
screenshot "$OUT/soak-end.png"

"$WM_DELETE" "$WID"
code=0
wait "$PID" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after the close request (seed $SEED)"
echo "soak passed: seed $SEED, $STEPS steps, $DIALOGS dialogs answered"
