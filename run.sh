#!/usr/bin/env bash
# Installs what is missing, builds Vimlo in Release and starts it; arguments are files to open.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
install_missing "${VIMLO_BUILD_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVIMLO_TESTS=OFF -DVIMLO_BENCH=OFF >/dev/null
cmake --build build --target vimlo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Vimlo needs a display: none is set (DISPLAY, WAYLAND_DISPLAY). On a machine without one, run: xvfb-run -a ./run.sh" >&2
    exit 1
fi
exec build/vimlo "$@"
