#!/usr/bin/env bash
# The Windows program under wine in a real (virtual) X server, driven from
# outside with xdotool and read back with a probe program: a calculation and
# its highlight, the repeat on a change of voltage and type, the error dialog
# answered with Escape and then with Abort (exit code 0), a key's step with
# the pointer resting on the voltage's arrows, the types' captions whole, at
# densities 96 and 192 (wine's LogPixels).
# Usage: window_test.sh RESONAUT_EXE PROBE_EXE OUTDIR
source "$(dirname "$0")/lib.sh"
EXE=$1 PROBE=$2 OUT=${3:-.}
begin_test

# on_screen "dialog=l,t,r,b work=l,t,r,b ok=... abort=...": the dialog and
# both its buttons lie inside the work area.
on_screen() {
    local dialog work ok abort l t r b wl wt wr wb
    read -r dialog work ok abort <<<"$1"
    IFS=, read -r wl wt wr wb <<<"${work#work=}"
    for rect in "${dialog#dialog=}" "${ok#ok=}" "${abort#abort=}"; do
        IFS=, read -r l t r b <<<"$rect"
        [ -n "$b" ] && [ "$l" -ge "$wl" ] && [ "$t" -ge "$wt" ] && [ "$r" -le "$wr" ] && [ "$b" -le "$wb" ] || return 1
    done
}

# ink_right FILE L T R B: the column after the rightmost pixel inside the box
# that differs from the window's ground.
ink_right() {
    local trim
    trim=$(convert "$1" -crop "$(( $4 - $2 ))x$(( $5 - $3 ))+$2+$3" +repage -fuzz 10% -format '%@' info:)
    local width=${trim%%x*} x=${trim#*+}
    echo $(( $2 + ${x%%+*} + width ))
}

# A pixel the three-gate drawing covers and the two-gate one leaves to the
# window's ground, right of it and below it: both drawings stand at the
# pictures' corner.
picture_corner() {
    local wide high narrow low
    read -r wide high <<<"${DRAWING[Image1]}"
    read -r narrow low <<<"${DRAWING[Image2]}"
    box Image1
    window_point $(( BX + (narrow + wide) / 2 )) $(( BY + (low + high) / 2 ))
}

# contains TEXT PART: whether TEXT holds PART.
contains() { grep -qF "$2" <<<"$1"; }

# shows NAME COLOR X Y: the screen, kept as NAME at this density, has that
# colour there.
shows() {
    screenshot "$OUT/$1-$dpi.png"
    [ "$(pixel "$OUT/$1-$dpi.png" "$3" "$4")" = "$2" ]
}

run_at_density() {
    local dpi=$1
    launch_at "$dpi"
    local w=$(( CLIENT_W * SCALE )) h=$(( CLIENT_H * SCALE ))
    check "client ${dpi} dpi: $w x $h" [ "$WIN_W" -eq "$w" ] && [ "$WIN_H" -eq "$h" ]

    screenshot "$OUT/first-$dpi.png"
    check "window background at $dpi dpi" [ "$(pixel "$OUT/first-$dpi.png" $(window_point 5 5))" = "${COLOR[ground]}" ]
    check "white field at $dpi dpi" [ "$(pixel "$OUT/first-$dpi.png" $(spot edF 90))" = "${COLOR[field]}" ]
    check "three-gate picture's ground at $dpi dpi" [ "$(pixel "$OUT/first-$dpi.png" $(picture_corner))" = "${COLOR[drawing]}" ]
    # Each type's caption whole: its ink ends inside its radio button, where
    # a caption cut by the button's edge would run up to it.
    local l t r b ink
    while IFS=, read -r l t r b; do
        ink=$(ink_right "$OUT/first-$dpi.png" "$l" "$t" "$r" "$b")
        check "type caption whole at $dpi dpi (ink to $ink, button $l..$r)" [ "$ink" -lt "$r" ]
    done <<<"$(probe radios)"

    # The focus ring: around F where the focus starts, in the ring's colour on
    # all four sides; gone from F and around R after a Tab.
    click_on edF && sleep 0.3
    screenshot "$OUT/ring-F-$dpi.png"
    local side
    for side in top bottom left right; do
        check "ring around F at $dpi dpi ($side)" [ "$(pixel "$OUT/ring-F-$dpi.png" $(ring_spot edF "$side"))" = "${COLOR[ring]}" ]
    done
    xdotool key Tab; sleep 0.3
    screenshot "$OUT/ring-R-$dpi.png"
    check "ring gone from F at $dpi dpi" [ "$(pixel "$OUT/ring-R-$dpi.png" $(ring_spot edF bottom))" = "${COLOR[ground]}" ]
    check "ring around R at $dpi dpi" [ "$(pixel "$OUT/ring-R-$dpi.png" $(ring_spot edR bottom))" = "${COLOR[ring]}" ]

    click_on edF && xdotool type --delay 40 "1x"
    click_on edR && xdotool type --delay 40 "100"
    click_on Button1 && sleep 0.3
    check "5400 at $dpi dpi" fields_are "F=1 R=100 C=5400 V=5"
    check "result light green at $dpi dpi" shows calculated "${COLOR[result]}" $(spot edC 90)

    # Resting on the result shows its note with the closest standard pairs.
    rest_on edC 90
    local tip
    tip=$(await tip 30)
    screenshot "$OUT/note-$dpi.png"
    # Its widest line, measured in the tooltip's font, whole with room to
    # spare: the note's margin each side and the tooltip's own 2-pixel inset.
    read_tip_fit
    check "note's widest line whole at $dpi dpi ($TIP_FIT)" \
        test -n "$TIP_WIDEST" -a "$TIP_CLIENT" -ge $(( ${TIP_WIDEST:-0} + 2 * (4 * SCALE + 2) ))
    check "note names the closest E24 x E12 pair at $dpi dpi" contains "$tip" "E24 × E12: 200 kΩ with 2.7 nF gives 1 kHz (0 %)"
    check "note names the trimmer at $dpi dpi" contains "$tip" "75 kΩ fixed in series with a 50 kΩ trimmer"

    # Shift+Tab from "Calculate C" into the result opens its note; Escape
    # closes it and leaves the focus in the field.
    xdotool mousemove $(ground 100)
    click_on Button1 && xdotool mousemove $(ground 30)
    sleep 0.3
    xdotool key shift+Tab; sleep 0.5
    check "Shift+Tab into the result shows its note at $dpi dpi" grep -q 'Standard capacitors near 5.4 nF' <<<"$(probe tip)"
    screenshot "$OUT/note-by-keyboard-$dpi.png"
    xdotool key Escape; sleep 0.4
    check "Escape hides the note at $dpi dpi" not_shown tip
    check "the focus stays in the result at $dpi dpi ($(probe focus))" grep -q "^focus=edC " <<<"$(probe focus)"
    check "Escape changed nothing at $dpi dpi" [ "$(probe)" = "F=1 R=100 C=5400 V=5" ]

    # Resting on the picture opens the circuit's timing beside it.
    rest_on Image1
    local timing
    timing=$(await timing 40)
    screenshot "$OUT/timing-$dpi.png"
    check "the timing popup opens at $dpi dpi ($timing)" [ -n "$timing" ]
    read -r pl pt pr pb ql qt qr qb <<<"$(sed 's/[a-z]*=//g; s/,/ /g' <<<"$timing")"
    # At 192 dpi this 1280 x 800 screen has no room beside the picture: the
    # popup then lies on the screen as far as it can, over the picture.
    if [ "$SCALE" -eq 1 ]; then
        check "the popup beside the picture, not over it, at $dpi dpi" \
            test "$pr" -le "$ql" -o "$pl" -ge "$qr" -o "$pb" -le "$qt" -o "$pt" -ge "$qb"
    fi
    check "the popup on the screen at $dpi dpi" test "$pl" -ge 0 -a "$pt" -ge 0 -a "$pr" -le "$SCREEN_W" -a "$pb" -le "$SCREEN_H"
    check "the popup's ground white at $dpi dpi" [ "$(pixel "$OUT/timing-$dpi.png" $(( pl + 3 * SCALE )) $(( pb - 3 * SCALE )))" = "${COLOR[drawing]}" ]
    # The pointer crosses the gap between the picture and the popup beside
    # it (right of it or, where the screen has no room there, below it),
    # resting in the gap longer than the leave takes to be seen: the popup
    # stays, and stays with the pointer on it.
    if [ "$SCALE" -eq 1 ]; then
        local gap_x gap_y onto_x onto_y
        if [ "$pl" -ge "$qr" ]; then
            gap_x=$qr gap_y=$(( (pt > qt ? pt : qt) + 5 )) onto_x=$(( pl + 10 )) onto_y=$gap_y
            check "the popup the popups' gap right of the picture ($timing)" [ $(( pl - qr )) -eq "$POPUP_GAP" ]
        else
            gap_x=$(( (pl > ql ? pl : ql) + 5 )) gap_y=$qb onto_x=$gap_x onto_y=$(( pt + 10 ))
            check "the popup the popups' gap below the picture ($timing)" [ $(( pt - qb )) -eq "$POPUP_GAP" ]
        fi
        xdotool mousemove "$gap_x" "$gap_y"; sleep 1
        check "the popup stays with the pointer in its gap at $dpi dpi" shown timing
        xdotool mousemove "$onto_x" "$onto_y"; sleep 0.5
        check "the popup stays with the pointer on it at $dpi dpi" shown timing
    fi
    point_at Label9 29; sleep 0.5
    check "the popup closes as the pointer leaves at $dpi dpi" not_shown timing

    # The result's menu ends with Copy results, which takes the results away.
    # It opens over the note the resting pointer brought, which makes way and
    # stays away while the pointer rests on under the menu. (At 192 dpi this
    # screen has no room beside the field for the note, which then lies over
    # it: the menu is asked for at once there.)
    probe clipboard-clear >/dev/null
    point_at edC 90
    if [ "$SCALE" -eq 1 ]; then
        await tip 30 >/dev/null
    fi
    xdotool click 3; sleep 1
    screenshot "$OUT/menu-$dpi.png"
    check "no note over the result's menu at $dpi dpi" not_shown tip
    xdotool key Up; sleep 0.1; xdotool key Return; sleep 0.5
    local copied
    copied=$(probe clipboard)
    check "Copy results fills the clipboard at $dpi dpi" contains "$copied" "C = 5400 pF"
    check "the copy holds the timing at $dpi dpi" \
        contains "$copied" "runs at 1 kHz: period 1 ms, output high 0.5 ms and low 0.5 ms"
    check "nothing changed by the copy at $dpi dpi" fields_are "F=1 R=100 C=5400 V=5"
    # The pointer leaves the result for the window's left edge, beyond the
    # slack around the note: the note, which it rested long enough to open,
    # goes with it.
    xdotool mousemove $(ground 5); sleep 0.4
    check "the note gone with the pointer at $dpi dpi" not_shown tip

    click_on seV 36 && xdotool key ctrl+a && xdotool type --delay 40 "12"
    sleep 0.3
    check "repeated at 12 V" fields_are "F=1 R=100 C=5778 V=12"
    click_on RadioButton2 15 && sleep 0.3
    check "repeated for two gates" fields_are "F=1 R=100 C=5136 V=12"
    check "two-gate picture shown" shows type2 "${COLOR[ground]}" $(picture_corner)

    click_on edF && xdotool key ctrl+a && xdotool type "."
    click_on Button1
    local dlg
    dlg=$(wait_dialog) || fail "no error dialog"
    sleep 0.5
    screenshot "$OUT/dialog-$dpi.png"
    focus_dialog "$dlg"
    xdotool key Escape
    check "dialog gone after Escape" dialog_gone
    check "alive after Escape" kill -0 "$PID"
    check "nothing changed by the failed step" [ "$(probe)" = "F=. R=100 C=5136 V=12" ]

    # Down with the pointer resting on the voltage's arrows takes one step,
    # whose repeat fails: one dialog, and nothing steps behind it or after it.
    click_on seV 36
    point_at seV 88 25; sleep 0.3
    xdotool key Down
    dlg=$(wait_dialog) || fail "no error dialog for the step at $dpi dpi"
    sleep 0.6
    check "alive under the step's dialog at $dpi dpi" kill -0 "$PID"
    focus_dialog "$dlg"
    xdotool key Escape
    check "the step's dialog gone after Escape at $dpi dpi" dialog_gone
    sleep 0.6
    check "one step and no second dialog at $dpi dpi" [ "$(probe)" = "F=. R=100 C=5136 V=11" -a -z "$(error_dialogs)" ]

    # A text too long for a line: the dialog stays whole on the screen.
    click_on edR && xdotool key ctrl+a && xdotool type --delay 8 "$(printf '7%.0s' $(seq 256))"
    check "256 digits in R at $dpi dpi" [ "$(field R)" = "$(printf '7%.0s' $(seq 256))" ]
    click_on Button1
    dlg=$(wait_dialog) || fail "no error dialog for 256 digits"
    sleep 0.5
    screenshot "$OUT/long-text-dialog-$dpi.png"
    local rect
    rect=$(probe dialog)
    check "dialog for 256 digits on the screen at $dpi dpi ($rect)" on_screen "$rect"
    focus_dialog "$dlg"
    xdotool key Escape
    check "long-text dialog gone after Escape" dialog_gone

    click_on Button1
    dlg=$(wait_dialog) || fail "no second dialog"
    sleep 0.5
    focus_dialog "$dlg"
    xdotool key Tab space
    check_exit 0 "after Abort at $dpi dpi"
}

for dpi in "${DENSITIES[@]}"; do run_at_density "$dpi"; done
echo "Windows window test passed"
