#!/usr/bin/env bash
# Runs the program on the accessibility bus and operates it from AT-SPI.
# Usage: accessibility_test.sh RESONAUT WM_DELETE
source "$(dirname "$0")/lib.sh"
PROGRAM=$1 WM_DELETE=$2
start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
"$PROGRAM" &
PID=$!
# A program that stopped answering must not outlive the test.
trap 'kill -9 $PID 2>/dev/null || true; kill $XVFB_PID 2>/dev/null || true' EXIT
WID=$(wait_window "CD4011 Resonaut") || fail "no window"
/usr/bin/python3 "$(dirname "$0")/accessibility_test.py" "$(basename "$PROGRAM")"
"$WM_DELETE" "$WID"
code=0
wait "$PID" || code=$?
check "exit code 0" [ "$code" -eq 0 ]
echo "accessibility test passed"
