#!/usr/bin/env bash
# Builds quorvane-cli.exe and every test program that needs no Qt for 64-bit Windows into
# build-windows/, with Debian's MinGW-w64; the programs need no DLL beside them. Run the tests
# under Wine with: ctest --test-dir build-windows
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-windows-packages.sh
build=build-windows
bash tools/fetch-sqlite.sh "$build/dependencies/sqlite"
# The Linux build's optimisation without its debugging information, which would make every test
# program some 50 MB.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.toolchain.cmake \
    -DQUORVANE_SQLITE_SOURCE="$PWD/$build/dependencies/sqlite" \
    -DQUORVANE_BUILD_GUI=OFF -DQUORVANE_BUILD_BENCH=OFF
cmake --build "$build" -j"${QUORVANE_JOBS:-$(nproc)}"

# The kernels must hold no aligned vector move (see CMakeLists.txt): one would fault where the
# stack slot it spills to is not 32- or 64-byte aligned.
if x86_64-w64-mingw32-objdump -d --no-show-raw-insn "$build/simulation/libquorvane_simulation.a" |
    grep -E 'vmov(aps|apd|dqa|dqa32|dqa64)[[:space:]].*%[yz]mm'; then
    echo "build-windows: aligned vector moves in the simulation kernels" >&2
    exit 1
fi
