#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test headless on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
install_missing "${VIMLO_BUILD_PACKAGES[@]}" "${VIMLO_TEST_PACKAGES[@]}"
# A compiler cache, where the machine has one, shares objects between checkouts.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVIMLO_SANITIZE=ON -DVIMLO_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure
