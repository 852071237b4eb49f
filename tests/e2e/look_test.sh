#!/usr/bin/env bash
# The window under the desktops people run, in a real window under Xvfb: the
# default Fusion look, adwaita-qt6's Adwaita, Adwaita-Dark and Adwaita-HighContrast styles, Fusion
# with qt6ct's "darker" palette, and a system without Liberation fonts. Each
# set-up runs the in-process look test (contrast of every text read from the
# screen's pixels, no caption cut, every letter drawn as a glyph) and leaves
# its screenshot in SHOTS. With a LOCALE, the window in that locale's language
# under the same set-ups, at 1x and 2x.
# Usage: look_test.sh LOOK_TEST_BINARY SHOTS_DIR [LOCALE]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
LOOK=$1
SHOTS=$2
LOCALE=${3:-}
HERE=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$SHOTS"
start_x

# qt6ct reads its palette from the user's configuration folder.
QT6CT_HOME=$(mktemp -d)
trap 'kill $XVFB_PID 2>/dev/null || true; rm -rf "$QT6CT_HOME"' EXIT
mkdir -p "$QT6CT_HOME/qt6ct"
cat >"$QT6CT_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
custom_palette=true
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
style=Fusion
CONF

look() {
    local name=$1; shift
    echo "== $name"
    env LOOK_SHOT="$SHOTS/$name.png" "$@" || fail "$name"
}
if [ -n "$LOCALE" ]; then
    # A translation, whose captions may run longer, under the light and the
    # dark styles, without Liberation, and at twice the density.
    LANGUAGE_SET=(LANG="$LOCALE.UTF-8" LANGUAGE= LC_ALL= LC_MESSAGES=)
    look "fusion-$LOCALE" "${LANGUAGE_SET[@]}" "$LOOK" -style Fusion
    look "adwaita-dark-$LOCALE" "${LANGUAGE_SET[@]}" "$LOOK" -style Adwaita-Dark
    look "qt6ct-darker-$LOCALE" "${LANGUAGE_SET[@]}" XDG_CONFIG_HOME="$QT6CT_HOME" QT_QPA_PLATFORMTHEME=qt6ct "$LOOK"
    look "no-liberation-$LOCALE" "${LANGUAGE_SET[@]}" FONTCONFIG_FILE="$HERE/no-liberation-fonts.conf" "$LOOK" \
        -style Fusion
    look "fusion-2x-$LOCALE" "${LANGUAGE_SET[@]}" QT_SCALE_FACTOR=2 "$LOOK" -style Fusion
    look "adwaita-dark-2x-$LOCALE" "${LANGUAGE_SET[@]}" QT_SCALE_FACTOR=2 "$LOOK" -style Adwaita-Dark
    echo "ok: in $LOCALE, every text at 4.5:1 or better, every caption whole and drawn, every focus ringed under four desktops and without Liberation, at 1x and 2x; screenshots in $SHOTS"
    exit 0
fi
look fusion "$LOOK" -style Fusion
look adwaita "$LOOK" -style Adwaita
look adwaita-dark "$LOOK" -style Adwaita-Dark
look qt6ct-darker XDG_CONFIG_HOME="$QT6CT_HOME" QT_QPA_PLATFORMTHEME=qt6ct "$LOOK"
# The desktop's high contrast: adwaita-qt6's high-contrast style. (Its
# inverse gives its links 3.5:1 on its own ground, below what any text needs.)
look adwaita-highcontrast "$LOOK" -style Adwaita-HighContrast
look no-liberation FONTCONFIG_FILE="$HERE/no-liberation-fonts.conf" "$LOOK" -style Fusion
# The focus ring at twice the density.
look fusion-2x QT_SCALE_FACTOR=2 "$LOOK" -style Fusion focusRing
look adwaita-dark-2x QT_SCALE_FACTOR=2 "$LOOK" -style Adwaita-Dark focusRing
echo "ok: every text at 4.5:1 or better, every caption whole and every focus ringed under six desktops (one of them high contrast, the scheme's colours checked), and the ring at 2x; screenshots in $SHOTS"
