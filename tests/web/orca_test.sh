#!/usr/bin/env bash
# What a blind user hears on the page: Orca, the screen reader, runs beside
# Debian's Chromium (a real window on a virtual display, its accessibility
# tree on the desktop's bus) and its speech log is read after each action, in
# the user's own order with real keys: Tab to F, 1, Tab to R, 100, Tab to C,
# Tab to Calculate C and Space (the result said), Shift+Tab into the result
# (its name, value and note), a change of type (the result said again), Tab
# to the link and on to the circuit picture (its name and its timing in
# words, its timing popup open), a refused key's word, and the error dialog
# for R = 0 heard as an alert with its message said once, answered by
# Escape, the focus heard back on Calculate C.
# Usage: orca_test.sh [OUTDIR]   (the site from scripts/build-web)
#   RESONAUT_SITE= another built site; CHROMIUM= another Chromium;
#   ORCA_LANGUAGE=de the browser in a language of the site's catalogues, the
#   names, results and message then heard in it.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
# A D-Bus session of the test's own, so that Orca and the browser meet on a
# fresh accessibility bus.
if [ -z "${RESONAUT_ORCA_SESSION:-}" ]; then
    RESONAUT_ORCA_SESSION=1 exec bash "$(dirname "$0")/../e2e/own_session.sh" bash "$0" "$@"
fi
source "$ROOT/tests/e2e/lib.sh"
OUT=$(mkdir -p "${1:-$ROOT/build-web/orca}" && cd "${1:-$ROOT/build-web/orca}" && pwd)
SITE=${RESONAUT_SITE:-$ROOT/build-web/site}
CHROMIUM=${CHROMIUM:-chromium}
rm -rf "$OUT" && mkdir -p "$OUT/home" "$OUT/profile"
[ -f "$SITE/index.html" ] && [ -f "$SITE/resonaut.wasm" ] || fail "no site in $SITE: run scripts/build-web"
for tool in orca "$CHROMIUM" node xdotool Xvfb; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
started=$SECONDS

start_x
# Orca keeps its settings in a home of its own; it speaks to no speech server
# here, and logs every utterance.
export HOME="$OUT/home" NO_AT_BRIDGE=0
# Orca runs once per user: it will not start beside another, and --replace
# would end the other (the window's own Orca test, say). Wait for it instead.
for _ in $(seq 180); do pgrep -u "$(id -u)" -x orca >/dev/null || break; sleep 0.5; done
pgrep -u "$(id -u)" -x orca >/dev/null && fail "another Orca of this user is still running (pid $(pgrep -u "$(id -u)" -x orca | tr '\n' ' '))"
orca --debug-file="$OUT/orca.log" >"$OUT/orca.out" 2>&1 &
ORCA=$!
# The tests' own static server (application/wasm for the core) on a free port.
node --input-type=module -e "
    import { startServer } from '$HERE/lib/server.js';
    const server = await startServer(process.argv[1]);
    console.log(server.url);" "$SITE" >"$OUT/server.txt" 2>&1 &
SERVER=$!
BROWSER=
trap 'kill $ORCA $SERVER $BROWSER 2>/dev/null || true; kill $XVFB_PID 2>/dev/null || true' EXIT
for _ in $(seq 100); do grep -q '^http' "$OUT/server.txt" && break; sleep 0.1; done
URL=$(grep '^http' "$OUT/server.txt") || fail "the server did not start: $(cat "$OUT/server.txt")"
/usr/bin/python3 "$HERE/orca_speech.py" ready

# Chromium gives its tree to the desktop's bus only when asked to.
flags=(--force-renderer-accessibility --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --disable-gpu --user-data-dir="$OUT/profile"
       --window-position=0,0 --window-size=800,500 --app="$URL")
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
catalogue=()
if [ -n "${ORCA_LANGUAGE:-}" ]; then
    catalogue=("$SITE/locale/$ORCA_LANGUAGE/LC_MESSAGES/resonaut.mo")
    [ -f "${catalogue[0]}" ] || fail "the site holds no catalogue for $ORCA_LANGUAGE"
    tag=${ORCA_LANGUAGE/_/-}
    flags+=(--lang="$tag" --accept-lang="$tag,${tag%%-*}")
fi
"$CHROMIUM" "${flags[@]}" >"$OUT/chromium.log" 2>&1 &
BROWSER=$!
/usr/bin/python3 "$HERE/orca_speech.py" page
sleep 3  # Orca reads the page as it loads
# A click on the page's ground below the calculator: whether Orca took its
# first field as it loaded or not, its attention is on the page, and the
# first Tab is heard.
click 700 450; sleep 1
screenshot "$OUT/page.png"

mark() { echo "$(date +%H:%M:%S.%N | cut -c1-15) $1" >>"$OUT/marks.txt"; }
key() { xdotool key --delay 150 "$@"; }
mark "Tab to F"; key Tab; sleep 1.5
mark "type 1 into F"; xdotool type --delay 150 1; sleep 1.5
mark "Tab to R"; key Tab; sleep 1.5
mark "type 100 into R"; xdotool type --delay 150 100; sleep 1.5
mark "Tab to C"; key Tab; sleep 1.5
mark "Tab to Calculate C"; key Tab; sleep 1.5
mark "press Space on Calculate C"; key space; sleep 2.5
mark "Shift+Tab into the result"; key shift+Tab; sleep 2.5
mark "Tab back to Calculate C"; key Tab; sleep 1.5
mark "Tab to the checked type"; key Tab; sleep 1.5
mark "Right arrow to Type 2"; key Right; sleep 1.5
mark "Space chooses Type 2"; key space; sleep 2.5
mark "Tab to the voltage"; key Tab; sleep 1.5
mark "Tab to Calculate R"; key Tab; sleep 1.5
mark "Tab to the link"; key Tab; sleep 1.5
mark "Tab to the picture"; key Tab; sleep 2.5
screenshot "$OUT/picture.png"
# Back through the link, Calculate R, the voltage, the type, Calculate C and C.
mark "Shift+Tab back to R"; key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab; sleep 2
mark "clear R"; key End BackSpace BackSpace BackSpace; sleep 1.5
mark "type a letter into R"; xdotool type k; sleep 2
mark "type 0 into R"; xdotool type 0; sleep 1.5
mark "Tab to C again"; key Tab; sleep 1.5
mark "Tab to Calculate C again"; key Tab; sleep 1.5
mark "press Space for the error dialog"; key space; sleep 2.5
screenshot "$OUT/dialog.png"
mark "Escape answers OK"; key Escape; sleep 2
mark "end"

# The log is complete only once Orca has ended; it may not end on the first signal.
kill "$ORCA"
for _ in $(seq 50); do kill -0 "$ORCA" 2>/dev/null || break; sleep 0.1; done
kill -9 "$ORCA" 2>/dev/null || true
/usr/bin/python3 "$HERE/orca_speech.py" check "$OUT/marks.txt" "$OUT/orca.log" "${catalogue[@]}" ||
    fail "Orca did not say on the page what the window says (the log: $OUT/orca.log)"
echo "orca test passed in $((SECONDS - started)) s"
