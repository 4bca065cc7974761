#!/usr/bin/env bash
# Builds the program and starts it; arguments are passed on to it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/app/quorvane ]; then
    exec build/app/quorvane "$@"
elif [ -x build/cli/quorvane-cli ]; then
    exec build/cli/quorvane-cli "$@"
fi
echo "Built; there is no program to start yet."
