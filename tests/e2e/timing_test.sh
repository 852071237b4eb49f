#!/usr/bin/env bash
# The circuit's timing in the real window: the pointer resting on the circuit
# picture opens the popup beside it, drawn on its own white ground, and the
# pointer leaving closes it; "Copy results" in the result's menu fills the
# clipboard. At 1x and 2x, and under Adwaita-Dark; screenshots in SHOTS.
# Usage: timing_test.sh RESONAUT SHOTS_DIR
source "$(dirname "$0")/lib.sh"
PROGRAM=$1 SHOTS=$2
mkdir -p "$SHOTS"
SCREEN_W=2560 SCREEN_H=1600  # a screen that 2x suits
start_x

popup() { xdotool search --onlyvisible --name '^Circuit timing$' 2>/dev/null | head -n 1; }

run() {
    local name=$1 scale=$2; shift 2
    echo "== $name"
    QT_SCALE_FACTOR=$scale "$PROGRAM" "$@" &
    local pid=$! wid
    wid=$(wait_window "CD4011 Resonaut") || fail "no window ($name)"
    geometry "$wid"
    local s=$scale
    at() { click $(( WIN_X + $1 * s )) $(( WIN_Y + $2 * s )); }
    at 100 57 && xdotool type --delay 30 "1"
    at 100 84 && xdotool type --delay 30 "100"
    at 100 140  # Calculate C: 5400 pF

    xdotool mousemove $(( WIN_X + 330 * s )) $(( WIN_Y + 110 * s )); sleep 0.2
    xdotool mousemove $(( WIN_X + 332 * s )) $(( WIN_Y + 111 * s ))
    local pop=""
    for _ in $(seq 40); do pop=$(popup) && [ -n "$pop" ] && break; sleep 0.1; done
    check "the popup opens on the picture ($name)" [ -n "$pop" ]
    sleep 0.3
    screenshot "$SHOTS/$name.png"
    local wx=$WIN_X wy=$WIN_Y
    geometry "$pop"
    check "the popup lies beside the picture, not over it ($name)" \
        test "$WIN_Y" -ge $(( wy + 183 * s )) -o "$WIN_X" -ge $(( wx + 455 * s ))
    check "the popup's ground is white ($name)" \
        [ "$(pixel "$SHOTS/$name.png" $(( WIN_X + 20 * s )) $(( WIN_Y + WIN_H - 6 * s )))" = "255,255,255" ]
    # The curves and the words are drawn: the popup is not a blank box.
    local ink
    ink=$(convert "$SHOTS/$name.png" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage -colorspace Gray \
        -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)
    check "the popup draws its figures ($ink dark pixels, $name)" [ "$ink" -gt $(( 2500 * s * s )) ]
    check "the popup fits the screen ($name)" [ $(( WIN_X + WIN_W )) -le "$SCREEN_W" ] && [ $(( WIN_Y + WIN_H )) -le "$SCREEN_H" ]
    xdotool mousemove $(( wx + 100 * s )) $(( wy + 215 * s )); sleep 0.5
    check "the popup closes as the pointer leaves ($name)" [ -z "$(popup)" ]

    # The result's note under the resting pointer stays as the pointer moves
    # down onto it, and goes when the pointer leaves both.
    local y
    xdotool mousemove $(( wx + 100 * s )) $(( wy + 111 * s )); sleep 0.2
    xdotool mousemove $(( wx + 102 * s )) $(( wy + 112 * s ))
    note() { xdotool search --onlyvisible --name '^NotePopup$' 2>/dev/null | head -n 1; }
    local shown=""
    for _ in $(seq 40); do shown=$(note) && [ -n "$shown" ] && break; sleep 0.1; done
    check "the note opens under the pointer ($name)" [ -n "$shown" ]
    for y in 116 120 124 128 132 140 150; do xdotool mousemove $(( wx + 110 * s )) $(( wy + y * s )); sleep 0.03; done
    sleep 0.6
    check "the note stays with the pointer on it ($name)" [ -n "$(note)" ]
    xdotool mousemove $(( wx + 440 * s )) $(( wy + 20 * s )); sleep 0.6
    check "the note goes when the pointer leaves it ($name)" [ -z "$(note)" ]

    # The result's menu: its last entry copies the results.
    xdotool mousemove $(( wx + 100 * s )) $(( wy + 111 * s )) click 3; sleep 0.5
    xdotool key Up Return; sleep 0.3
    local copied
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    check "Copy results fills the clipboard ($name)" grep -qF "C = 5400 pF" <<<"$copied"
    check "the copy holds the timing ($name)" grep -qF "period 1 ms, output high 0.5 ms and low 0.5 ms" <<<"$copied"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}
run fusion-1x 1 -style Fusion
run fusion-2x 2 -style Fusion
run adwaita-dark 1 -style Adwaita-Dark
echo "ok: the timing popup and Copy results in the real window; screenshots in $SHOTS"
