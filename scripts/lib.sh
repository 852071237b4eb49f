# Shared by the project's scripts and the tests that drive a real window:
# root or sudo, apt packages installed only where missing, every list of the
# packages the scripts install, the project's version, the Windows build's
# configuration, and a free X display.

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

# What building the core needs; gettext compiles the catalogues.
CORE_BUILD_PACKAGES=(cmake make g++ libfast-float-dev gettext)

# What building the program needs on top of it; the toolkit's own
# translations give a field's menu in the user's language.
BUILD_PACKAGES=("${CORE_BUILD_PACKAGES[@]}" qt6-base-dev libgl-dev libfontconfig-dev fonts-liberation2
    qt6-translations-l10n)

# A virtual X server, and what drives a window in it and reads it back.
X_TEST_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick)

# What the tests need on top of the program's build; {fmt} is what the
# WebAssembly build renders numbers with, checked here against the standard
# library's; a CJK font, which a Chinese or Japanese desktop has, for the
# tests to see those captions drawn (the package itself needs none).
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libfmt-dev locales-all "${X_TEST_PACKAGES[@]}" xclip
    x11-xserver-utils libx11-dev dbus binutils-mingw-w64-x86-64
    desktop-file-utils appstream dpkg-dev file lintian man-db groff-base at-spi2-core python3-pyatspi
    orca clang libclang-rt-14-dev adwaita-qt6 qt6ct fonts-noto-cjk)

# The real window's soak: the program's build, the virtual X server, the
# window manager's close request and a session bus.
SOAK_PACKAGES=("${BUILD_PACKAGES[@]}" "${X_TEST_PACKAGES[@]}" x11-xserver-utils dbus libx11-dev)

# The number-text benchmark.
BENCH_PACKAGES=("${BUILD_PACKAGES[@]}" libbenchmark-dev libgtest-dev)

# The fuzzers, built with clang's libFuzzer and sanitizers.
FUZZ_PACKAGES=(clang libclang-rt-14-dev cmake make libfast-float-dev gettext)

# Gathering the texts for translation.
TRANSLATION_PACKAGES=(gettext)

# What the Windows program is built with.
WINDOWS_BUILD_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libfast-float-dev gettext)

# What its two releases, the MSI and the portable zip, are made with.
WINDOWS_RELEASE_PACKAGES=(wixl zip)

# What runs the Windows program and its tests under wine in a virtual X
# server.
WINE_TEST_PACKAGES=(wine wine64 googletest "${X_TEST_PACKAGES[@]}")

# The whole Windows leg: on top of that, the locales its regional tests run
# under, and what reads the releases back.
WINDOWS_TEST_PACKAGES=("${WINDOWS_BUILD_PACKAGES[@]}" "${WINDOWS_RELEASE_PACKAGES[@]}" "${WINE_TEST_PACKAGES[@]}"
    locales-all msitools unzip)

# emscripten and binaryen compile and optimise, nodejs runs the linker's
# optimiser and the step that reads the window's description, libfmt-dev
# renders the numbers, gettext compiles the catalogues and librsvg2-bin draws
# the page's icons.
WEB_BUILD_PACKAGES=(cmake make emscripten binaryen nodejs node-acorn libfmt-dev libfast-float-dev gettext librsvg2-bin)

# The core's tests in WebAssembly: emscripten with binaryen (its optimiser),
# {fmt} for the double renderings its libc++ lacks, fast_float, Node for the
# tests, gettext for the catalogue the translation test reads, GoogleTest's
# sources.
WASM_TEST_PACKAGES=(emscripten binaryen libfmt-dev libfast-float-dev nodejs gettext cmake make
    libgtest-dev googletest)

# The browsers the page's tests drive, and the faces the page's text is drawn in.
WEB_TEST_PACKAGES=(chromium firefox-esr nodejs fonts-liberation2 fonts-noto-cjk)

# Orca reading the page in Chromium on a virtual display.
ORCA_PACKAGES=(orca at-spi2-core python3-pyatspi dbus "${X_TEST_PACKAGES[@]}")

# The page measured against a plain one: the plain page printed natively
# from the window's description, and the browser that measures both.
BENCH_WEB_PACKAGES=("${CORE_BUILD_PACKAGES[@]}" chromium)

# Serving the built site on this machine.
SERVE_PACKAGES=(python3)

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-2}"

# The Windows program's build folder; WINDOWS_BUILD_DIR=... for another, so
# that two runs of the Windows leg keep apart.
WINDOWS_BUILD="${WINDOWS_BUILD_DIR:-$ROOT/build-windows}"

# project_version: the version the top CMakeLists.txt gives the project.
project_version() {
    sed -n 's/^project(resonaut VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt"
}

# The Windows releases, the MSI installer and the portable zip, as
# scripts/package-windows makes them; WINDOWS_DIST_DIR=... for another folder
# than dist/.
WINDOWS_DIST="${WINDOWS_DIST_DIR:-$ROOT/dist}"
windows_msi() { echo "$WINDOWS_DIST/resonaut-$(project_version)-x64.msi"; }
windows_zip() { echo "$WINDOWS_DIST/resonaut-$(project_version)-win64-portable.zip"; }

# build_project DIR [TARGET...] [-- CMAKE ARGUMENTS...]: the project
# configured in DIR with those arguments, and the targets built (all where
# none is named).
build_project() {
    local dir=$1 targets=()
    shift
    while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
        targets+=("$1")
        shift
    done
    [ "$#" -eq 0 ] || shift
    cmake -S "$ROOT" -B "$dir" "$@"
    cmake --build "$dir" ${targets[@]+--target "${targets[@]}"} -j "$JOBS"
}

# configure_windows [--tests] [CMAKE ARGUMENTS...]: WINDOWS_BUILD configured
# for the Windows program, cross-built with mingw-w64 in Release; --tests
# adds the tests, run under wine through the runner that retries what wine
# itself failed.
configure_windows() {
    local tests=()
    if [ "${1:-}" = --tests ]; then
        shift
        tests=(-DBUILD_TESTING=ON -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/tests/windows/wine_run.sh")
    fi
    cmake -S "$ROOT" -B "$WINDOWS_BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release "${tests[@]}" "$@"
}

# free_display FIRST LAST: ":N" for the first display from FIRST to LAST that
# no X server holds (LAST when all do).
free_display() {
    local n
    for n in $(seq "$1" "$2"); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
    done
    echo ":$n"
}

# start_wine: a virtual X server and a wine prefix of their own (DISPLAY and
# WINEPREFIX exported), the wine server started first and kept running, so
# that no program waits for it; all of it gone on exit. Needs wine, wine64,
# xvfb and x11-utils.
start_wine() {
    export WINEPREFIX WINEDEBUG=-all DISPLAY
    WINEPREFIX=$(mktemp -d /tmp/resonaut-wine.XXXXXX)
    DISPLAY=$(free_display 60 89)
    Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    WINE_XVFB_PID=$!
    trap 'wineserver -k >/dev/null 2>&1 || true; kill "$WINE_XVFB_PID" 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
    wineserver -p </dev/null >/dev/null 2>&1 || true
    "$ROOT/tests/windows/wine_run.sh" wineboot </dev/null >/dev/null 2>&1
}
