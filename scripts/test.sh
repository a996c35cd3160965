#!/usr/bin/env bash
# Installs what is missing, builds, checks that the sources compile with clang++ too
# (scripts/clang-check.sh), and runs every test (headless). Then it builds again with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs every test there,
# where any report (leaks included) fails the run. XINGYA_SANITIZE_RUN=0 leaves that stage out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/clang-check.sh
scripts/with-printer.sh ctest --test-dir build --output-on-failure -j"$(nproc)"
if [ "${XINGYA_SANITIZE_RUN:-1}" != 0 ]; then
  scripts/build.sh build-asan -DXINGYA_SANITIZE=ON
  scripts/with-printer.sh ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
fi
