#!/usr/bin/env bash
# Configures and builds into build/ (Ninja), or into the folder given first, with any further
# CMake arguments (scripts/build.sh build-asan -DXINGYA_SANITIZE=ON). XINGYA_TARGET builds that
# target alone (the program: XINGYA_TARGET=xingya) instead of everything.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
if [ $# -gt 0 ]; then shift; fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" ${XINGYA_TARGET:+--target "$XINGYA_TARGET"}
