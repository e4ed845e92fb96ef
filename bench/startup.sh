#!/usr/bin/env bash
# Times the start of the program, from process start until the main window is shown, on an
# installation with the volume of a large party office, against a bare program that opens the
# same databases and shows a main window with the same menu. Both run in one hyperfine session.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target orvanto_p startup_volume_bench startup_bare_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/bench/startup_volume_bench "$work/home"
export QT_QPA_PLATFORM=offscreen ORVANTO_EXIT_WHEN_SHOWN=1
hyperfine --warmup 3 --runs "${RUNS:-20}" -N \
  -n bare "build/release/bench/startup_bare_bench $work/home" \
  -n orvanto_p "build/release/src/orvanto_p --home $work/home"
