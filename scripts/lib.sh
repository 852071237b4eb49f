# Shared by the project's scripts: root or sudo, and apt packages installed
# only where missing.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages PKG...: installs those not yet installed.
install_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# What building the program needs; gettext compiles the catalogues, and the
# toolkit's own translations give a field's menu in the user's language.
BUILD_PACKAGES=(cmake make g++ libfast-float-dev qt6-base-dev libgl-dev libfontconfig-dev fonts-liberation2
    gettext qt6-translations-l10n)

# What the tests need on top of it; {fmt} is what the WebAssembly build
# renders numbers with, checked here against the standard library's.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libfmt-dev locales-all xvfb xauth xdotool xclip x11-utils
    x11-xserver-utils imagemagick libx11-dev dbus binutils-mingw-w64-x86-64
    desktop-file-utils appstream dpkg-dev file lintian man-db groff-base at-spi2-core python3-pyatspi
    orca clang libclang-rt-14-dev adwaita-qt6 qt6ct)

# What the Windows program is built with.
WINDOWS_BUILD_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libfast-float-dev gettext)

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-2}"

# start_wine: a virtual X server and a wine prefix of their own (DISPLAY and
# WINEPREFIX exported), the wine server started first and kept running, so
# that no program waits for it; all of it gone on exit. Needs wine, wine64,
# xvfb and x11-utils.
start_wine() {
    export WINEPREFIX WINEDEBUG=-all
    WINEPREFIX=$(mktemp -d /tmp/resonaut-wine.XXXXXX)
    local n
    for n in $(seq 60 89); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
    done
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    WINE_XVFB_PID=$!
    export DISPLAY=":$n"
    trap 'wineserver -k >/dev/null 2>&1 || true; kill "$WINE_XVFB_PID" 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
    wineserver -p </dev/null >/dev/null 2>&1 || true
    "$ROOT/tests/windows/wine_run.sh" wineboot </dev/null >/dev/null 2>&1
}
