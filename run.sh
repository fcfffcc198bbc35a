#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds the program and starts Vexa.
set -euo pipefail
cd "$(dirname "$0")"
if [ -f build/build.ninja ]; then
  # Set up before: the packages are in, and ninja runs CMake again by itself when a build
  # file has changed. An up-to-date program starts at once.
  said=$(ninja -C build --quiet Vexa) || { echo "$said"; exit 1; }
  case "$said" in "" | "ninja: no work to do.") ;; *) echo "$said" ;; esac
else
  tools/setup.sh --target Vexa build
fi
exec ./build/Vexa "$@"
