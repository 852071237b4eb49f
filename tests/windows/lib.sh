# shellcheck shell=bash
# Helpers for the Windows program's real-window tests under wine: those of
# tests/e2e/lib.sh, wine through the runner that retries what wine itself
# failed, the screen density, the probe program, the program started and
# closed, and the window's description as the probe reads it from the core,
# so that a test finds each control where the program puts it.
# A test sets PROBE to the probe program, then calls describe_window.
# Needs what tests/e2e/lib.sh needs, and wine.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
WINDOWS_TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export WINEDEBUG=-all

# wine PROGRAM [ARGUMENTS...]: one run to its end (tests/windows/wine_run.sh).
wine() { "$WINDOWS_TESTS/wine_run.sh" "$@"; }

# probe [COMMAND]: the probe's answer without carriage returns, and its exit
# code (tests/windows/probe.cpp).
probe() { wine "$PROBE" "$@" 2>/dev/null | tr -d '\r'; }
# shown WHAT, not_shown WHAT: whether the probe finds WHAT (tip, timing,
# clipboard) there.
shown() { probe "$1" >/dev/null; }
not_shown() { ! probe "$1" >/dev/null; }
# await WHAT TRIES: the probe's answer to WHAT as soon as it has one, asked
# up to TRIES times 0.1 s apart; nothing when none came.
await() {
    local answer=""
    for _ in $(seq "$2"); do
        answer=$(probe "$1") && [ -n "$answer" ] && break
        answer=""
        sleep 0.1
    done
    echo "$answer"
}
# field NAME: what the probe reads in one of the fields F, R, C and V.
field() { probe | tr ' ' '\n' | sed -n "s/^$1=//p"; }
# field_is NAME TEXT: whether that field holds TEXT.
field_is() { [ "$(field "$1")" = "$2" ]; }
# fields_are "F=.. R=.. C=.. V=..": whether the fields hold those texts.
fields_are() { [ "$(probe)" = "$1" ]; }

# set_density DPI: wine's screen density (LogPixels) for the programs started
# after it, SCALE the window's pixels to one at 96 dpi; 96 again on exit.
SCALE=1
set_density() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    SCALE=$(($1 / 96))
    if [ -z "${DENSITY_RESET:-}" ]; then
        DENSITY_RESET=1
        at_exit 'set_density 96'
    fi
}

# describe_window: the window's description as the program is built from
# it: WINDOW_TITLE, CLIENT_W and CLIENT_H, POPUP_GAP, RING_GAP (between a
# control and its focus ring), COLOR[ground|field|result|ring|drawing] as "r,g,b", BOX[name] as
# "x y width height" and DRAWING[picture] as "width height", at 96 dpi, and
# TABS, the names of the Tab stops in their order as the window starts.
declare -A BOX COLOR DRAWING
describe_window() {
    local key name rest
    while read -r key rest; do
        case $key in
        title) WINDOW_TITLE=$rest ;;
        client) read -r CLIENT_W CLIENT_H <<<"$rest" ;;
        gap) POPUP_GAP=$rest ;;
        ring) RING_GAP=$rest ;;
        color) read -r name rest <<<"$rest" && COLOR[$name]=$rest ;;
        box) read -r name rest <<<"$rest" && BOX[$name]=$rest ;;
        tabs) read -r -a TABS <<<"$rest" ;;
        drawing) read -r name rest <<<"$rest" && DRAWING[$name]=$rest ;;
        esac
    done < <(probe describe)
    [ -n "${WINDOW_TITLE:-}" ] && [ "${#BOX[@]}" -gt 0 ] || fail "the probe gave no description of the window"
}

# begin_test: the folder OUT made, where it is set, for what the test keeps,
# the virtual X server started and the window's description read.
begin_test() {
    [ -z "${OUT:-}" ] || mkdir -p "$OUT"
    start_x
    describe_window
}

# box NAME: BX BY BW BH, the control's box at 96 dpi.
box() {
    [ -n "${BOX[$1]:-}" ] || fail "no control named $1"
    read -r BX BY BW BH <<<"${BOX[$1]}"
}
# window_point X Y: the screen position of a point of the window at 96 dpi.
window_point() { echo $((WIN_X + $1 * SCALE)) $((WIN_Y + $2 * SCALE)); }
# spot NAME [ACROSS DOWN]: the screen position of the point ACROSS and DOWN
# percent into the control's box (its middle unless given).
spot() {
    box "$1"
    window_point $((BX + BW * ${2:-50} / 100)) $((BY + BH * ${3:-50} / 100))
}
# ring_spot NAME SIDE: the screen position of the focus ring's pixel nearest
# the control at the middle of its top, bottom, left or right side, past
# the ring's gap.
ring_spot() {
    box "$1"
    local out=$((RING_GAP + 1))
    case $2 in
    top) window_point $((BX + BW / 2)) $((BY - out)) ;;
    bottom) window_point $((BX + BW / 2)) $((BY + BH + out - 1)) ;;
    left) window_point $((BX - out)) $((BY + BH / 2)) ;;
    right) window_point $((BX + BW + out - 1)) $((BY + BH / 2)) ;;
    esac
}
# ground X: the screen position of the point at X (96 dpi) across the
# window's bare ground below every control, halfway to the window's bottom.
ground() {
    local name lowest=0
    for name in "${!BOX[@]}"; do
        box "$name"
        [ $((BY + BH)) -le "$lowest" ] || lowest=$((BY + BH))
    done
    window_point "$1" $(((lowest + CLIENT_H) / 2))
}
# click_on NAME [ACROSS DOWN]: a real click on the control, at its spot.
click_on() {
    local at
    at=$(spot "$@")
    click $at
}
# point_at NAME [ACROSS DOWN]: the pointer moved onto the control's spot.
point_at() {
    local at
    at=$(spot "$@")
    xdotool mousemove $at
}
# rest_on NAME [ACROSS DOWN]: the pointer rests on the control, moved onto
# it and a little further, as a hand does.
rest_on() {
    local x y
    read -r x y <<<"$(spot "$@")"
    xdotool mousemove "$x" "$y"
    sleep 0.2
    xdotool mousemove $((x + 2 * SCALE)) $((y + SCALE))
}

# start_program PROGRAM: the program started under wine, PID set; it runs
# once, as the test drives its window.
start_program() {
    "$WINDOWS_TESTS/wine_run.sh" --once "$1" &
    PID=$!
}
# launch PROGRAM [WHERE]: the program started and its window waited for (60
# s, as wine may start slowly on a busy machine), WID set and the window's
# geometry read. WHERE goes into the failure's words.
launch() {
    start_program "$1"
    WID=$(wait_window "$WINDOW_TITLE" 60) || fail "no window${2:+ $2}"
    sleep 1
    geometry "$WID"
}
# The densities the window is tried at.
DENSITIES=(96 192)
# launch_at DPI: the program EXE launched at that density.
launch_at() {
    set_density "$1"
    launch "$EXE" "at $1 dpi"
}
# end_program: the program ended and waited for.
end_program() {
    kill "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
}
# close_program: the program asked to close, as its close box does, or
# ended where it has no window to ask; waited for.
close_program() {
    if probe close >/dev/null; then wait "$PID" 2>/dev/null || true; else end_program; fi
}

# focus_dialog ID: without a window manager the keyboard follows the
# pointer's clicks: a click on the dialog's own ground gives it the keys.
# The window's geometry stays as it was.
focus_dialog() {
    local save_x=${WIN_X:-} save_y=${WIN_Y:-} save_w=${WIN_W:-} save_h=${WIN_H:-}
    geometry "$1"
    click $((WIN_X + 4)) $((WIN_Y + WIN_H / 2))
    WIN_X=$save_x WIN_Y=$save_y WIN_W=$save_w WIN_H=$save_h
}

# read_tip_fit: the shown note's measures from the probe: TIP_FIT its line,
# TIP_CLIENT its client width, TIP_WIDEST its widest line's, and TIP_LEFT,
# TIP_TOP, TIP_RIGHT and TIP_BOTTOM its box on the screen.
read_tip_fit() {
    TIP_FIT=$(probe tipfit)
    TIP_CLIENT=$(sed -n 's/.*client=\([0-9]*\).*/\1/p' <<<"$TIP_FIT")
    TIP_WIDEST=$(sed -n 's/.*widest=\([0-9]*\).*/\1/p' <<<"$TIP_FIT")
    IFS=, read -r TIP_LEFT TIP_TOP TIP_RIGHT TIP_BOTTOM <<<"$(sed -n 's/.*box=\([-0-9,]*\).*/\1/p' <<<"$TIP_FIT")"
}

# calculate_c F R: F and R typed into their fields, then Calculate C clicked.
calculate_c() {
    click_on edF; xdotool type --delay 50 "$1"
    click_on edR; xdotool type --delay 50 "$2"
    click_on Button1; sleep 0.5
}

# check_note_fits DPI: the shown note, shot into $OUT/note-DPI.png: its
# widest line whole inside it (the margins and the tooltip's inset each side,
# and the room wine's drawing of a long line takes beyond its measure) and
# the note on the screen.
check_note_fits() {
    screenshot "$OUT/note-$1.png"
    read_tip_fit
    check "the note's widest line whole at $1 dpi ($TIP_FIT)" \
        test -n "$TIP_WIDEST" -a "$TIP_CLIENT" -ge $(( ${TIP_WIDEST:-0} + 2 * (4 * SCALE + 6) ))
    check "the note on the screen at $1 dpi ($TIP_FIT)" \
        test -n "$TIP_BOTTOM" -a "${TIP_LEFT:-0}" -ge 0 -a "${TIP_RIGHT:-0}" -le "$SCREEN_W" -a "${TIP_BOTTOM:-0}" -le "$SCREEN_H"
}
