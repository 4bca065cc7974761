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
bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
