#!/usr/bin/env bash
# Runs two builds of Vexa on the same random scenarios (tools/equivalence/scenarios.cpp) in
# script mode and compares everything they leave: exit code, every state line, every file
# written (standard error, trace, recording, layout report) byte for byte, and each shot's hash.
# Usage: tools/equivalence.sh OLD_VEXA NEW_VEXA [COUNT=1500] [FIRST_SEED=1]
# Exit: 0 equal, 1 a scenario differs, 2 bad use, 3 equal but the scenarios reached too little.
# Environment: EQ_SCENARIOS the generator (default: equivalence_scenarios beside NEW_VEXA),
# EQ_JOBS runs at a time (2), EQ_CACHE the folder of the old binary's results (default
# ~/.cache/vexa-equivalence; "off" for none), EQ_MIN_CELL the fewest scenarios each coverage
# cell needs (default 20 per 1,500 scenarios).
set -euo pipefail

usage() {
  echo "usage: $0 OLD_VEXA NEW_VEXA [COUNT=1500] [FIRST_SEED=1]" >&2
  exit 2
}
[ $# -ge 2 ] && [ $# -le 4 ] || usage
[ -x "$1" ] && [ -x "$2" ] || usage
old_bin=$(realpath "$1")
new_bin=$(realpath "$2")
count=${3:-1500}
first=${4:-1}
[[ $count =~ ^[0-9]+$ && $first =~ ^[0-9]+$ && $count -gt 0 ]] || usage
generator=$(realpath "${EQ_SCENARIOS:-$(dirname "$new_bin")/equivalence_scenarios}")
[ -x "$generator" ] || { echo "no scenario generator at $generator (ninja equivalence_scenarios)" >&2; exit 2; }
last=$((first + count - 1))
started=$SECONDS

work=$(mktemp -d "${TMPDIR:-/dev/shm}/vexa-equivalence.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A binary with the framework libraries it loads from outside the system.
identity() {
  {
    sha256sum "$1"
    ldd "$1" 2>/dev/null | awk '$3 ~ /^\// && $3 !~ /^\/(usr\/)?lib/ {print $3}' | xargs -r sha256sum
  } | awk '{print $1}' | sha256sum | cut -c1-20
}

cache=${EQ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexa-equivalence}
if [ "$cache" = off ]; then
  old_dir=$work/old
else
  old_dir=$cache/$(identity "$old_bin")
fi
new_dir=$work/new
mkdir -p "$old_dir" "$new_dir"

# One run: scenario N by binary BIN in a folder of its own (its working folder and home), and
# what it left, one line per line of each file, as DEST/N.gz. The first line names the script,
# so that a cached result of another generator's scenario is not taken for this one.
run_one() {
  local bin=$1 dest=$2 n=$3
  local dir=$work/run-$(basename "$dest")-$n
  mkdir -p "$dir"
  local script=$dir/scenario.script
  "$generator" "$n" >"$script"
  local env=() line rc=0
  while read -r line; do env+=("$line"); done < <(sed -n 's/^# env //p' "$script")
  mkdir -p "$dir/out"
  (cd "$dir/out" && env -i PATH=/usr/bin:/bin HOME="$dir/out" "${env[@]}" VEXA_SCRIPT="$script" \
      timeout 600 "$bin" >stdout.txt 2>stderr.txt) || rc=$?
  {
    echo "script $(sha256sum <"$script" | cut -c1-64)"
    sed -n 's/^# env /env /p' "$script"
    echo "exit $rc"
    cd "$dir/out"
    local files
    files=$(find . -type f ! -name '*.bmp' ! -name states.jsonl ! -name stderr.txt ! -name stdout.txt \
              -printf '%P\n' | LC_ALL=C sort)
    # shellcheck disable=SC2086 # the names are the program's own, without blanks
    awk '{print FILENAME ": " $0}' $(ls states.jsonl 2>/dev/null) stderr.txt stdout.txt $files
    find . -name '*.bmp' -printf '%P\n' | LC_ALL=C sort | xargs -r sha256sum | awk '{print "shot " $2 " " $1}'
  } | gzip -n -1 >"$dest/$n.gz.part"
  mv "$dest/$n.gz.part" "$dest/$n.gz"
  rm -rf "$dir"
}
export -f run_one
export work generator

# The old side only where the cache has no result of this very scenario.
jobs=$work/jobs
old_runs=0
for n in $(seq "$first" "$last"); do
  if [ ! -f "$old_dir/$n.gz" ] ||
     [ "$(gzip -dc "$old_dir/$n.gz" | head -1)" != "script $("$generator" "$n" | sha256sum | cut -c1-64)" ]; then
    echo "$old_bin $old_dir $n"
    old_runs=$((old_runs + 1))
  fi
  echo "$new_bin $new_dir $n"
done >"$jobs"
echo "equivalence: scenarios $first-$last, $old_runs old runs (the rest cached in $old_dir), $count new runs"
xargs -P "${EQ_JOBS:-2}" -L 1 bash -c 'run_one "$@"' _ <"$jobs"

# The first differing line of a scenario, and for a state line the keys that differ.
explain() {
  local n=$1 a=$work/old.txt b=$work/new.txt
  gzip -dc "$old_dir/$n.gz" >"$a"
  gzip -dc "$new_dir/$n.gz" >"$b"
  local line
  line=$({ cmp "$a" "$b" 2>&1 || true; } | sed -n 's/.*line \([0-9]*\).*/\1/p' | head -1)
  echo "scenario $n differs at line ${line:-?} of its results (rerun: $generator $n > s.script)"
  echo "  old: $(sed -n "${line}p" "$a" | cut -c1-400)"
  echo "  new: $(sed -n "${line}p" "$b" | cut -c1-400)"
  if sed -n "${line}p" "$a" | grep -q '^states.jsonl: '; then
    diff <(sed -n "${line}p" "$a" | sed 's/,"/\n"/g') <(sed -n "${line}p" "$b" | sed 's/,"/\n"/g') |
      sed -n 's/^< /  old /p; s/^> /  new /p' | head -20 || true
  fi
  local shot
  shot=$({ diff <(grep '^shot ' "$a") <(grep '^shot ' "$b") || true; } | sed -n 's/^< shot \([^ ]*\).*/\1/p' | head -1)
  [ -n "$shot" ] && echo "  first differing shot: $shot"
  return 0
}

differ=0
first_differ=""
for n in $(seq "$first" "$last"); do
  if ! cmp -s "$old_dir/$n.gz" "$new_dir/$n.gz"; then
    differ=$((differ + 1))
    [ -n "$first_differ" ] || first_differ=$n
  fi
done
[ -z "$first_differ" ] || explain "$first_differ"

# What the scenarios reached, from the old side: per experiment, the scenarios in which a
# state line showed the body held, the right button pulling, time stopped, a step asked for,
# and (5, 6) the incline moved; each dialog seen open; the runs with a trace, a recording and
# the layout editor.
coverage=$work/coverage
for n in $(seq "$first" "$last"); do
  gzip -dc "$old_dir/$n.gz" | awk -v n="$n" '
    /^states.jsonl: / {
      match($0, /"experiment":[0-9]+/); e = substr($0, RSTART + 13, RLENGTH - 13)
      print "visited " e
      if ($0 ~ /"grabbed":true/) print "grabbed " e
      if ($0 ~ /"externalForceOn":true/) print "pulled " e
      if ($0 ~ /"paused":true/) print "paused " e
      if ($0 ~ /"stepRequested":true/) print "stepped " e
      if ((e == 5 || e == 6) && $0 !~ /"inclineLeft":220,"inclineRight":600,"inclineTan":0.72605596896017655,/)
        print "incline " e
      match($0, /"dialogs":\[[^]]*\]/); split(substr($0, RSTART + 11, RLENGTH - 12), names, ",")
      for (i in names) if (names[i] != "") print "dialog " names[i]
    }
    /^env VEXA_TRACE=/ { print "run trace" }
    /^env VEXA_RECORD=/ { print "run record" }
    /^env VEXA_LAYOUT=/ { print "run layout" }' | sort -u
done | sort | uniq -c >"$coverage"
min=${EQ_MIN_CELL:-$((20 * count / 1500))}
short=""
cells=()
for e in 1 2 3 4 5 6 7 8 9; do
  cells+=("visited $e" "grabbed $e" "pulled $e" "paused $e" "stepped $e")
  [ $e != 5 ] && [ $e != 6 ] || cells+=("incline $e")
done
for d in experiment controls display info help quit timeControl; do cells+=("dialog \"$d\""); done
cells+=("run trace" "run record" "run layout")
for cell in "${cells[@]}"; do
  got=$(awk -v c="$cell" '{n = $1; $1 = ""; if (substr($0, 2) == c) print n}' "$coverage")
  [ "${got:-0}" -ge "$min" ] || short+=" [$cell: ${got:-0}]"
done
echo "coverage (scenarios per cell, at least $min needed):" $(awk '{n = $1; $1 = ""; printf "%s%s=%d;", sep, substr($0, 2), n}' "$coverage")

verdict="equal"
status=0
if [ "$differ" -gt 0 ]; then
  verdict="$differ DIFFER (first: $first_differ)"
  status=1
elif [ -n "$short" ]; then
  verdict="equal, but too little reached:$short"
  status=3
fi
echo "equivalence: $count scenarios ($first-$last), $verdict, $((SECONDS - started)) s"
exit $status
