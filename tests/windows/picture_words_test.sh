#!/usr/bin/env bash
# The pictures' words whole in the real window, read from the pixels at
# densities 96 and 192 in LANG's language: the output arrow's caption in both
# circuit pictures, and the timing popup's last time label ("4.545 ms" for
# F = 0.44 with two gates at 5 V, "49.98 µs" for R = 14.44 and C = 1000 with
# three gates at 12 V), each ending on the drawing's white ground, short of
# its edge. Screenshots in OUTDIR.
# Usage: picture_words_test.sh RESONAUT_EXE PROBE_EXE OUTDIR
source "$(dirname "$0")/lib.sh"
EXE=$1 PROBE=$2 OUT=${3:-.}
begin_test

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

# rest_on_picture: the pointer rests on the picture until the timing opens;
# its "popup=L,T,R,B picture=L,T,R,B" into TIMING.
rest_on_picture() {
    rest_on Image1
    TIMING=$(await timing 40)
    check "the timing opens at $dpi dpi ($TIMING)" [ -n "$TIMING" ]
}

# last_label NAME: the popup's last time label, centred on the axis's last
# mark, whole inside the popup's frame (its column 439 of 440).
last_label() {
    local pl pt pr pb
    IFS=, read -r pl pt pr pb <<<"$(sed 's/popup=\([-0-9,]*\).*/\1/' <<<"$TIMING")"
    screenshot "$OUT/timing-$1-$dpi.png"
    whole "the last time label whole in the timing at $dpi dpi ($1)" "$OUT/timing-$1-$dpi.png" \
        $(( pl + 354 * SCALE )) $(( pt + 218 * SCALE )) $(( pl + 439 * SCALE )) $(( pt + 231 * SCALE )) $(( pl + 439 * SCALE ))
    xdotool mousemove $(ground 100); sleep 0.5
}

for dpi in "${DENSITIES[@]}"; do
    launch_at "$dpi"
    # Both drawings stand at the pictures' corner; the caption's box runs from
    # 2 pixels past the arrow's start to its head, above the outline of the
    # head, up to the pictures' right edge; each drawing's ground ends at its
    # width, on the window's grey beyond.
    box Image1
    read -r px py <<<"$(window_point "$BX" "$BY")"
    right=$(( px + BW * SCALE ))
    read -r wide _ <<<"${DRAWING[Image1]}"
    read -r narrow _ <<<"${DRAWING[Image2]}"
    screenshot "$OUT/type1-$dpi.png"
    whole "the three-gate output's caption whole at $dpi dpi" "$OUT/type1-$dpi.png" \
        $(( px + 182 * SCALE )) $(( py + 51 * SCALE )) "$right" $(( py + 64 * SCALE )) $(( px + wide * SCALE ))
    click_on RadioButton2 15; sleep 0.3
    screenshot "$OUT/type2-$dpi.png"
    whole "the two-gate output's caption whole at $dpi dpi" "$OUT/type2-$dpi.png" \
        $(( px + 152 * SCALE )) $(( py + 48 * SCALE )) "$right" $(( py + 61 * SCALE )) $(( px + narrow * SCALE ))

    click_on edF && xdotool type --delay 40 "0.44"
    rest_on_picture
    last_label "two-gates-0.44"

    click_on edR && xdotool type --delay 40 "14.44"
    click_on edC && xdotool type --delay 40 "1000"
    click_on edF && xdotool key ctrl+a && xdotool type --delay 40 "40"
    click_on seV 36 && xdotool key ctrl+a && xdotool type --delay 40 "12"
    click_on RadioButton1 15; sleep 0.3
    rest_on_picture
    last_label "three-gates-parts"

    close_program
done
echo "picture words test passed"
