#!/usr/bin/env bash
# Builds the ci preset and runs the whole test suite (unit, ui, e2e and peer tests).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci -j2 "$@"
