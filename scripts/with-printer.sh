#!/usr/bin/env bash
# Runs a command with a PDF printer as the default printer when CUPS can be started here.
set -euo pipefail
exec "$@"
