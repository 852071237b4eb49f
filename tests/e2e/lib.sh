# Helpers for driving the real program in a virtual X server.
# Needs: Xvfb, xdotool, xwininfo (x11-utils), xrdb (x11-xserver-utils), ImageMagick.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"  # free_display

SCREEN_W=1280
SCREEN_H=800

fail() { echo "FAIL: $*" >&2; exit 1; }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }

# check_exit CODE [WHAT]: waits for the program PID to end and checks that it
# ended with CODE.
check_exit() {
    local code=0
    wait "$PID" || code=$?
    check "exit code $1${2:+ $2}" [ "$code" -eq "$1" ]
}

# at_exit COMMAND: run when the script exits, the last one given first.
EXIT_STEPS=()
at_exit() {
    EXIT_STEPS=("$1" "${EXIT_STEPS[@]}")
    trap 'for step in "${EXIT_STEPS[@]}"; do eval "$step" || true; done' EXIT
}

# Starts Xvfb on a free display and exports DISPLAY; stopped on exit.
start_x() {
    export DISPLAY
    DISPLAY=$(free_display 90 190)
    Xvfb "$DISPLAY" -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -noreset -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    at_exit 'kill $XVFB_PID 2>/dev/null'
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
    fail "Xvfb did not start"
}

# wait_window NAME [SECONDS]: prints the id of the visible window with exactly
# that name, once it shows within SECONDS (20 unless given).
wait_window() {
    timeout "${2:-20}" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# window_gone NAME: true once no visible window has that name.
window_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}

# error_dialogs: the ids of the visible error dialogs, one per line. A dialog
# is captioned with the program file's name; a tooltip, an override-redirect
# window, is left out, and so is the Windows program's zero-size window that
# carries the taskbar button under the same name.
error_dialogs() {
    local id info
    for id in $(xdotool search --onlyvisible --name '^resonaut$' 2>/dev/null); do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        grep -q 'Override Redirect State: no' <<<"$info" &&
            [ "$(awk -F: '/Width/ {print $2+0}' <<<"$info")" -gt 50 ] && echo "$id"
    done
    return 0
}

# wait_dialog: prints the id of the first error dialog to show within 20 s.
wait_dialog() {
    local ids
    for _ in $(seq 200); do
        ids=$(error_dialogs)
        [ -n "$ids" ] && { head -n 1 <<<"$ids"; return 0; }
        sleep 0.1
    done
    return 1
}

# dialog_gone: true once no error dialog is up.
dialog_gone() {
    for _ in $(seq 100); do
        [ -z "$(error_dialogs)" ] && return 0
        sleep 0.05
    done
    return 1
}

# geometry ID: sets WIN_X WIN_Y WIN_W WIN_H from xwininfo.
geometry() {
    local info
    info=$(xwininfo -id "$1")
    WIN_X=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
    WIN_Y=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
    WIN_W=$(awk -F: '/Width/ {print $2+0}' <<<"$info")
    WIN_H=$(awk -F: '/Height/ {print $2+0}' <<<"$info")
}

# screenshot FILE: the whole screen.
screenshot() { import -window root "$1"; }

# pixel FILE X Y: "r,g,b" of one pixel.
pixel() {
    convert "$1" -crop "1x1+$2+$3" +repage -format '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info:
}

# near A B TOLERANCE
near() { local d=$(( $1 - $2 )); [ "${d#-}" -le "$3" ]; }

# click X Y: a real left click at screen coordinates.
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.15; }
