#!/usr/bin/env bash
# Runs COMMAND in a D-Bus session of its own with a runtime folder of its
# own. The accessibility bus keeps its socket in the runtime folder; without
# one, every session of the user shares ~/.cache/at-spi/bus, and a test that
# ends beside another takes the other's accessibility bus with it.
# Usage: own_session.sh COMMAND...
set -euo pipefail
XDG_RUNTIME_DIR=$(mktemp -d /tmp/resonaut-session.XXXXXX)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
code=0
dbus-run-session -- "$@" || code=$?
exit "$code"
