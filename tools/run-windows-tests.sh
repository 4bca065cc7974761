#!/usr/bin/env bash
# Runs the test programs of build-windows/ (tools/build-windows.sh) under Wine through CTest, with
# one Wine server for all of them (tools/wine-session.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/wine-session.sh
trap stop_wine_session EXIT
start_wine_session
# A small drive that the full-disk tests fill: a tmpfs mapped as drive Q: of the prefix (mounting
# needs root, as CI has; without it those tests say so and skip).
full_disk=$PWD/build-windows/full-disk
mkdir -p "$full_disk"
if mountpoint -q "$full_disk" || mount -t tmpfs -o size=256k quorvane-full "$full_disk" 2>/dev/null; then
    trap 'stop_wine_session; umount "$full_disk" || true' EXIT
    ln -sfn "$full_disk" "$WINEPREFIX/dosdevices/q:"
    export QUORVANE_FULL_DISK=Q:/
fi
ctest --test-dir build-windows -j"${QUORVANE_JOBS:-2}" --output-on-failure --timeout 300 "$@"
