#!/usr/bin/env bash
# Installs what is missing, builds the program (not its tests and benchmarks), and starts it from
# its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
XINGYA_TARGET=xingya scripts/build.sh
cd build && exec ./xingya
