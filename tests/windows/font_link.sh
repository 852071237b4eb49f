#!/usr/bin/env bash
# Links the window's faces to the distribution's CJK font in the wine prefix
# (WINEPREFIX), as Windows' own font linking does: without it wine draws
# Chinese and Japanese in the Latin face, as boxes. Programs started
# afterwards take it. Needs fonts-noto-cjk.
# Usage: font_link.sh
set -euo pipefail
link='NotoSansCJK-Regular.ttc,Noto Sans CJK JP'
[ -e /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc ] || { echo "no CJK font: install fonts-noto-cjk" >&2; exit 1; }
# The window's face, and the face of the dialogs and the tooltips (MS Shell
# Dlg, Tahoma by wine's substitutes), each as it is asked for; and, since
# wine has no Tahoma of its own here, the system's faces it draws in their
# place (DejaVu Sans, Liberation Sans), by whose names it looks for links.
for face in 'Segoe UI' 'MS Shell Dlg' 'MS Shell Dlg 2' Tahoma 'Microsoft Sans Serif' 'DejaVu Sans' 'Liberation Sans'; do
    "$(dirname "$0")/wine_run.sh" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
        /v "$face" /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1
done
