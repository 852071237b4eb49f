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

# What building the program needs.
BUILD_PACKAGES=(cmake make g++ libfast-float-dev qt6-base-dev libgl-dev libfontconfig-dev fonts-liberation2)

# What the tests need on top of it.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev locales-all xvfb xauth xdotool x11-utils
    x11-xserver-utils imagemagick libx11-dev dbus binutils-mingw-w64-x86-64
    desktop-file-utils appstream dpkg-dev file lintian man-db groff-base at-spi2-core python3-pyatspi
    clang libclang-rt-14-dev)

# What the Windows program is built with.
WINDOWS_BUILD_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libfast-float-dev)

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-2}"
