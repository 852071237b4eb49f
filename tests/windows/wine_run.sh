#!/usr/bin/env bash
# Runs a Windows program under wine, as the test emulator and for every run
# of the Windows tests.
# Now and then wine's own Linux process trips glibc's exit-time check in
# dl-fini after the Windows program has finished and printed its results
# ("Inconsistency detected by ld.so"), and once in a while, on a busy
# machine, wine fails before the program has written a word. Such a run says
# nothing about the program, so it is run again, at most three times in all;
# every other outcome, a failing test above all, stands as it is.
# A program whose window a test drives (--once) runs once and as it is: run
# again, it would open a second window under the test's hands.
# Usage: wine_run.sh [--once] PROGRAM [ARGUMENTS...]
set -uo pipefail
if [ "${1:-}" = --once ]; then
    shift
    exec /usr/bin/wine "$@"
fi
out=$(mktemp) err=$(mktemp)
child=
# Stopped (by a timeout, say), the run stops with it.
trap '[ -z "$child" ] || kill "$child" 2>/dev/null; rm -f "$out" "$err"; exit 143' TERM INT
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2 3; do
    /usr/bin/wine "$@" >"$out" 2>"$err" &
    child=$!
    wait "$child"
    rc=$?
    child=
    if ((rc != 0 && attempt < 3)) && grep -q "Inconsistency detected by ld.so" "$err"; then
        echo "wine_run.sh: wine's loader failed at exit (attempt $attempt), running again" >&2
        continue
    fi
    if ((rc != 0 && attempt < 3)) && [ ! -s "$out" ] && [ ! -s "$err" ]; then
        echo "wine_run.sh: wine ended with $rc before the program wrote anything (attempt $attempt), running again" >&2
        continue
    fi
    cat "$out"
    cat "$err" >&2
    exit "$rc"
done
