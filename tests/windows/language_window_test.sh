#!/usr/bin/env bash
# The Windows program in the language of LANG (which wine takes for the
# user's language and region) in a real window at densities 96 and 192: a
# number typed with the region's decimal separator is taken, the result's
# note is in that language, not English, writes its numbers with that
# separator, shows its widest line whole and lies on the screen.
# Screenshots in OUTDIR.
# Usage: language_window_test.sh RESONAUT_EXE PROBE_EXE OUTDIR DECIMAL
source "$(dirname "$0")/lib.sh"
EXE=$1 PROBE=$2 OUT=${3:-.} DECIMAL=$4
export LANGUAGE= LC_ALL= LC_MESSAGES=
begin_test

for dpi in "${DENSITIES[@]}"; do
    launch_at "$dpi"
    calculate_c "0${DECIMAL}5" 100
    check "F = 0${DECIMAL}5 taken at $dpi dpi ($(probe))" [ "$(probe)" = "F=0${DECIMAL}5 R=100 C=10800 V=5" ]
    point_at edC
    tip=$(await tip 30)
    check "a note at $dpi dpi" [ -n "$tip" ]
    check "the note not in English at $dpi dpi" test "${tip#*Standard capacitors}" = "$tip"
    check "the note writes 10${DECIMAL}8 nF's number with the region's separator at $dpi dpi" grep -qF "10${DECIMAL}8" <<<"$tip"
    check_note_fits "$dpi"
    close_program
done
echo "language window test passed ($LANG)"
