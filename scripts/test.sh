#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless). With XINGYA_SANITIZE_RUN=1 it
# then builds again with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs every test there, where any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/with-printer.sh ctest --test-dir build --output-on-failure -j"$(nproc)"
if [ "${XINGYA_SANITIZE_RUN:-0}" = 1 ]; then
  scripts/build.sh build-asan -DXINGYA_SANITIZE=ON
  scripts/with-printer.sh ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
fi
