#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and starts Vexa.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build
exec ./build/Vexa "$@"
