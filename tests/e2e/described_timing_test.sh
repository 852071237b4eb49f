#!/usr/bin/env bash
# The circuit picture's description as the desktop's screen readers keep it:
# the window's tree on the accessibility bus (AT-SPI), read once and then
# renewed only by the description's change events, as Orca's cache is. Real
# keys type F = 1 and R = 100 and press Calculate C; the picture's
# description must then give the circuit's timing ("runs at").
# Usage: described_timing_test.sh RESONAUT OUTDIR
source "$(dirname "$0")/lib.sh"
PROGRAM=$1 OUT=${2:-.}
mkdir -p "$OUT" && rm -f "$OUT/ready"
start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
"$PROGRAM" &
PID=$!
PROBE=
trap 'kill -9 $PID $PROBE 2>/dev/null || true; kill $XVFB_PID 2>/dev/null || true' EXIT
WID=$(wait_window "CD4011 Resonaut") || fail "no window"
geometry "$WID"
/usr/bin/python3 "$(dirname "$0")/described_timing.py" "$(basename "$PROGRAM")" "Type 1 circuit, three gates" \
    "runs at" "$OUT/ready" 30 &
PROBE=$!
for _ in $(seq 300); do [ -e "$OUT/ready" ] || ! kill -0 $PROBE 2>/dev/null && break; sleep 0.1; done
[ -e "$OUT/ready" ] || fail "the picture was not found on the bus"
click $(( WIN_X + 100 )) $(( WIN_Y + 57 ))
xdotool type --delay 100 1; xdotool key Tab; xdotool type --delay 100 100
xdotool key --delay 150 Tab Tab space
code=0
wait $PROBE || code=$?
PROBE=
check "the picture's description reaches the accessibility bus with the timing" [ "$code" -eq 0 ]
echo "described timing test passed"
