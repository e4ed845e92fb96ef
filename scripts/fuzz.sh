#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) and runs each on its corpus for the given seconds.
#   scripts/fuzz.sh SECONDS [TARGET...]     e.g. scripts/fuzz.sh 600 xls_reader
# Without targets every fuzz/<name>_fuzz.cpp runs in turn. New findings are written to a
# scratch folder; the run stops at the first crash and prints its log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/*_fuzz.cpp; do
        name="$(basename "$source" .cpp)"
        targets+=("${name%_fuzz}")
    done
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/_fuzz}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
    mkdir -p "$scratch/$target"
    echo "== $target ($seconds s)"
    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
done
