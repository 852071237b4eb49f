#!/usr/bin/env bash
# The seeded random soak of the real window (tests/e2e/soak_test.sh) on the
# Windows program under wine. Its window is closed through the probe program,
# as by its close box. SOAK_SEED replays a run.
# Usage: soak_test.sh RESONAUT_EXE PROBE_EXE OUTDIR [STEPS]
set -euo pipefail
here=$(dirname "$0")
export WINEDEBUG=-all SOAK_RUNNER="$here/wine_run.sh --once" WINDOW_PROBE=$2
exec bash "$here/../e2e/soak_test.sh" "$1" "$here/close_window.sh" "$3" "${4:-}"
