#!/usr/bin/env bash
# The package as a user gets it, on this machine: the installed desktop entry and AppStream
# metadata validate, lintian finds no error in the package, it installs with apt-get, both
# programs run from /usr/bin and write into the per-user folder only, and it is removed cleanly.
# Installs and removes the package system-wide: run it as root, on a machine meant for tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build-package.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "check-package: installed files"
DESTDIR="$scratch/stage" cmake --install build --prefix /usr >/dev/null
desktop-file-validate "$scratch"/stage/usr/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/stage/usr/share/metainfo/*.metainfo.xml

deb=$(ls -t build/quorvane_*.deb | head -n 1)
echo "check-package: lintian $deb"
lintian --fail-on error "$deb"

echo "check-package: install"
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "./$deb"
/usr/bin/quorvane-cli --version
/usr/bin/quorvane-cli simulate --sets 10 --seed 1

echo "check-package: the window's folder listing goes to the per-user folder"
mkdir -p "$scratch/config" "$scratch/listed"
touch "$scratch/listed/one.prd" "$scratch/listed/two.prd"
XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=offscreen timeout 60 \
    /usr/bin/quorvane -list "$scratch/listed"
listing="$scratch/config/quorvane/Velmora.txt"
test -s "$listing" || { echo "no listing at $listing"; exit 1; }
iconv -f UTF-16 -t UTF-8 "$listing" | grep -q two
test "$(stat -c %a "$scratch/config/quorvane")" = 700
test ! -e /usr/bin/Velmora.txt

echo "check-package: remove"
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get purge -y quorvane
for path in /usr/bin/quorvane /usr/bin/quorvane-cli /usr/share/doc/quorvane; do
    test ! -e "$path" || { echo "$path left behind"; exit 1; }
done
! dpkg-query -W quorvane >/dev/null 2>&1
echo "check-package: passed"
