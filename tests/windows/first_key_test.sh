#!/usr/bin/env bash
# How an error dialog answers the first Escape under wine on a bare X server,
# raised by a key and by a click: the program must behave as a bare Win32
# window with a message box does (wine there moves the focus from OK onto the
# dialog with the first key, and the second answers). Each run prints what
# happened; the two must agree.
# Usage: first_key_test.sh RESONAUT_EXE BARE_DIALOG_EXE
source "$(dirname "$0")/../e2e/lib.sh"
EXE=$1 BARE=$2
export WINEDEBUG=-all
start_x

# run PROGRAM bare|armed: the Escapes each dialog takes, raised by a key in the
# voltage's place and by a click on "Calculate C"'s place.
run() {
    /usr/bin/wine "$1" &
    local pid=$! wid how escapes
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^CD4011 Resonaut$' | head -n 1) || fail "no window"
    sleep 1
    geometry "$wid"
    at() { click $(( WIN_X + $1 )) $(( WIN_Y + $2 )); }
    if [ "$2" = armed ]; then  # F = 1, R = 100, Calculate C, then R = 0
        at 100 57 && xdotool type "1"
        at 100 84 && xdotool type "100"
        at 100 140 && sleep 0.3
        at 100 84 && xdotool key ctrl+a && xdotool type "0"
    fi
    for how in key click; do
        if [ "$how" = key ]; then at 295 21 && xdotool key ctrl+a && xdotool type "6"; else at 100 140; fi
        wait_dialog >/dev/null || fail "no dialog raised by a $how in $1"
        sleep 0.8
        escapes=0
        while [ -n "$(error_dialogs)" ] && [ "$escapes" -lt 4 ]; do
            xdotool key Escape
            escapes=$(( escapes + 1 ))
            sleep 0.8
        done
        printf '%s:%s ' "$how" "$escapes"
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
}

bare=$(run "$BARE" bare)
program=$(run "$EXE" armed)
echo "bare window: $bare"
echo "program:     $program"
check "the program's dialogs answer Escape as a bare window's do" [ "$program" = "$bare" ]
echo "first key test passed"
