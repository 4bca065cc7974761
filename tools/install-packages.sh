#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, only when one is missing,
# so that running it again costs nothing.
set -euo pipefail
packages=(cmake g++ make pkg-config libicu-dev libgtest-dev libgmock-dev
          qt6-base-dev libqt6opengl6-dev qt6-charts-dev fonts-noto-cjk qt6-translations-l10n
          libsqlite3-dev nlohmann-json3-dev liburing-dev
          clang libclang-rt-14-dev xvfb xauth xdotool openbox imagemagick x11-utils locales
          dbus-bin dbus-daemon at-spi2-core python3-pyatspi
          dpkg-dev lintian desktop-file-utils appstream)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
