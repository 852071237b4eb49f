#!/usr/bin/env bash
# The circuit picture's description on the page as the desktop's screen
# readers keep it: Chromium's tree on the accessibility bus (AT-SPI), read
# once and then renewed only by the description's change events, as Orca's
# cache is. Real keys type F = 1 and R = 100 and press Calculate C; the
# picture's description must then give the circuit's timing ("runs at").
# Usage: described_timing_test.sh [OUTDIR]   (the site from scripts/build-web)
#   RESONAUT_SITE= another built site; CHROMIUM= another Chromium
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
# A D-Bus session of the test's own: a fresh accessibility bus.
if [ -z "${RESONAUT_ATSPI_SESSION:-}" ]; then
    RESONAUT_ATSPI_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$ROOT/tests/e2e/lib.sh"
OUT=$(mkdir -p "${1:-$ROOT/build-web/described}" && cd "${1:-$ROOT/build-web/described}" && pwd)
SITE=${RESONAUT_SITE:-$ROOT/build-web/site}
CHROMIUM=${CHROMIUM:-chromium}
rm -rf "$OUT" && mkdir -p "$OUT/profile"
[ -f "$SITE/index.html" ] && [ -f "$SITE/resonaut.wasm" ] || fail "no site in $SITE: run scripts/build-web"
start_x
export NO_AT_BRIDGE=0
node --input-type=module -e "
    import { startServer } from '$HERE/lib/server.js';
    const server = await startServer(process.argv[1]);
    console.log(server.url);" "$SITE" >"$OUT/server.txt" 2>&1 &
SERVER=$!
BROWSER=
PROBE=
trap 'kill $SERVER $BROWSER $PROBE 2>/dev/null || true; kill $XVFB_PID 2>/dev/null || true' EXIT
for _ in $(seq 100); do grep -q '^http' "$OUT/server.txt" && break; sleep 0.1; done
URL=$(grep '^http' "$OUT/server.txt") || fail "the server did not start: $(cat "$OUT/server.txt")"
# Chromium gives its tree to the desktop's bus only when asked to.
flags=(--force-renderer-accessibility --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --disable-gpu --user-data-dir="$OUT/profile"
       --window-position=0,0 --window-size=800,500 --app="$URL")
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
"$CHROMIUM" "${flags[@]}" >"$OUT/chromium.log" 2>&1 &
BROWSER=$!

/usr/bin/python3 "$ROOT/tests/e2e/described_timing.py" chromium "Type 1 circuit, three gates" "runs at" \
    "$OUT/ready" 30 >"$OUT/probe.txt" 2>&1 &
PROBE=$!
for _ in $(seq 600); do [ -e "$OUT/ready" ] || ! kill -0 $PROBE 2>/dev/null && break; sleep 0.1; done
[ -e "$OUT/ready" ] || fail "the picture was not found on the bus: $(cat "$OUT/probe.txt")"
# A click on the page's ground below the calculator, then the user's keys
# from the first field on.
sleep 1
click 700 450; sleep 0.5
xdotool key Tab; xdotool type --delay 100 1
xdotool key Tab; xdotool type --delay 100 100
xdotool key --delay 150 Tab Tab space
code=0
wait $PROBE || code=$?
PROBE=
cat "$OUT/probe.txt"
screenshot "$OUT/calculated.png"
[ "$code" -eq 0 ] || fail "the picture's description did not reach the accessibility bus"
echo "described timing test passed"
