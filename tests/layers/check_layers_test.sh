#!/usr/bin/env bash
# tools/check_layers.sh on small trees: a sound one passes; an upward include, an undeclared
# framework header, a file outside the layers and two layers that include each other fail,
# each named in the message.
# Usage: check_layers_test.sh CHECK_LAYERS
set -euo pipefail
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# file PATH LINES...: writes the lines to PATH under the case's tree
file() {
  mkdir -p "$(dirname "$tree/$1")"
  printf '%s\n' "${@:2}" >"$tree/$1"
}

# A tree of two layers that keeps to its rules; each case adds one fault to a fresh copy.
sound_tree() {
  tree=$tmp/$1
  rm -rf "$tree"
  file layers.txt '# below | framework' 'physics: | core/globals.h' 'scene: physics'
  file app/physics/body.h '#pragma once' '#include "core/globals.h"'
  file app/physics/body.cpp '#include "body.h"' '#include <cmath>'
  file app/scene/draw.h '#pragma once' '#include "physics/body.h"'
  file app/scene/draw.cpp '#include "draw.h"' '#include "core/platform/gdi.h"' '#include "scene/draw.h"'
}

# expect NAME STATUS TEXT: the check on the case's tree ends with STATUS and says TEXT
expect() {
  local status=0 out
  out=$("$check" "$tree/layers.txt" "$tree/app" 2>&1) || status=$?
  if [ "$status" != "$2" ] || ! grep -qF -- "$3" <<<"$out"; then
    echo "FAIL $1: wanted status $2 and \"$3\", got status $status:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

sound_tree sound
expect "sound tree" 0 "2 layers of $tree/app include only what lies below them"

sound_tree upward
file app/physics/body.cpp '#include "body.h"' '' '#include "scene/draw.h"'
expect "upward include" 1 "$tree/app/physics/body.cpp:3: physics may not include \"scene/draw.h\": scene is not below physics"

sound_tree framework
file app/physics/body.h '#pragma once' '#include "core/globals.h"' '#include "core/platform/gdi.h"'
expect "undeclared framework header" 1 "$tree/app/physics/body.h:3: physics may not include \"core/platform/gdi.h\""

sound_tree stray
file app/loose.cpp '#include "physics/body.h"'
expect "file outside the layers" 1 "$tree/app/loose.cpp: not in the folder of any layer"

sound_tree unknown
file layers.txt 'physics:' 'scene: physics lessons'
expect "unknown lower layer" 1 "scene is declared above lessons, which is no layer"

# Each layer declared below the other: every include is allowed, the cycle is not.
sound_tree cycle
file layers.txt 'physics: scene' 'scene: physics'
file app/physics/body.cpp '#include "body.h"' '#include "scene/draw.h"'
out=$("$check" "$tree/layers.txt" "$tree/app" 2>&1) && status=0 || status=$?
if [ "$status" != 1 ] || ! grep -qxE 'layers form a cycle: (physics scene|scene physics)' <<<"$out" ||
   grep -q 'may not include' <<<"$out"; then
  echo "FAIL cycle: wanted status 1 and the cycle of physics and scene alone, got status $status:"
  echo "$out"
  failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "check_layers: all cases as expected"
exit $((failures > 0))
