#!/usr/bin/env bash
# The keyboard alone, in the real window: Tab past the window's seven stops
# reaches the link, which wears the focus ring and opens the website on
# Return and on Space, then the circuit shown, which wears the ring and opens
# its timing until Escape or the focus leaves; a refused key's word stays while a fast typist goes
# on ("4k7" at 80 ms a key) and Escape closes it; the clipboard keys the
# words promise (Ctrl+Insert, Shift+Insert, Shift+Delete) do what they say;
# a voltage typed beyond its limits says which one is used.
# The website goes to a stand-in for the desktop's opener, which notes it.
# Usage: keyboard_test.sh RESONAUT WEBSITE OUTDIR
source "$(dirname "$0")/lib.sh"
PROGRAM=$1 WEBSITE=$2 OUT=${3:-.}
mkdir -p "$OUT"
start_x
OPENER=$(mktemp -d)
trap 'kill $XVFB_PID 2>/dev/null || true; kill $PID 2>/dev/null || true; rm -rf "$OPENER"' EXIT
cat >"$OPENER/xdg-open" <<SH
#!/bin/sh
echo "\$*" >>"$OPENER/opened"
SH
chmod +x "$OPENER/xdg-open"

PATH="$OPENER:$PATH" "$PROGRAM" &
PID=$!
WID=$(wait_window "CD4011 Resonaut") || fail "no window"
sleep 0.5
geometry "$WID"
at() { click $(( WIN_X + $1 )) $(( WIN_Y + $2 )); }
px() { pixel "$1" $(( WIN_X + $2 )) $(( WIN_Y + $3 )); }
opened() { [ -e "$OPENER/opened" ] && wc -l <"$OPENER/opened" || echo 0; }
wait_opened() { for _ in $(seq 50); do [ "$(opened)" -ge "$1" ] && return 0; sleep 0.1; done; return 1; }
# The visible override-redirect windows: the popups and words.
popups() {
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$id"
    done
    return 0
}

# The link, after the seven stops.
at 100 57
for _ in $(seq 7); do xdotool key Tab; sleep 0.1; done
sleep 0.3
screenshot "$OUT/link-focused.png"
check "the link wears the focus ring" [ "$(px "$OUT/link-focused.png" 6 200)" = "255,210,31" ]
xdotool key Return
check "Return on the link opens the website" wait_opened 1
check "the website opened is the build's" grep -qx "$WEBSITE" "$OPENER/opened"
xdotool key space
check "Space on the link opens it again" wait_opened 2
xdotool key shift+Tab; sleep 0.2
xdotool key Return; sleep 0.3
check "Shift+Tab leaves the link for Calculate R" [ "$(opened)" -eq 2 ]
xdotool key Tab; sleep 0.2
xdotool key Tab; sleep 0.3
screenshot "$OUT/after-link.png"
check "Tab after the link leaves it" [ "$(px "$OUT/after-link.png" 6 200)" != "255,210,31" ]
check "Tab after the link reaches the picture, ringed" [ "$(px "$OUT/after-link.png" 220 100)" = "255,210,31" ]
check "the picture opens no timing while the fields are empty" [ -z "$(popups)" ]
xdotool key Tab; sleep 0.3
screenshot "$OUT/wrapped.png"
check "Tab after the picture comes round to F" [ "$(px "$OUT/wrapped.png" 39 57)" = "255,210,31" ]

# The circuit shown, last of the Tab stops, opens its timing while it has
# the focus, of either type: Escape closes it and leaves the focus there,
# Tab moves on and takes it away, Shift+Tab comes back to it.
timing() { xdotool search --onlyvisible --name '^Circuit timing$' 2>/dev/null | head -n 1; }
at 100 57 && xdotool type --delay 30 "1"
at 100 84 && xdotool type --delay 30 "100"
at 100 140; sleep 0.3
for type in 1 2; do
    at 100 57
    for _ in $(seq 8); do xdotool key Tab; sleep 0.1; done
    sleep 0.4
    screenshot "$OUT/picture-focused-$type.png"
    check "Tab reaches type $type's picture, ringed" [ "$(px "$OUT/picture-focused-$type.png" 220 100)" = "255,210,31" ]
    check "the focused picture opens its timing (type $type)" [ -n "$(timing)" ]
    xdotool key Escape; sleep 0.3
    check "Escape closes the timing (type $type)" [ -z "$(timing)" ]
    screenshot "$OUT/picture-escaped-$type.png"
    check "the focus stays on the picture after Escape (type $type)" \
        [ "$(px "$OUT/picture-escaped-$type.png" 220 100)" = "255,210,31" ]
    xdotool key shift+Tab; sleep 0.3
    screenshot "$OUT/back-to-link-$type.png"
    check "Shift+Tab leaves the picture for the link (type $type)" [ "$(px "$OUT/back-to-link-$type.png" 6 200)" = "255,210,31" ]
    xdotool key Tab; sleep 0.4
    check "Tab brings the timing back (type $type)" [ -n "$(timing)" ]
    xdotool key Tab; sleep 0.3
    check "the focus leaving the picture closes the timing (type $type)" [ -z "$(timing)" ]
    screenshot "$OUT/picture-left-$type.png"
    check "Tab after the picture comes round to F (type $type)" [ "$(px "$OUT/picture-left-$type.png" 39 57)" = "255,210,31" ]
    at 140 19; sleep 0.3  # type 2 for the second round
done

# A fast "4k7": the word on "k" stays while the typing goes on.
at 100 84 && xdotool key ctrl+a BackSpace
xdotool type --delay 80 "4k7"
sleep 0.3
check "the word stays after 4k7 typed fast" [ -n "$(popups)" ]
screenshot "$OUT/word-after-4k7.png"
xdotool key Escape; sleep 0.3
check "Escape closes the word" [ -z "$(popups)" ]

# The clipboard keys the words name, and what they do.
at 100 84 && xdotool key ctrl+a ctrl+Insert; sleep 0.3
check "Ctrl+Insert copies R's 47" [ "$(xclip -o -selection clipboard)" = "47" ]
at 100 57 && xdotool key ctrl+a BackSpace shift+Insert; sleep 0.3
printf x | xclip -selection clipboard
xdotool key ctrl+a shift+Delete; sleep 0.3
check "Shift+Insert pasted 47 into F, and Shift+Delete cut it" [ "$(xclip -o -selection clipboard)" = "47" ]
at 100 84; sleep 0.3
screenshot "$OUT/cut.png"
check "F is empty after the cut" [ "$(convert "$OUT/cut.png" -crop 110x15+$(( WIN_X + 45 ))+$(( WIN_Y + 50 )) \
    -format '%[fx:minima]' info:)" = "1" ]
for key in c v x; do
    at 100 57 && xdotool key ctrl+$key; sleep 0.3
    check "Ctrl+${key^^} in a field brings a word" [ -n "$(popups)" ]
    xdotool key Escape; sleep 0.2
done
at 100 84; sleep 0.3
screenshot "$OUT/refused.png"
check "Ctrl+V pasted nothing into F" [ "$(convert "$OUT/refused.png" -crop 110x15+$(( WIN_X + 45 ))+$(( WIN_Y + 50 )) \
    -format '%[fx:minima]' info:)" = "1" ]
# A voltage typed beyond its limits says which limit is used, once no digit
# typed next can bring it back; the focus leaving rewrites it and the word goes.
at 295 21 && xdotool key ctrl+a && xdotool type --delay 80 "1"; sleep 0.3
check "the 1 on the way to 12 says nothing" [ -z "$(popups)" ]
xdotool type --delay 80 "9"; sleep 0.3
check "19 says that 15 is used" [ -n "$(popups)" ]
screenshot "$OUT/voltage-word.png"
xdotool key Tab; sleep 0.3
check "the word goes with the focus" [ -z "$(popups)" ]
echo "keyboard test passed"
