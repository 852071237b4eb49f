#!/usr/bin/env bash
# The Windows program in Russian (LANG=ru_RU.UTF-8, which wine takes for the
# user's language) in a real window at densities 96 and 192: the result's
# note, whose lines run longer than in English, shows its widest line whole
# and lies on the screen. Screenshots in OUTDIR.
# Usage: russian_window_test.sh RESONAUT_EXE PROBE_EXE OUTDIR
source "$(dirname "$0")/../e2e/lib.sh"
EXE=$1 PROBE=$2 OUT=${3:-.}
mkdir -p "$OUT"
export WINEDEBUG=-all LANG=ru_RU.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=
start_x

set_density() {
    /usr/bin/wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
trap 'set_density 96; kill $XVFB_PID 2>/dev/null || true' EXIT
probe() { /usr/bin/wine "$PROBE" "$@" 2>/dev/null | tr -d '\r'; }

for dpi in 96 192; do
    s=$(( dpi / 96 ))
    set_density "$dpi"
    /usr/bin/wine "$EXE" &
    pid=$!
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^CD4011 Resonaut$' | head -n 1) || fail "no window at $dpi dpi"
    sleep 1
    geometry "$wid"
    at() { click $(( WIN_X + $1 * s )) $(( WIN_Y + $2 * s )); }
    at 100 57; xdotool type --delay 50 1
    at 100 84; xdotool type --delay 50 100
    at 100 140; sleep 0.5
    check "5400 at $dpi dpi" [ "$(probe)" = "F=1 R=100 C=5400 V=5" ]
    xdotool mousemove $(( WIN_X + 100 * s )) $(( WIN_Y + 111 * s ))
    tip=""
    for _ in $(seq 30); do
        tip=$(probe tip) && [ -n "$tip" ] && break
        sleep 0.1
    done
    check "the note in Russian at $dpi dpi" grep -qF "Стандартные конденсаторы около 5,4 нФ (нужно 1 кГц):" <<<"$tip"
    screenshot "$OUT/note-$dpi.png"
    fit=$(probe tipfit)
    client=$(sed -n 's/.*client=\([0-9]*\).*/\1/p' <<<"$fit")
    widest=$(sed -n 's/.*widest=\([0-9]*\).*/\1/p' <<<"$fit")
    IFS=, read -r left top right bottom <<<"$(sed -n 's/.*box=\([-0-9,]*\).*/\1/p' <<<"$fit")"
    # The margins and the tooltip's inset each side, and the room wine's
    # drawing of a long line takes beyond its measure.
    check "the note's widest line whole at $dpi dpi ($fit)" \
        test -n "$widest" -a "$client" -ge $(( ${widest:-0} + 2 * (4 * s + 6) ))
    check "the note on the screen at $dpi dpi ($fit)" \
        test -n "$bottom" -a "${left:-0}" -ge 0 -a "${right:-0}" -le "$SCREEN_W" -a "${bottom:-0}" -le "$SCREEN_H"
    /usr/bin/wine "$PROBE" close >/dev/null 2>&1 || kill "$pid"
    wait "$pid" 2>/dev/null || true
done
echo "Russian window test passed"
