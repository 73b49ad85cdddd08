#!/usr/bin/env bash
# Installs every Debian package Kolu needs to build, test and play.
# Non-interactive and idempotent: only missing packages are installed, and the
# package lists are refreshed once, only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git ca-certificates
  libglfw3-dev libglew-dev libgl-dev libopenal-dev
  libsqlite3-dev sqlite3 libcurl4-openssl-dev
  nlohmann-json3-dev libcpp-httplib-dev libglm-dev libstb-dev
  libfontconfig-dev fonts-noto-cjk fonts-droid-fallback fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth mesa-utils libgl1-mesa-dri
  libcli11-dev
  nodejs clang-format
)
. "$(dirname "$0")/apt-install.sh"
apt_install_missing install-deps "${PACKAGES[@]}"
