#!/usr/bin/env bash
# Runs the test programs of build-windows/ (tools/build-windows.sh) under Wine through CTest, in
# a Wine prefix of their own that is made once, with one Wine server kept running for all of
# them: starting a Windows process is then about as cheap as starting a Linux one.
set -euo pipefail
cd "$(dirname "$0")/.."
export WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wine-prefix}
export WINEDEBUG=-all
# No Mono or Gecko: the programs need neither, and asking for them would stall the first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_folder=/usr/lib/wine
mkdir -p "$WINEPREFIX"
# One already running for the prefix serves as well.
"$wine_folder/wineserver" -p 2>/dev/null || true
# Ends the server and waits until it is gone, so that a next run starts its own.
stop_wine() { "$wine_folder/wineserver" -k || true; "$wine_folder/wineserver" -w || true; }
trap stop_wine EXIT
# Makes the prefix on the first run. The first program of a Wine server also starts Wine's own
# services, which keep the standard streams they inherit open: started here with none, so that
# no test's output pipe stays open after the test.
"$wine_folder/wine64" wineboot --init </dev/null >/dev/null 2>&1
# A small drive that the full-disk tests fill: a tmpfs mapped as drive Q: of the prefix (mounting
# needs root, as CI has; without it those tests say so and skip).
full_disk=$PWD/build-windows/full-disk
mkdir -p "$full_disk"
if mountpoint -q "$full_disk" || mount -t tmpfs -o size=256k quorvane-full "$full_disk" 2>/dev/null; then
    trap 'stop_wine; umount "$full_disk" || true' EXIT
    ln -sfn "$full_disk" "$WINEPREFIX/dosdevices/q:"
    export QUORVANE_FULL_DISK=Q:/
fi
ctest --test-dir build-windows -j"${QUORVANE_JOBS:-2}" --output-on-failure --timeout 300 "$@"
