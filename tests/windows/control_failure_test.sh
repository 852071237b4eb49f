#!/usr/bin/env bash
# A test build of the program in which one control of the window cannot be
# made: the error is reported in the dialog while no half-made window is
# left, and OK ends the program with exit code 217.
# Usage: control_failure_test.sh FAILING_RESONAUT_EXE PROBE_EXE
source "$(dirname "$0")/../e2e/lib.sh"
EXE=$1 PROBE=$2
export WINEDEBUG=-all
start_x
/usr/bin/wine "$EXE" &
PID=$!
dlg=$(wait_dialog) || fail "no error dialog"
sleep 0.5
message=$(/usr/bin/wine "$PROBE" report 2>/dev/null | tr -d '\r')
check "the dialog names the failure ($message)" grep -qF "A control of the window could not be created" <<<"$message"
check "no main window behind the dialog" [ -z "$(xdotool search --name '^CD4011 Resonaut$' 2>/dev/null)" ]
geometry "$dlg"
click $(( WIN_X + 4 )) $(( WIN_Y + WIN_H / 2 ))
xdotool key Escape
code=0
wait "$PID" || code=$?
check "exit code 217 after OK" [ "$code" -eq 217 ]
echo "control failure test passed"
