#!/usr/bin/env bash
# Installs what the Windows build (tools/build-windows.sh) needs besides the normal build's
# packages: Debian's MinGW-w64 compiler with posix threads, Wine to run the programs and tests,
# and GoogleTest's sources to build it for Windows. Only missing packages are installed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
packages=(g++-mingw-w64-x86-64-posix wine64 googletest nlohmann-json3-dev ninja-build)
# npm fetches the SQLite sources (tools/fetch-sqlite.sh); Debian's, unless the machine has one.
command -v npm >/dev/null || packages+=(npm)
bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
