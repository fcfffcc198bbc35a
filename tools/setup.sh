#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and
# builds one tree. Usage: tools/setup.sh [--target NAME] BUILD_DIR [cmake options...]
# (--target builds only NAME and what it needs; without it, everything).
set -euo pipefail
cd "$(dirname "$0")/.."

target=()
if [ "${1:-}" = --target ]; then
  target=(--target "$2")
  shift 2
fi

packages=(cmake ninja-build g++ pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev
          fonts-liberation fonts-dejavu-core libgtest-dev libbenchmark-dev
          clang libclang-rt-14-dev xvfb xauth x11-apps x11-utils xdotool ccache imagemagick
          libpng-dev libx11-dev desktop-file-utils appstream dpkg-dev locales)
# One query for all of them: a process per package costs more than the rest of a start.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
            awk '/ install ok installed$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx "$p" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

build=${1:-build}
shift || true
cmake -S . -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" -j "$(nproc)" "${target[@]}"
