#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and starts the program. Without --home the
# program uses its default installation folder and creates a complete installation there on
# the first start. Any arguments are passed on to the program (for example --home DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/src/orvanto_p "$@"
