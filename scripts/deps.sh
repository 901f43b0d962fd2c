#!/usr/bin/env bash
# Installs the Debian packages Vimlo needs that are missing. Sourced by run.sh and test.sh.
# Usage: install_missing PACKAGE...
install_missing() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

VIMLO_BUILD_PACKAGES=(cmake g++ ninja-build pkg-config qt6-base-dev libgl-dev libjpeg62-turbo-dev libpng-dev
    fonts-liberation fonts-dejavu-core)
VIMLO_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils desktop-file-utils appstream
    libjpeg-turbo-progs)
# What bench/startup needs besides the build: the virtual display, the X tools that see its
# windows, and mtPaint to measure beside. Not part of the test run.
VIMLO_STARTUP_BENCH_PACKAGES=(xvfb x11-utils mtpaint)
install_bench_packages() {
    install_missing "${VIMLO_STARTUP_BENCH_PACKAGES[@]}"
}
