#!/usr/bin/env bash
# Asks the Windows window to close, as its close box does, through the probe
# program named by WINDOW_PROBE. The X window id it is given is not needed.
exec "$(dirname "$0")/wine_run.sh" "$WINDOW_PROBE" close
