#!/usr/bin/env bash
# The program as a screen reader reads it under wine: the reader program asks
# every control for its MSAA object from its own process and checks what a
# blind user would hear, before and after a calculation, a typed digit and a
# change of type. What it read is kept in OUTDIR/msaa.txt. The words are
# those of LANG's language (ru_RU Russian; any other the program carries a
# catalogue of, that catalogue's; any other English).
# Usage: screen_reader_test.sh RESONAUT_EXE READER_EXE OUTDIR PROBE_EXE
source "$(dirname "$0")/lib.sh"
EXE=$1 READER=$2 OUT=${3:-.} PROBE=$4
begin_test
start_program "$EXE"
at_exit 'kill $PID 2>/dev/null'
wait_window "$WINDOW_TITLE" >/dev/null || fail "no window"
code=0
timeout 120 "$WINDOWS_TESTS/wine_run.sh" "$READER" "${LANG:0:2}" 2>/dev/null | tr -d '\r' >"$OUT/msaa.txt" || code=$?
cat "$OUT/msaa.txt"
[ "$code" -eq 0 ] || fail "the screen reader's checks (exit code $code)"
echo "screen reader test passed"
