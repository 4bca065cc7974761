#!/usr/bin/env bash
# The Windows ZIP as a user gets it: packs build-windows/ (tools/build-windows.sh) with
# `cpack -G ZIP`, checks that the ZIP holds quorvane-cli.exe, the README, the licence and the
# notices of the libraries built in, and nothing else, unpacks it and runs the program from it
# under Wine, with no DLL beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/wine-session.sh
build=build-windows
(cd "$build" && cpack -G ZIP >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="quorvane-cli-$version-windows-x64"
zip="$build/$name.zip"
expected="$name/LICENCE.txt
$name/README.md
$name/THIRD-PARTY-NOTICES.txt
$name/quorvane-cli.exe"
listed=$(cmake -E tar tf "$zip" | sort)
if [ "$listed" != "$expected" ]; then
    echo "check-windows-package: $zip holds" >&2
    echo "$listed" >&2
    exit 1
fi
scratch=$(mktemp -d)
trap 'stop_wine_session; rm -rf "$scratch"' EXIT
start_wine_session
(cd "$scratch" && cmake -E tar xf "$OLDPWD/$zip")
shown=$(wine_run "$scratch/$name/quorvane-cli.exe" --version | tr -d '\r')
if [ "$shown" != "quorvane-cli $version" ]; then
    echo "check-windows-package: the unpacked program says: $shown" >&2
    exit 1
fi
echo "check-windows-package: $zip holds the program, the README and the licences; $shown"
