#!/usr/bin/env bash
# A test build of the program in which one control of the window cannot be
# made: the error is reported in the dialog while no half-made window is
# left, and OK ends the program with exit code 217.
# Usage: control_failure_test.sh FAILING_RESONAUT_EXE PROBE_EXE
source "$(dirname "$0")/lib.sh"
EXE=$1 PROBE=$2
begin_test
start_program "$EXE"
dlg=$(wait_dialog) || fail "no error dialog"
sleep 0.5
message=$(probe report)
check "the dialog names the failure ($message)" grep -qF "A control of the window could not be created" <<<"$message"
check "no main window behind the dialog" [ -z "$(xdotool search --name "^$WINDOW_TITLE\$" 2>/dev/null)" ]
focus_dialog "$dlg"
xdotool key Escape
check_exit 217 "after OK"
echo "control failure test passed"
