#!/usr/bin/env bash
# The equivalence check on one scenario: Vexa against itself is equal, and a second
# comparison takes the old side from the cache; too high a coverage floor fails an equal run;
# a build that behaves differently (here: Vexa with the description bubbles switched on at the
# start) is reported with the scenario, its first differing state line and its keys that differ.
# Usage: equivalence_test.sh TOOL VEXA SCENARIO_GENERATOR
set -euo pipefail
tool=$1
vexa=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export EQ_SCENARIOS=$3 EQ_CACHE=$tmp/cache EQ_MIN_CELL=0
fail() {
  echo "FAIL: $1"
  cat "$2"
  exit 1
}

"$tool" "$vexa" "$vexa" 1 3 >"$tmp/same" || fail "Vexa against itself" "$tmp/same"
grep -q ', equal, ' "$tmp/same" || fail "no verdict" "$tmp/same"
grep -q 'grabbed ' "$tmp/same" || fail "no scenario grabbed the body" "$tmp/same"

status=0
EQ_MIN_CELL=100 "$tool" "$vexa" "$vexa" 1 3 >"$tmp/cached" || status=$?
[ $status = 3 ] || fail "a coverage floor above the run's own ended with $status, not 3" "$tmp/cached"
grep -q 'by the old one 0,' "$tmp/cached" || fail "the old side was run again" "$tmp/cached"

cat >"$tmp/described" <<WRAPPER
#!/bin/sh
sed '1i key 80' "\$VEXA_SCRIPT" >"\$VEXA_SCRIPT.described"
VEXA_SCRIPT="\$VEXA_SCRIPT.described" exec "$vexa"
WRAPPER
chmod +x "$tmp/described"
status=0
"$tool" "$vexa" "$tmp/described" 1 3 >"$tmp/described.out" || status=$?
[ $status = 1 ] || fail "a different build ended with $status, not 1" "$tmp/described.out"
grep -q '^scenario 3 differs at line ' "$tmp/described.out" || fail "the scenario not named" "$tmp/described.out"
grep -q '^  state line 1 differs in:$' "$tmp/described.out" || fail "the state line not named" "$tmp/described.out"
grep -q '^    new "descriptionsOn":true$' "$tmp/described.out" || fail "the differing key not shown" "$tmp/described.out"
grep -q ', 1 DIFFER (first: 3), ' "$tmp/described.out" || fail "no summary of the difference" "$tmp/described.out"
echo "equivalence tools: equal against itself, cached, coverage floor and a difference all found"
