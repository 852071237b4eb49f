#!/usr/bin/env bash
# Runs the program on the accessibility bus and operates it from AT-SPI.
# Usage: accessibility_test.sh RESONAUT WM_DELETE
source "$(dirname "$0")/lib.sh"
PROGRAM=$1 WM_DELETE=$2
start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
"$PROGRAM" &
PID=$!
WID=$(wait_window "CD4011 Resonaut") || fail "no window"
/usr/bin/python3 "$(dirname "$0")/accessibility_test.py" "$(basename "$PROGRAM")"
"$WM_DELETE" "$WID"
code=0
wait "$PID" || code=$?
check "exit code 0" [ "$code" -eq 0 ]
echo "accessibility test passed"
