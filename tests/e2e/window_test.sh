#!/usr/bin/env bash
# The real window under X: mapped, centred, 461 x 232 (922 x 464 at density
# 192), its colours on screen, one font file read, and exit code 0 on a real
# close request.
# Usage: window_test.sh RESONAUT WM_DELETE OUTDIR
source "$(dirname "$0")/lib.sh"
PROGRAM=$1 WM_DELETE=$2 OUT=${3:-.}
mkdir -p "$OUT"
start_x

run_at_density() {
    local dpi=$1 scale=$(( $1 / 96 ))
    echo "Xft.dpi: $dpi" | xrdb -merge
    "$PROGRAM" &
    local pid=$!
    local wid
    wid=$(wait_window "CD4011 Resonaut") || fail "no window at density $dpi"
    sleep 0.5
    geometry "$wid"
    local w=$(( 461 * scale )) h=$(( 232 * scale ))
    check "client width $w at $dpi dpi" [ "$WIN_W" -eq "$w" ]
    check "client height $h at $dpi dpi" [ "$WIN_H" -eq "$h" ]
    check "centred at $dpi dpi" near "$WIN_X" $(( (SCREEN_W - w) / 2 )) 1
    check "centred vertically at $dpi dpi" near "$WIN_Y" $(( (SCREEN_H - h) / 2 )) 1

    local shot="$OUT/window-$dpi.png"
    screenshot "$shot"
    px() { pixel "$shot" $(( WIN_X + $1 * scale )) $(( WIN_Y + $2 * scale )); }
    check "window background 4E4E4E" [ "$(px 5 5)" = "78,78,78" ]
    check "white frequency field" [ "$(px 150 57)" = "255,255,255" ]
    check "white capacitance field" [ "$(px 150 111)" = "255,255,255" ]
    check "white ground of the three-gate picture" [ "$(px 448 181)" = "255,255,255" ]
    check "window colour beside the picture" [ "$(px 453 100)" = "78,78,78" ]

    # Every control is in the window's face; a second face (the toolkit's
    # default, say) would be a font file read at every start for nothing.
    local fonts
    fonts=$(grep -oE '/[^ ]+\.(ttf|otf|ttc|pfb|pfa)$' "/proc/$pid/maps" | sort -u)
    check "one font file loaded at $dpi dpi: $fonts" [ "$(grep -c . <<<"$fonts")" -eq 1 ]

    "$WM_DELETE" "$wid"
    local code=0
    wait "$pid" || code=$?
    check "exit code 0 after close at $dpi dpi" [ "$code" -eq 0 ]
}

run_at_density 96
run_at_density 192
echo "window test passed"
