#!/usr/bin/env bash
# The Windows program in Russian (LANG=ru_RU.UTF-8, which wine takes for the
# user's language) in a real window at densities 96 and 192: the result's
# note, whose lines run longer than in English, shows its widest line whole
# and lies on the screen. Screenshots in OUTDIR.
# Usage: russian_window_test.sh RESONAUT_EXE PROBE_EXE OUTDIR
source "$(dirname "$0")/lib.sh"
EXE=$1 PROBE=$2 OUT=${3:-.}
export LANG=ru_RU.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=
begin_test

for dpi in "${DENSITIES[@]}"; do
    launch_at "$dpi"
    calculate_c 1 100
    check "5400 at $dpi dpi" [ "$(probe)" = "F=1 R=100 C=5400 V=5" ]
    point_at edC
    tip=$(await tip 30)
    check "the note in Russian at $dpi dpi" grep -qF "Стандартные конденсаторы около 5,4 нФ (нужно 1 кГц):" <<<"$tip"
    check_note_fits "$dpi"
    close_program
done
echo "Russian window test passed"
