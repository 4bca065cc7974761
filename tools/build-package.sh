#!/usr/bin/env bash
# Builds the program in build/ and packs it as build/quorvane_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target quorvane quorvane-cli quorvane_documents
(cd build && cpack -G DEB)
