#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang and runs each for a bounded time on its seed
# corpus. A crash, a leak, an input slower than the timeout or an out-of-memory fails the run;
# the input that did it is left in build-fuzz/artifacts/.
# The random seed is fixed (QUORVANE_FUZZ_SEED, 1 unless set) and printed, so that a failed run
# can be replayed: the same seed on the same corpus takes the same path, and a run that reaches
# an input within its time finds it again (the time limit itself still varies with the load).
# Usage: tools/run-fuzzers.sh [seconds per harness (45)] [harness...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
shift || true
jobs="${QUORVANE_JOBS:-$(nproc)}"
seed="${QUORVANE_FUZZ_SEED:-1}"
started=$SECONDS

CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$jobs"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
    for dir in fuzz/corpus/*/; do
        harnesses+=("$(basename "$dir")")
    done
fi

# Longest input per harness: a replay head is 112 bytes, a pattern at most 255 characters.
max_len() {
    case "$1" in
        ReplayHeadFuzz) echo 256 ;;
        NamePatternFuzz) echo 1024 ;;
        CliOptionsFuzz | StartupScanFuzz) echo 512 ;;
        *) echo 65536 ;;
    esac
}

mkdir -p build-fuzz/artifacts
for name in "${harnesses[@]}"; do
    # New inputs go to a working corpus in the build folder; the repository's seeds stay as they
    # are. It starts empty, so that a run depends only on the seeds and the random seed.
    work="build-fuzz/corpus/$name"
    rm -rf "$work"
    mkdir -p "$work"
    echo "== $name (${seconds} s, seed $seed)"
    log="build-fuzz/$name.log"
    status=0
    ASAN_OPTIONS="abort_on_error=1:detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
        "build-fuzz/$name" "$work" "fuzz/corpus/$name" -seed="$seed" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$name")" \
        -artifact_prefix="build-fuzz/artifacts/$name-" -print_final_stats=1 >"$log" 2>&1 ||
        status=$?
    grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log" >&2
        echo "$name failed (status $status); the input is in build-fuzz/artifacts/ (run it alone:" \
            "build-fuzz/$name <input>); the whole run again:" \
            "QUORVANE_FUZZ_SEED=$seed tools/run-fuzzers.sh $seconds $name" >&2
        exit 1
    fi
done
echo "fuzzing: $((SECONDS - started)) s"
