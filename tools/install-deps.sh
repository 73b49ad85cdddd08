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
  fonts-droid-fallback fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth mesa-utils libgl1-mesa-dri
  nodejs clang-format
)
# Extra groups asked for by name, e.g. `install-deps.sh web`.
for extra in "$@"; do
  case "$extra" in
    web) PACKAGES+=(emscripten chromium npm python3) ;;
    *) echo "install-deps: unknown group '$extra'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
