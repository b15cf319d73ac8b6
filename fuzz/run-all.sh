#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target for SECONDS (default 60), or until it has run RUNS inputs when that is
# given and comes first, as many targets at once as there are cores, each on its committed
# corpus. New inputs go to build/fuzz/finds/TARGET, never into the committed corpus; an input
# that breaks an invariant or crashes is kept as build/fuzz/findings/TARGET-*. Prints the inputs
# run and the seconds taken per target, and exits non-zero when any target found something.
set -euo pipefail
seconds=${1:-60}
runs=${2:--1}
cd "$(dirname "$0")/.."

tools/install-deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/finds" "$out/findings" "$out/logs"

run_target() {
    local target=$1 start=$SECONDS
    mkdir -p "$out/finds/$target"
    "$out/fuzz/$target" -max_total_time="$seconds" -runs="$runs" -print_final_stats=1 \
        -artifact_prefix="$out/findings/$target-" \
        "$out/finds/$target" "fuzz/corpus/$target" >"$out/logs/$target.log" 2>&1 || true
    echo $((SECONDS - start)) >"$out/logs/$target.seconds"
}

report() {
    local target=$1 log="$out/logs/$1.log" inputs verdict=clean
    inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if compgen -G "$out/findings/$target-*" >/dev/null || [ -z "$inputs" ]; then
        verdict="FINDING (see $log)"
    fi
    printf '%-22s %12s inputs in %5ss  %s\n' "$target" "${inputs:-?}" \
        "$(cat "$out/logs/$target.seconds")" "$verdict"
    [ "$verdict" = clean ]
}

targets=()
for folder in fuzz/corpus/*/; do
    targets+=("$(basename "$folder")")
done
rm -f "$out"/findings/*
for target in "${targets[@]}"; do
    run_target "$target" &
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
done
wait

failed=0
for target in "${targets[@]}"; do
    report "$target" || failed=1
done
exit "$failed"
