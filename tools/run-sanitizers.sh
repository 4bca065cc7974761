#!/usr/bin/env bash
# Builds and tests the tree a second time under sanitizers; any finding fails the run.
#   build-asan: everything (window included) with AddressSanitizer and UndefinedBehaviorSanitizer,
#               all tests but the long load tests (label "slow"; the normal build runs those).
#   build-tsan: the Qt-free core with ThreadSanitizer (Debian's Qt is not built for it and would
#               give false reports); the tests of jobs, replay, simulation, tally, record, cli
#               and reliability.
# Usage: tools/run-sanitizers.sh [asan|tsan]...   (no argument: both)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${QUORVANE_JOBS:-$(nproc)}"
steps=("$@")
[ ${#steps[@]} -eq 0 ] && steps=(asan tsan)

# The Qt-free core's test folders that run threads.
tsan_layers=(jobs replay simulation tally record cli reliability)

configure_and_build() {
    local dir="$1" flags="$2" gui="$3"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_BUILD_GUI="$gui" \
        -DQUORVANE_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
    cmake --build "$dir" -j"$jobs"
}

run_asan() {
    local started=$SECONDS
    # The instrumentation makes g++ 12 see uninitialised members in libstdc++'s std::function
    # moves (inside <regex>); the normal build keeps that warning.
    # No vptr check: its runtime tests the memory of a type it has not met yet by writing it to
    # a new pipe, so in the tests that spend every file descriptor on purpose it reports a sound
    # object as one with an "invalid vptr"; AddressSanitizer still catches dead objects.
    configure_and_build build-asan \
        "-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all \
-fno-omit-frame-pointer -Wno-maybe-uninitialized" ON
    # Leaks inside the system's font and display libraries are not ours.
    local suppressions="$PWD/build-asan/lsan.supp"
    printf 'leak:libfontconfig\nleak:libdbus\nleak:libglib\n' >"$suppressions"
    ASAN_OPTIONS="abort_on_error=1:detect_leaks=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$suppressions" \
    QT_QPA_PLATFORM=offscreen \
        ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE slow
    echo "asan+ubsan: $((SECONDS - started)) s"
}

run_tsan() {
    local started=$SECONDS layer
    cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_BUILD_GUI=OFF \
        -DQUORVANE_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
        >/dev/null
    for layer in "${tsan_layers[@]}"; do
        # Only these folders' tests and what they link: the rest gains nothing from this build.
        [ -d "build-tsan/tests/$layer" ] && make -C "build-tsan/tests/$layer" -j"$jobs" --no-print-directory
    done
    for layer in "${tsan_layers[@]}"; do
        [ -d "build-tsan/tests/$layer" ] || continue
        TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" \
            ctest --test-dir "build-tsan/tests/$layer" --output-on-failure -j"$jobs" -LE slow
    done
    echo "tsan: $((SECONDS - started)) s"
}

for step in "${steps[@]}"; do
    case "$step" in
        asan) run_asan ;;
        tsan) run_tsan ;;
        *) echo "unknown step: $step (asan, tsan)" >&2; exit 2 ;;
    esac
done
