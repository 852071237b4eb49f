#!/usr/bin/env bash
# How an error dialog answers the first Escape under wine on a bare X server,
# raised by a key and by a click: the program must behave as a bare Win32
# window with a message box does (wine there moves the focus from OK onto the
# dialog with the first key, and the second answers). Each run prints what
# happened; the two must agree.
# Usage: first_key_test.sh RESONAUT_EXE BARE_DIALOG_EXE PROBE_EXE
source "$(dirname "$0")/lib.sh"
EXE=$1 BARE=$2 PROBE=$3
begin_test

# run PROGRAM bare|armed: the Escapes each dialog takes, raised by a key in the
# voltage's place and by a click on "Calculate C"'s place.
run() {
    local how escapes
    launch "$1"
    if [ "$2" = armed ]; then  # F = 1, R = 100, Calculate C, then R = 0
        click_on edF && xdotool type "1"
        click_on edR && xdotool type "100"
        click_on Button1 && sleep 0.3
        click_on edR && xdotool key ctrl+a && xdotool type "0"
    fi
    for how in key click; do
        if [ "$how" = key ]; then click_on seV 36 && xdotool key ctrl+a && xdotool type "6"; else click_on Button1; fi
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
    end_program
}

bare=$(run "$BARE" bare)
program=$(run "$EXE" armed)
echo "bare window: $bare"
echo "program:     $program"
check "the program's dialogs answer Escape as a bare window's do" [ "$program" = "$bare" ]
echo "first key test passed"
