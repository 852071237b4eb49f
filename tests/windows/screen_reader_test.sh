#!/usr/bin/env bash
# The program as a screen reader reads it under wine: the reader program asks
# every control for its MSAA object from its own process and checks what a
# blind user would hear, before and after a calculation, a typed digit and a
# change of type. What it read is kept in OUTDIR/msaa.txt. The words are
# those of LANG's language (ru_RU Russian, any other English).
# Usage: screen_reader_test.sh RESONAUT_EXE READER_EXE OUTDIR
source "$(dirname "$0")/../e2e/lib.sh"
EXE=$1 READER=$2 OUT=${3:-.}
mkdir -p "$OUT"
export WINEDEBUG=-all
start_x
/usr/bin/wine "$EXE" &
PID=$!
trap 'kill $PID 2>/dev/null || true; kill $XVFB_PID 2>/dev/null || true' EXIT
wait_window "CD4011 Resonaut" >/dev/null || fail "no window"
code=0
timeout 120 /usr/bin/wine "$READER" "${LANG:0:2}" 2>/dev/null | tr -d '\r' >"$OUT/msaa.txt" || code=$?
cat "$OUT/msaa.txt"
[ "$code" -eq 0 ] || fail "the screen reader's checks (exit code $code)"
echo "screen reader test passed"
