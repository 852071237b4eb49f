#!/usr/bin/env bash
# A user override of the group separator longer than three units does not fit
# the four-unit query buffer: the query fails and the default "," holds.
# Wine resets the user's overrides when the locale changes, so the override is
# written and read under one locale.
# Usage: thousands_override_test.sh EMULATOR REGIONAL_SETTINGS_TEST_EXE
set -euo pipefail
export LC_ALL=de_DE.UTF-8
key='HKCU\Control Panel\International'
"$1" reg add "$key" /v sThousand /d abcd /f >/dev/null 2>&1
trap '"$1" reg delete "$key" /v sThousand /f >/dev/null 2>&1 || true' EXIT
"$1" "$2" 0x2c 0x2c
