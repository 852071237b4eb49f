#!/usr/bin/env bash
# The real program driven by keystrokes and clicks: a calculation and its
# highlight, the repeat on a change of voltage and type, the picture switch,
# and the error dialog answered with OK and then with Abort.
# Usage: behaviour_test.sh RESONAUT OUTDIR
source "$(dirname "$0")/lib.sh"
PROGRAM=$1 OUT=${2:-.}
mkdir -p "$OUT"
start_x

"$PROGRAM" &
PID=$!
WID=$(wait_window "CD4011 Resonaut") || fail "no window"
sleep 0.5
geometry "$WID"
at() { click $(( WIN_X + $1 )) $(( WIN_Y + $2 )); }
px() { pixel "$1" $(( WIN_X + $2 )) $(( WIN_Y + $3 )); }
type_text() { xdotool type --delay 30 "$1"; sleep 0.15; }

at 100 57 && type_text "1"        # edF
at 100 84 && type_text "100"      # edR
at 100 140                        # Calculate C
screenshot "$OUT/calculated.png"
check "result field light green" [ "$(px "$OUT/calculated.png" 150 111)" = "164,255,187" ]
check "three-gate picture shown" [ "$(px "$OUT/calculated.png" 436 180)" = "255,255,255" ]

# Resting on the result shows the standard parts next to it.
xdotool mousemove $(( WIN_X + 120 )) $(( WIN_Y + 111 )); sleep 0.2; xdotool mousemove $(( WIN_X + 122 )) $(( WIN_Y + 112 ))
tip=""
for _ in $(seq 30); do
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && tip=$id
    done
    [ -n "$tip" ] && break
    sleep 0.1
done
check "standard parts shown on the result" [ -n "$tip" ]
screenshot "$OUT/standard-parts.png"
geometry "$tip"
check "the note has its fifteen lines" [ "$WIN_H" -ge 180 ]
geometry "$WID"

at 290 21 && xdotool key ctrl+a && type_text "12"   # seV
screenshot "$OUT/voltage.png"
check "still highlighted after the voltage change" [ "$(px "$OUT/voltage.png" 150 111)" = "164,255,187" ]

at 120 19                          # Type 2
screenshot "$OUT/type2.png"
check "two-gate picture shown" [ "$(px "$OUT/type2.png" 436 180)" = "78,78,78" ]
check "still highlighted after the type change" [ "$(px "$OUT/type2.png" 150 111)" = "164,255,187" ]

at 100 57 && xdotool key ctrl+a && type_text "."     # a lone separator: division by zero
screenshot "$OUT/typed.png"
check "typing withdrew the highlight" [ "$(px "$OUT/typed.png" 150 111)" = "255,255,255" ]
at 100 140
DLG=$(wait_window "resonaut") || fail "no error dialog"
check "error dialog shown" [ -n "$DLG" ]
xdotool windowfocus --sync "$DLG" key Return
check "dialog gone after Enter" window_gone "resonaut"
check "program still running after OK" kill -0 "$PID"

at 100 140
DLG=$(wait_window "resonaut") || fail "no error dialog the second time"
xdotool windowfocus --sync "$DLG" key Tab space
code=0
wait "$PID" || code=$?
check "exit code 0 after Abort" [ "$code" -eq 0 ]
echo "behaviour test passed"
