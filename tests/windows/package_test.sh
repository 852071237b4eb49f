#!/usr/bin/env bash
# The Windows releases as a user meets them, under wine: the MSI's version and
# upgrade code, the zip's files; a quiet install puts the program, the
# Start-menu shortcut and the Programs and Features entry in place; the
# installed program starts, maps its window and ends with code 0 on a close
# request; a quiet uninstall takes all three away again.
# Runs inside scripts/test-windows (its wine prefix and X server).
# Usage: package_test.sh MSI ZIP PROBE_EXE
set -euo pipefail
MSI=$1 ZIP=$2 PROBE=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }

property() { msiinfo export "$MSI" Property | tr -d '\r' | awk -F'\t' -v k="$1" '$1 == k {print $2}'; }
check "product version 1.0.0.1" [ "$(property ProductVersion)" = "1.0.0.1" ]
check "fixed upgrade code" [ "$(property UpgradeCode)" = "{6B1C3E52-8D0A-4F6E-9B7A-2E4D5C1A9F30}" ]
check "zip holds resonaut.exe and README.txt only" [ "$(unzip -Z1 "$ZIP" | sort | tr '\n' ' ')" = "README.txt resonaut.exe " ]
unzip -p "$ZIP" README.txt | grep -q "1.0.0.1" || fail "README.txt names the version"

C="$WINEPREFIX/drive_c"
EXE="$C/Program Files/Resonaut/resonaut.exe"
# All users' Start menu where the installer runs with administrator rights;
# wine's msiexec does not, and puts it in the user's own.
LINKS=("$C/ProgramData/Microsoft/Windows/Start Menu/Programs/CD4011 Resonaut.lnk"
    "$C/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/CD4011 Resonaut.lnk")
shortcut() { local l; for l in "${LINKS[@]}"; do [ -f "$l" ] && { echo "$l"; return 0; }; done; return 1; }
UNINSTALL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
entry() { /usr/bin/wine reg query "$UNINSTALL" /s 2>/dev/null | tr -d '\r'; }

/usr/bin/wine msiexec /i "$(winepath -w "$MSI")" /qn
check "program installed" [ -f "$EXE" ]
check "same program file as built" cmp -s "$EXE" <(unzip -p "$ZIP" resonaut.exe)
check "Start-menu shortcut" eval "shortcut >/dev/null"
echo "   at: $(shortcut)"
check "shortcut leads to the program" grep -qa "resonaut.exe" "$(shortcut)"
check "uninstall entry named" grep -q "DisplayName.*CD4011 Resonaut" <<<"$(entry)"
check "uninstall entry's version" grep -q "DisplayVersion.*1.0.0.1" <<<"$(entry)"
check "uninstall entry's maker" grep -q "Publisher.*Resonaut" <<<"$(entry)"
check "uninstall entry's website" grep -q "URLInfoAbout.*https://" <<<"$(entry)"
# Programs and Features takes the icon from ARPPRODUCTICON, which the
# installer keeps under windows\Installer (wine writes no DisplayIcon value).
check "entry's icon named" [ "$(property ARPPRODUCTICON)" = "resonaut.ico" ]
check "entry's icon kept by the installer" bash -c "ls '$C/windows/Installer/'*/resonaut.ico >/dev/null 2>&1"

/usr/bin/wine "$EXE" &
pid=$!
for _ in $(seq 300); do /usr/bin/wine "$PROBE" >/dev/null 2>&1 && break; sleep 0.1; done
check "installed program's window is up" bash -c "/usr/bin/wine '$PROBE' 2>/dev/null | grep -q 'V=5'"
check "its window maps with the caption" bash -c "xdotool search --onlyvisible --name '^CD4011 Resonaut\$' >/dev/null"
/usr/bin/wine "$PROBE" close
code=0
wait "$pid" || code=$?
check "exit code 0 after the close request" [ "$code" -eq 0 ]

/usr/bin/wine msiexec /x "$(winepath -w "$MSI")" /qn
check "program removed" [ ! -e "$EXE" ]
check "shortcut removed" bash -c "! [ -e \"${LINKS[0]}\" ] && ! [ -e \"${LINKS[1]}\" ]"
check "uninstall entry removed" bash -c "! grep -q 'CD4011 Resonaut' <<<\"\$(/usr/bin/wine reg query '$UNINSTALL' /s 2>/dev/null)\""
echo "Windows package test passed"
