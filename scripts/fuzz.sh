#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ and runs each for SECONDS, one after another,
# each with a corpus of its own that grows from run to run (seeded from fuzz/seeds/).
#   scripts/fuzz.sh SECONDS [TARGET...]
# Exits non-zero when any target found a crash, a leak, a hang or a broken property; the input
# that did it is kept in build-fuzz/findings/TARGET/.
source "$(dirname "$0")/deps.sh"
need_packages build fuzz

if [ $# -lt 1 ] || ! [[ $1 =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 SECONDS [TARGET...]" >&2
    exit 2
fi
seconds=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(profile_read_fuzz profile_write_fuzz command_line_fuzz)

dir="$MIRENZA_ROOT/build-fuzz"
log=$(mktemp)
if ! { CC=clang CXX=clang++ cmake -S "$MIRENZA_ROOT" -B "$dir" -G Ninja -DMIRENZA_FUZZ=ON \
    -DMIRENZA_TESTS=OFF -DMIRENZA_BENCH=OFF && cmake --build "$dir" --target "${targets[@]}"; } \
    >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    exit 1
fi
rm -f "$log"

# The targets' private folders: on a RAM file system when there is one, as every save ends in
# fsync, which would otherwise hold each run to the speed of the disk.
scratch_base="$dir/tmp"
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_base=/dev/shm
mkdir -p "$scratch_base"
TMPDIR=$(mktemp -d "$scratch_base/mirenza-fuzz-run-XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

failed=0
for target in "${targets[@]}"; do
    corpus="$dir/corpus/$target"
    findings="$dir/findings/$target"
    run_log="$dir/logs/$target.log"
    mkdir -p "$corpus" "$findings" "$dir/logs"
    seeds=()
    [ -d "$MIRENZA_ROOT/fuzz/seeds/$target" ] && seeds=("$MIRENZA_ROOT/fuzz/seeds/$target")
    status=0
    "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$run_log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run_log" | tail -n 1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$run_log" | tail -n 1)
    files=$(find "$corpus" -type f | wc -l)
    summary="$target: ${executions:-?} executions (${speed:-?}/s) in ${seconds}s, corpus $files files"
    if [ "$status" -eq 0 ]; then
        echo "$summary: nothing found"
    else
        failed=1
        echo "$summary: FOUND a fault (exit $status), see $run_log"
        grep -E '^(==[0-9]+==ERROR|SUMMARY|property failed)|Test unit written to' "$run_log" |
            sed 's/^/    /' || true
    fi
done
exit "$failed"
