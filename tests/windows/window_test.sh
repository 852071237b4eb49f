#!/usr/bin/env bash
# The Windows program under wine in a real (virtual) X server, driven from
# outside with xdotool and read back with a probe program: a calculation and
# its highlight, the repeat on a change of voltage and type, the error dialog
# answered with Escape and then with Abort (exit code 0), a key's step with
# the pointer resting on the voltage's arrows, the types' captions whole, at
# densities 96 and 192 (wine's LogPixels).
# Usage: window_test.sh RESONAUT_EXE PROBE_EXE OUTDIR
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

# Without a window manager the keyboard follows the pointer's clicks: a
# click on the dialog's own ground gives it the keys.
focus_dialog() {
    local save_x=$WIN_X save_y=$WIN_Y save_w=$WIN_W save_h=$WIN_H
    geometry "$1"
    click $(( WIN_X + 4 )) $(( WIN_Y + WIN_H / 2 ))
    WIN_X=$save_x WIN_Y=$save_y WIN_W=$save_w WIN_H=$save_h
}

# ink_right FILE L T R B: the column after the rightmost pixel inside the box
# that differs from the window's ground.
ink_right() {
    local trim
    trim=$(convert "$1" -crop "$(( $4 - $2 ))x$(( $5 - $3 ))+$2+$3" +repage -fuzz 10% -format '%@' info:)
    local width=${trim%%x*} x=${trim#*+}
    echo $(( $2 + ${x%%+*} + width ))
}

run_at_density() {
    local dpi=$1 s=$(( $1 / 96 ))
    set_density "$dpi"
    /usr/bin/wine "$EXE" &
    local pid=$!
    local wid
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^CD4011 Resonaut$' | head -n 1) || fail "no window at $dpi dpi"
    sleep 1
    geometry "$wid"
    check "client ${dpi} dpi: $(( 461 * s )) x $(( 232 * s ))" [ "$WIN_W" -eq $(( 461 * s )) ] && [ "$WIN_H" -eq $(( 232 * s )) ]
    at() { click $(( WIN_X + $1 * s )) $(( WIN_Y + $2 * s )); }
    px() { pixel "$1" $(( WIN_X + $2 * s )) $(( WIN_Y + $3 * s )); }

    screenshot "$OUT/first-$dpi.png"
    check "window background at $dpi dpi" [ "$(px "$OUT/first-$dpi.png" 5 5)" = "78,78,78" ]
    check "white field at $dpi dpi" [ "$(px "$OUT/first-$dpi.png" 150 57)" = "255,255,255" ]
    check "three-gate picture's ground at $dpi dpi" [ "$(px "$OUT/first-$dpi.png" 436 180)" = "255,255,255" ]
    # Each type's caption whole: its ink ends inside its radio button, where
    # a caption cut by the button's edge would run up to it.
    local l t r b ink
    while IFS=, read -r l t r b; do
        ink=$(ink_right "$OUT/first-$dpi.png" "$l" "$t" "$r" "$b")
        check "type caption whole at $dpi dpi (ink to $ink, button $l..$r)" [ "$ink" -lt "$r" ]
    done <<<"$(probe radios)"

    # The focus ring: around F where the focus starts, in the ring's colour on
    # all four sides; gone from F and around R after a Tab.
    at 100 57 && sleep 0.3
    screenshot "$OUT/ring-F-$dpi.png"
    local ring="255,210,31" side
    for side in "100 46" "100 69" "40 57" "163 57"; do
        check "ring around F at $dpi dpi ($side)" [ "$(px "$OUT/ring-F-$dpi.png" $side)" = "$ring" ]
    done
    xdotool key Tab; sleep 0.3
    screenshot "$OUT/ring-R-$dpi.png"
    check "ring gone from F at $dpi dpi" [ "$(px "$OUT/ring-R-$dpi.png" 100 69)" = "78,78,78" ]
    check "ring around R at $dpi dpi" [ "$(px "$OUT/ring-R-$dpi.png" 100 96)" = "$ring" ]

    at 100 57 && xdotool type --delay 40 "1x"
    at 100 84 && xdotool type --delay 40 "100"
    at 100 140
    sleep 0.3
    check "5400 at $dpi dpi" [ "$(probe)" = "F=1 R=100 C=5400 V=5" ]
    screenshot "$OUT/calculated-$dpi.png"
    check "result light green at $dpi dpi" [ "$(px "$OUT/calculated-$dpi.png" 150 111)" = "164,255,187" ]

    # Resting on the result shows its note with the closest standard pairs.
    xdotool mousemove $(( WIN_X + 150 * s )) $(( WIN_Y + 111 * s )); sleep 0.2
    xdotool mousemove $(( WIN_X + 152 * s )) $(( WIN_Y + 112 * s ))
    local tip=""
    for _ in $(seq 30); do
        tip=$(/usr/bin/wine "$PROBE" tip 2>/dev/null | tr -d '\r') && [ -n "$tip" ] && break
        sleep 0.1
    done
    screenshot "$OUT/note-$dpi.png"
    # Its widest line, measured in the tooltip's font, whole with room to
    # spare: the note's margin each side and the tooltip's own 2-pixel inset.
    local fit client widest
    fit=$(probe tipfit)
    client=$(sed -n 's/.*client=\([0-9]*\).*/\1/p' <<<"$fit")
    widest=$(sed -n 's/.*widest=\([0-9]*\).*/\1/p' <<<"$fit")
    check "note's widest line whole at $dpi dpi ($fit)" \
        test -n "$widest" -a "$client" -ge $(( ${widest:-0} + 2 * (4 * s + 2) ))
    check "note names the closest E24 x E12 pair at $dpi dpi" \
        grep -qF "E24 × E12: 200 kΩ with 2.7 nF gives 1 kHz (0 %)" <<<"$tip"
    check "note names the trimmer at $dpi dpi" \
        grep -qF "75 kΩ fixed in series with a 50 kΩ trimmer" <<<"$tip"

    # Shift+Tab from "Calculate C" into the result opens its note; Escape
    # closes it and leaves the focus in the field.
    xdotool mousemove $(( WIN_X + 100 * s )) $(( WIN_Y + 225 * s ))
    at 100 140 && xdotool mousemove $(( WIN_X + 30 * s )) $(( WIN_Y + 225 * s ))
    sleep 0.3
    xdotool key shift+Tab; sleep 0.5
    check "Shift+Tab into the result shows its note at $dpi dpi" sh -c "/usr/bin/wine '$PROBE' tip 2>/dev/null | grep -q 'Standard capacitors near 5.4 nF'"
    screenshot "$OUT/note-by-keyboard-$dpi.png"
    xdotool key Escape; sleep 0.4
    check "Escape hides the note at $dpi dpi" sh -c "! /usr/bin/wine '$PROBE' tip >/dev/null 2>&1"
    check "the focus stays in the result at $dpi dpi ($(probe focus))" grep -q "^focus=105 " <<<"$(probe focus)"
    check "Escape changed nothing at $dpi dpi" [ "$(probe)" = "F=1 R=100 C=5400 V=5" ]

    # Resting on the picture opens the circuit's timing beside it.
    xdotool mousemove $(( WIN_X + 330 * s )) $(( WIN_Y + 110 * s )); sleep 0.2
    xdotool mousemove $(( WIN_X + 332 * s )) $(( WIN_Y + 111 * s ))
    local timing=""
    for _ in $(seq 40); do
        timing=$(probe timing) && [ -n "$timing" ] && break
        sleep 0.1
    done
    screenshot "$OUT/timing-$dpi.png"
    check "the timing popup opens at $dpi dpi ($timing)" [ -n "$timing" ]
    read -r pl pt pr pb ql qt qr qb <<<"$(sed 's/[a-z]*=//g; s/,/ /g' <<<"$timing")"
    # At 192 dpi this 1280 x 800 screen has no room beside the picture: the
    # popup then lies on the screen as far as it can, over the picture.
    if [ "$s" -eq 1 ]; then
        check "the popup beside the picture, not over it, at $dpi dpi" \
            test "$pr" -le "$ql" -o "$pl" -ge "$qr" -o "$pb" -le "$qt" -o "$pt" -ge "$qb"
    fi
    check "the popup on the screen at $dpi dpi" test "$pl" -ge 0 -a "$pt" -ge 0 -a "$pr" -le 1280 -a "$pb" -le 800
    check "the popup's ground white at $dpi dpi" [ "$(pixel "$OUT/timing-$dpi.png" $(( pl + 3 * s )) $(( pb - 3 * s )))" = "255,255,255" ]
    # The pointer crosses the gap between the picture and the popup beside
    # it (right of it or, where the screen has no room there, below it),
    # resting in the gap longer than the leave takes to be seen: the popup
    # stays, and stays with the pointer on it.
    if [ "$s" -eq 1 ]; then
        local gap_x gap_y onto_x onto_y
        if [ "$pl" -ge "$qr" ]; then
            gap_x=$qr gap_y=$(( (pt > qt ? pt : qt) + 5 )) onto_x=$(( pl + 10 )) onto_y=$gap_y
            check "the popup the popups' gap right of the picture ($timing)" [ $(( pl - qr )) -eq 2 ]
        else
            gap_x=$(( (pl > ql ? pl : ql) + 5 )) gap_y=$qb onto_x=$gap_x onto_y=$(( pt + 10 ))
            check "the popup the popups' gap below the picture ($timing)" [ $(( pt - qb )) -eq 2 ]
        fi
        xdotool mousemove "$gap_x" "$gap_y"; sleep 1
        check "the popup stays with the pointer in its gap at $dpi dpi" sh -c "/usr/bin/wine '$PROBE' timing >/dev/null 2>&1"
        xdotool mousemove "$onto_x" "$onto_y"; sleep 0.5
        check "the popup stays with the pointer on it at $dpi dpi" sh -c "/usr/bin/wine '$PROBE' timing >/dev/null 2>&1"
    fi
    xdotool mousemove $(( WIN_X + 100 * s )) $(( WIN_Y + 200 * s )); sleep 0.5
    check "the popup closes as the pointer leaves at $dpi dpi" sh -c "! /usr/bin/wine '$PROBE' timing >/dev/null 2>&1"

    # The result's menu ends with Copy results, which takes the results away.
    # It opens over the note the resting pointer brought, which makes way and
    # stays away while the pointer rests on under the menu. (At 192 dpi this
    # screen has no room beside the field for the note, which then lies over
    # it: the menu is asked for at once there.)
    probe clipboard-clear >/dev/null
    xdotool mousemove $(( WIN_X + 150 * s )) $(( WIN_Y + 111 * s ))
    if [ "$s" -eq 1 ]; then
        for _ in $(seq 30); do probe tip >/dev/null && break; sleep 0.1; done
    fi
    xdotool click 3; sleep 1
    screenshot "$OUT/menu-$dpi.png"
    check "no note over the result's menu at $dpi dpi" sh -c "! /usr/bin/wine '$PROBE' tip >/dev/null 2>&1"
    xdotool key Up; sleep 0.1; xdotool key Return; sleep 0.5
    local copied
    copied=$(probe clipboard)
    check "Copy results fills the clipboard at $dpi dpi" \
        grep -qF "C = 5400 pF" <<<"$copied"
    check "the copy holds the timing at $dpi dpi" \
        grep -qF "runs at 1 kHz: period 1 ms, output high 0.5 ms and low 0.5 ms" <<<"$copied"
    check "nothing changed by the copy at $dpi dpi" [ "$(probe)" = "F=1 R=100 C=5400 V=5" ]
    # The pointer leaves the result for the window's left edge, beyond the
    # slack around the note: the note, which it rested long enough to open,
    # goes with it.
    xdotool mousemove $(( WIN_X + 5 * s )) $(( WIN_Y + 225 * s )); sleep 0.4
    check "the note gone with the pointer at $dpi dpi" sh -c "! /usr/bin/wine '$PROBE' tip >/dev/null 2>&1"

    at 295 21 && xdotool key ctrl+a && xdotool type --delay 40 "12"
    sleep 0.3
    check "repeated at 12 V" [ "$(probe)" = "F=1 R=100 C=5778 V=12" ]
    at 120 19
    sleep 0.3
    check "repeated for two gates" [ "$(probe)" = "F=1 R=100 C=5136 V=12" ]
    screenshot "$OUT/type2-$dpi.png"
    check "two-gate picture shown" [ "$(px "$OUT/type2-$dpi.png" 436 180)" = "78,78,78" ]

    at 100 57 && xdotool key ctrl+a && xdotool type "."
    at 100 140
    local dlg
    dlg=$(wait_dialog) || fail "no error dialog"
    sleep 0.5
    screenshot "$OUT/dialog-$dpi.png"
    focus_dialog "$dlg"
    xdotool key Escape
    check "dialog gone after Escape" dialog_gone
    check "alive after Escape" kill -0 "$pid"
    check "nothing changed by the failed step" [ "$(probe)" = "F=. R=100 C=5136 V=12" ]

    # Down with the pointer resting on the voltage's arrows takes one step,
    # whose repeat fails: one dialog, and nothing steps behind it or after it.
    at 295 21
    xdotool mousemove $(( WIN_X + 322 * s )) $(( WIN_Y + 14 * s )); sleep 0.3
    xdotool key Down
    dlg=$(wait_dialog) || fail "no error dialog for the step at $dpi dpi"
    sleep 0.6
    check "alive under the step's dialog at $dpi dpi" kill -0 "$pid"
    focus_dialog "$dlg"
    xdotool key Escape
    check "the step's dialog gone after Escape at $dpi dpi" dialog_gone
    sleep 0.6
    check "one step and no second dialog at $dpi dpi" [ "$(probe)" = "F=. R=100 C=5136 V=11" -a -z "$(error_dialogs)" ]

    # A text too long for a line: the dialog stays whole on the screen.
    at 100 84 && xdotool key ctrl+a && xdotool type --delay 8 "$(printf '7%.0s' $(seq 256))"
    check "256 digits in R at $dpi dpi" [ "$(probe | tr ' ' '\n' | sed -n 's/^R=//p')" = "$(printf '7%.0s' $(seq 256))" ]
    at 100 140
    dlg=$(wait_dialog) || fail "no error dialog for 256 digits"
    sleep 0.5
    screenshot "$OUT/long-text-dialog-$dpi.png"
    local rect
    rect=$(probe dialog)
    check "dialog for 256 digits on the screen at $dpi dpi ($rect)" on_screen "$rect"
    focus_dialog "$dlg"
    xdotool key Escape
    check "long-text dialog gone after Escape" dialog_gone

    at 100 140
    dlg=$(wait_dialog) || fail "no second dialog"
    sleep 0.5
    focus_dialog "$dlg"
    xdotool key Tab space
    local code=0
    wait "$pid" || code=$?
    check "exit code 0 after Abort at $dpi dpi" [ "$code" -eq 0 ]
}

run_at_density 96
run_at_density 192
echo "Windows window test passed"
