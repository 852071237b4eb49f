#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, checks its file
# list, installs it with apt, runs the installed program once in a real
# window (mapped, closed with exit code 0) and once in Russian over AT-SPI,
# and removes it again.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "$1" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

(cd "$BUILD" && rm -f resonaut_*.deb && cpack -G DEB >/dev/null)
DEB=$(ls "$BUILD"/resonaut_*_amd64.deb)
echo "package: $(basename "$DEB")"
[ "$(basename "$DEB")" = "resonaut_1.0.0.1_amd64.deb" ] || { echo "FAIL: package name"; exit 1; }

expected="./usr/bin/resonaut
./usr/share/applications/io.resonaut.Resonaut.desktop
./usr/share/doc/resonaut/changelog.gz
./usr/share/doc/resonaut/copyright
./usr/share/icons/hicolor/128x128/apps/io.resonaut.Resonaut.png
./usr/share/icons/hicolor/16x16/apps/io.resonaut.Resonaut.png
./usr/share/icons/hicolor/256x256/apps/io.resonaut.Resonaut.png
./usr/share/icons/hicolor/32x32/apps/io.resonaut.Resonaut.png
./usr/share/icons/hicolor/48x48/apps/io.resonaut.Resonaut.png
./usr/share/icons/hicolor/64x64/apps/io.resonaut.Resonaut.png
./usr/share/icons/hicolor/scalable/apps/io.resonaut.Resonaut.svg
./usr/share/man/man1/resonaut.1.gz
./usr/share/man/ru/man1/resonaut.1.gz
./usr/share/metainfo/io.resonaut.Resonaut.metainfo.xml"
# A compiled catalogue for each language of po/.
for po in "$HERE"/../../po/*.po; do
    expected+=$'\n'"./usr/share/locale/$(basename "$po" .po)/LC_MESSAGES/resonaut.mo"
done
expected=$(LC_ALL=C sort <<<"$expected")
actual=$(dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    echo "FAIL: file list"; diff <(echo "$expected") <(echo "$actual") || true; exit 1
fi
echo "ok: file list"
dpkg-deb -f "$DEB" Depends | grep -q libqt6widgets6 || { echo "FAIL: dependencies"; exit 1; }
# The window's fallback face comes with the package.
dpkg-deb -f "$DEB" Depends | tr ',' '\n' | grep -qx ' *fonts-liberation2 | fonts-liberation *' ||
    { echo "FAIL: the font package is not among the dependencies"; exit 1; }
# A field's menu speaks the user's language from the toolkit's own translations.
dpkg-deb -f "$DEB" Depends | tr ',' '\n' | grep -qx ' *qt6-translations-l10n *' ||
    { echo "FAIL: the toolkit's translations are not among the dependencies"; exit 1; }
echo "ok: dependencies (the font, the toolkit's translations, and the libraries from dpkg-shlibdeps): $(dpkg-deb -f "$DEB" Depends)"

# Debian's own checks: no error and no warning (lintian's note about running
# as root is not about the package).
findings=$(lintian --fail-on none "$DEB" 2>&1 | grep -v 'running with root privileges is not recommended' || true)
echo "lintian: ${findings:-no findings}"
if grep -qE '^[EW]: ' <<<"$findings"; then echo "FAIL: lintian"; exit 1; fi
echo "ok: lintian reports no error and no warning"

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$DEB" >/dev/null
trap 'as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq resonaut >/dev/null' EXIT
[ "$(command -v resonaut)" = /usr/bin/resonaut ] || { echo "FAIL: not installed"; exit 1; }
QT_QPA_PLATFORM=xcb bash "$HERE/../e2e/own_session.sh" bash "$HERE/../e2e/window_test.sh" /usr/bin/resonaut \
    "$BUILD/tests/e2e/wm_delete" "$BUILD/tests/packaging/shots"
# The installed program finds its catalogue where the package put it.
env QT_QPA_PLATFORM=xcb LANG=ru_RU.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= LC_NUMERIC= \
    bash "$HERE/../e2e/own_session.sh" bash "$HERE/../e2e/accessibility_test.sh" /usr/bin/resonaut "$BUILD/tests/e2e/wm_delete"
echo "ok: the installed program speaks Russian under ru_RU"
echo "package test passed"
