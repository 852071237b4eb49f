#!/usr/bin/env bash
# The window under a high-contrast scheme: the scheme written into the
# prefix's HKCU\Control Panel\Colors by the test program, then a new wine
# session (the server ended, as a log-off) that reads it as a user's scheme
# is read at log-on; the prefix's own colours put back afterwards, in a
# session of their own again.
# Usage: high_contrast_test.sh EMULATOR HIGH_CONTRAST_TEST_EXE
set -euo pipefail
saved=$(mktemp -d)
key='HKCU\Control Panel\Colors'
new_session() {
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    wineserver -p </dev/null >/dev/null 2>&1 || true
}
"$1" reg export "$key" "$saved/colors.reg" >/dev/null 2>&1 || true
restore() {
    "$1" reg delete "$key" /f >/dev/null 2>&1 || true
    [ -s "$saved/colors.reg" ] && "$1" reg import "$saved/colors.reg" >/dev/null 2>&1 || true
    rm -rf "$saved"
    new_session
}
trap 'restore "$1"' EXIT
"$1" "$2" --write-scheme
new_session
"$1" "$2"
