#!/usr/bin/env bash
# The Windows releases as a user meets them, under wine: the MSI's version and
# upgrade code, the zip's files; a quiet install puts the program, the
# Start-menu shortcut and the Programs and Features entry in place; the
# installed program starts, maps its window and ends with code 0 on a close
# request; a quiet uninstall takes all three away again.
# Runs inside scripts/test-windows (its wine prefix and X server).
# Usage: package_test.sh MSI ZIP PROBE_EXE
source "$(dirname "$0")/lib.sh"
MSI=$1 ZIP=$2 PROBE=$3
describe_window
VERSION=$(project_version)

property() { msiinfo export "$MSI" Property | tr -d '\r' | awk -F'\t' -v k="$1" '$1 == k {print $2}'; }
check "product version $VERSION" [ "$(property ProductVersion)" = "$VERSION" ]
check "fixed upgrade code" [ "$(property UpgradeCode)" = "{6B1C3E52-8D0A-4F6E-9B7A-2E4D5C1A9F30}" ]
check "zip holds resonaut.exe and README.txt only" [ "$(unzip -Z1 "$ZIP" | sort | tr '\n' ' ')" = "README.txt resonaut.exe " ]
unzip -p "$ZIP" README.txt | grep -qF "$VERSION" || fail "README.txt names the version"

C="$WINEPREFIX/drive_c"
EXE="$C/Program Files/Resonaut/resonaut.exe"
# All users' Start menu where the installer runs with administrator rights;
# wine's msiexec does not, and puts it in the user's own.
LINKS=("$C/ProgramData/Microsoft/Windows/Start Menu/Programs/CD4011 Resonaut.lnk"
    "$C/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/CD4011 Resonaut.lnk")
shortcut() { local l; for l in "${LINKS[@]}"; do [ -f "$l" ] && { echo "$l"; return 0; }; done; return 1; }
UNINSTALL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
entry() { wine reg query "$UNINSTALL" /s 2>/dev/null | tr -d '\r'; }

wine msiexec /i "$(winepath -w "$MSI")" /qn
check "program installed" [ -f "$EXE" ]
check "same program file as built" cmp -s "$EXE" <(unzip -p "$ZIP" resonaut.exe)
check "Start-menu shortcut" eval "shortcut >/dev/null"
echo "   at: $(shortcut)"
check "shortcut leads to the program" grep -qa "resonaut.exe" "$(shortcut)"
check "uninstall entry named" grep -q "DisplayName.*CD4011 Resonaut" <<<"$(entry)"
check "uninstall entry's version" grep -q "DisplayVersion.*$VERSION" <<<"$(entry)"
check "uninstall entry's maker" grep -q "Publisher.*Resonaut" <<<"$(entry)"
check "uninstall entry's website" grep -q "URLInfoAbout.*https://" <<<"$(entry)"
# Programs and Features takes the icon from ARPPRODUCTICON, which the
# installer keeps under windows\Installer (wine writes no DisplayIcon value).
check "entry's icon named" [ "$(property ARPPRODUCTICON)" = "resonaut.ico" ]
check "entry's icon kept by the installer" bash -c "ls '$C/windows/Installer/'*/resonaut.ico >/dev/null 2>&1"

start_program "$EXE"
for _ in $(seq 300); do probe >/dev/null && break; sleep 0.1; done
check "installed program's window is up" grep -q 'V=5' <<<"$(probe)"
check "its window maps with the caption" eval "xdotool search --onlyvisible --name '^$WINDOW_TITLE\$' >/dev/null"
probe close
check_exit 0 "after the close request"

wine msiexec /x "$(winepath -w "$MSI")" /qn
check "program removed" [ ! -e "$EXE" ]
check "shortcut removed" bash -c "! [ -e \"${LINKS[0]}\" ] && ! [ -e \"${LINKS[1]}\" ]"
check "uninstall entry removed" eval "! grep -q 'CD4011 Resonaut' <<<\"\$(entry)\""
echo "Windows package test passed"
