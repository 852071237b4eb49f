#!/usr/bin/env bash
# An error during start-up: with no X display wine has no desktop to show
# windows on, so the application window cannot be made. The error goes to the
# plain report on the error stream, as no dialog can be shown before the
# application is initialised, and the program ends with exit code 217.
# Usage: startup_error_test.sh RESONAUT_EXE
set -uo pipefail
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 "$(dirname "$0")/wine_run.sh" "$1" 2>"$err"
code=$?
if [ "$code" -ne 217 ]; then
    echo "FAIL: exit code $code, expected 217" >&2
    cat "$err" >&2
    exit 1
fi
if ! tr -d '\r' <"$err" | grep -qx 'The application window could not be created'; then
    echo "FAIL: the error was not reported on the error stream:" >&2
    cat "$err" >&2
    exit 1
fi
echo "start-up error: reported, exit code 217"
