#!/usr/bin/env bash
# The pictures' words whole in the real window, read from the pixels at
# densities 96 and 192 in LANG's language: the output arrow's caption in both
# circuit pictures, and the timing popup's last time label ("4.545 ms" for
# F = 0.44 with two gates at 5 V, "49.98 µs" for R = 14.44 and C = 1000 with
# three gates at 12 V), each ending on the drawing's white ground, short of
# its edge. Screenshots in OUTDIR.
# Usage: picture_words_test.sh RESONAUT_EXE PROBE_EXE OUTDIR
source "$(dirname "$0")/../e2e/lib.sh"
EXE=$1 PROBE=$2 OUT=${3:-.}
mkdir -p "$OUT"
export WINEDEBUG=-all
start_x

set_density() {
    /usr/bin/wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
trap 'set_density 96; kill $XVFB_PID 2>/dev/null || true' EXIT
probe() { /usr/bin/wine "$PROBE" "$@" 2>/dev/null | tr -d '\r'; }

# ink FILE L T R B: "left right" of the black ink in the box (right and
# bottom exclusive), in screen columns; nothing when it holds none. The
# window's grey is no ink.
ink() {
    convert "$1" -crop "$(( $4 - $2 ))x$(( $5 - $3 ))+$2+$3" +repage -colorspace Gray -depth 8 txt:- |
        awk -v left="$2" 'NR > 1 {
                split($1, at, ","); hex = substr($3, 2, 2)
                v = index("0123456789ABCDEF", substr(hex, 1, 1)) * 16 + index("0123456789ABCDEF", substr(hex, 2, 1)) - 17
                if (v < 51) { x = at[1] + left; if (n++ == 0 || x < l) l = x; if (x > r) r = x }
            } END { if (n) print l, r }'
}

# whole WHAT FILE L T R B GROUND: some ink in the box, ending at least one
# column before GROUND, the first column past the drawing's ground.
whole() {
    local what=$1 found l r
    found=$(ink "$2" "$3" "$4" "$5" "$6")
    read -r l r <<<"$found"
    check "$what (ink ${l:-none}..${r:-none}, ground ends at $7)" test -n "$found" -a "${r:-0}" -lt $(( $7 - 1 ))
}

# rest X Y: the pointer rests on the picture until the timing opens; its
# "popup=L,T,R,B picture=L,T,R,B" into TIMING.
rest() {
    xdotool mousemove $(( WIN_X + $1 * s )) $(( WIN_Y + $2 * s )); sleep 0.2
    xdotool mousemove $(( WIN_X + $1 * s + 2 )) $(( WIN_Y + $2 * s + 1 ))
    TIMING=""
    for _ in $(seq 40); do
        TIMING=$(probe timing) && [ -n "$TIMING" ] && break
        sleep 0.1
    done
    check "the timing opens at $dpi dpi ($TIMING)" [ -n "$TIMING" ]
}

# last_label NAME: the popup's last time label, centred on the axis's last
# mark, whole inside the popup's frame (its column 439 of 440).
last_label() {
    local pl pt pr pb
    IFS=, read -r pl pt pr pb <<<"$(sed 's/popup=\([-0-9,]*\).*/\1/' <<<"$TIMING")"
    screenshot "$OUT/timing-$1-$dpi.png"
    whole "the last time label whole in the timing at $dpi dpi ($1)" "$OUT/timing-$1-$dpi.png" \
        $(( pl + 354 * s )) $(( pt + 218 * s )) $(( pl + 439 * s )) $(( pt + 231 * s )) $(( pl + 439 * s ))
    xdotool mousemove $(( WIN_X + 100 * s )) $(( WIN_Y + 225 * s )); sleep 0.5
}

for dpi in 96 192; do
    s=$(( dpi / 96 ))
    set_density "$dpi"
    /usr/bin/wine "$EXE" &
    pid=$!
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^CD4011 Resonaut$' | head -n 1) || fail "no window at $dpi dpi"
    sleep 1
    geometry "$wid"
    at() { click $(( WIN_X + $1 * s )) $(( WIN_Y + $2 * s )); }
    # The pictures stand at (221, 47); the caption's box runs from 2 pixels
    # past the arrow's start to its head, above the outline of the head; the
    # three-gate drawing is 229 pixels wide, the two-gate one 205, on the
    # window's grey beyond.
    px=$(( WIN_X + 221 * s )) py=$(( WIN_Y + 47 * s ))
    screenshot "$OUT/type1-$dpi.png"
    whole "the three-gate output's caption whole at $dpi dpi" "$OUT/type1-$dpi.png" \
        $(( px + 182 * s )) $(( py + 51 * s )) $(( px + 234 * s )) $(( py + 64 * s )) $(( px + 229 * s ))
    at 120 19; sleep 0.3
    screenshot "$OUT/type2-$dpi.png"
    whole "the two-gate output's caption whole at $dpi dpi" "$OUT/type2-$dpi.png" \
        $(( px + 152 * s )) $(( py + 48 * s )) $(( px + 234 * s )) $(( py + 61 * s )) $(( px + 205 * s ))

    at 100 57 && xdotool type --delay 40 "0.44"
    rest 330 110
    last_label "two-gates-0.44"

    at 100 84 && xdotool type --delay 40 "14.44"
    at 100 111 && xdotool type --delay 40 "1000"
    at 100 57 && xdotool key ctrl+a && xdotool type --delay 40 "40"
    at 295 21 && xdotool key ctrl+a && xdotool type --delay 40 "12"
    at 60 19; sleep 0.3
    rest 330 110
    last_label "three-gates-parts"

    /usr/bin/wine "$PROBE" close >/dev/null 2>&1 || kill "$pid"
    wait "$pid" 2>/dev/null || true
done
echo "picture words test passed"
