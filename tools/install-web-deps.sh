#!/usr/bin/env bash
# Installs what the browser build needs: emscripten (Debian's), CMake and the
# header-only libraries it shares with the desktop build, the fonts and their
# subsetter, compressors for the size report, Chromium for the browser test,
# and Node with npm when the machine has none. Idempotent: only missing
# packages are installed. `make test` never runs this.
set -euo pipefail

PACKAGES=(
  emscripten cmake make python3 nlohmann-json3-dev libglm-dev libstb-dev
  fonts-droid-fallback fonts-dejavu-core fonttools brotli gzip chromium
)
# Node may come from elsewhere (a newer build); Debian's is taken only when none is there.
if ! command -v node >/dev/null 2>&1; then PACKAGES+=(nodejs); fi
if ! command -v npm >/dev/null 2>&1; then PACKAGES+=(npm); fi

. "$(dirname "$0")/apt-install.sh"
apt_install_missing install-web-deps "${PACKAGES[@]}"
