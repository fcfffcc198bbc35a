#!/usr/bin/env bash
# Runs two builds of Vexa on the same random scenarios (tools/equivalence/scenarios.cpp) in
# script mode and compares everything they leave: exit code, every state line, every file
# written (standard error, trace, recording, layout report) byte for byte, and each shot's hash.
# Usage: tools/equivalence.sh OLD_VEXA NEW_VEXA [COUNT=1500] [FIRST_SEED=1]
# Exit: 0 equal, 1 a scenario differs, 2 bad use, 3 equal but the scenarios reached too little.
# Environment: EQ_SCENARIOS the generator (default: equivalence_scenarios beside NEW_VEXA),
# EQ_JOBS runs at a time (2), TMPDIR where the runs are made (/tmp), EQ_CACHE the folder of the
# old binary's results (default ~/.cache/vexa-equivalence; "off" for none), EQ_MIN_CELL the
# fewest scenarios each coverage cell needs (default 20 per 1,500 scenarios).
set -euo pipefail

usage() {
  echo "usage: $0 OLD_VEXA NEW_VEXA [COUNT=1500] [FIRST_SEED=1]" >&2
  exit 2
}
if [ $# -lt 2 ] || [ $# -gt 4 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then usage; fi
old_bin=$(realpath "$1")
new_bin=$(realpath "$2")
count=${3:-1500}
first=${4:-1}
[[ $count =~ ^[0-9]+$ && $first =~ ^[0-9]+$ && $count -gt 0 ]] || usage
generator=$(realpath "${EQ_SCENARIOS:-$(dirname "$new_bin")/equivalence_scenarios}")
[ -x "$generator" ] || { echo "no scenario generator at $generator (ninja equivalence_scenarios)" >&2; exit 2; }
last=$((first + count - 1))
started=$SECONDS

work=$(mktemp -d "${TMPDIR:-/tmp}/vexa-equivalence.XXXXXX")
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
# what it left, one line per line of each file, as DEST/N.gz. The first line names the script
# and this function: with SIDE "old" a result of the very same already there (the cache) is kept.
# shellcheck disable=SC2317 # run by xargs
run_one() {
  local side=$1 bin=$2 dest=$3 n=$4
  local dir=$work/run-$side-$n
  mkdir -p "$dir/out"
  local script=$dir/scenario.script
  "$generator" "$n" >"$script"
  local name
  name="script $(b2sum -l 256 <"$script" | cut -d' ' -f1) $recipe"
  if [ "$side" = old ] && [ -f "$dest/$n.gz" ] && [ "$(gzip -dc "$dest/$n.gz" | head -1)" = "$name" ]; then
    rm -rf "$dir"
    return
  fi
  local env=() line rc=0
  while read -r line; do env+=("$line"); done < <(sed -n 's/^# env //p' "$script")
  (cd "$dir/out" && env -i PATH=/usr/bin:/bin HOME="$dir/out" "${env[@]}" VEXA_SCRIPT="$script" \
      timeout 600 "$bin" >stdout.txt 2>stderr.txt) || rc=$?
  # A folder removed under the run (a cleaner of TMPDIR) would leave a result that is not the run's.
  [ -f "$script" ] || { echo "scenario $n: its folder went away during the run" >&2; return 1; }
  {
    echo "$name"
    sed -n 's/^# env /env /p' "$script"
    echo "exit $rc"
    cd "$dir/out"
    # The names of the files first (an empty one counts too), then their lines.
    find . -type f ! -name '*.bmp' -printf 'file %P\n' | LC_ALL=C sort
    # shellcheck disable=SC2016
    find . -type f ! -name '*.bmp' -printf '%P\n' | LC_ALL=C sort | xargs -r awk '{print FILENAME ": " $0}'
    find . -name '*.bmp' -printf '%P\n' | LC_ALL=C sort | xargs -r b2sum -l 256 | awk '{print "shot " $2 " " $1}'
  } | gzip -n -1 >"$dest/$n.gz.part"
  mv "$dest/$n.gz.part" "$dest/$n.gz"
  rm -rf "$dir"
  [ "$side" = new ] || touch "$work/ran/$n"
}
export -f run_one
recipe=$(declare -f run_one | b2sum -l 64 | cut -d' ' -f1)
export work generator recipe

mkdir -p "$work/ran"
for n in $(seq "$first" "$last"); do
  echo "old $old_bin $old_dir $n"
  echo "new $new_bin $new_dir $n"
done | xargs -P "${EQ_JOBS:-2}" -L 1 bash -c 'run_one "$@"' _ ||
  echo "equivalence: some runs left no result (see above); they count as differing"
old_runs=$(find "$work/ran" -type f | wc -l)
echo "equivalence: scenarios $first-$last run by the new binary; by the old one $old_runs, the rest from $old_dir"

# The first line where two files differ (1 when one is empty).
first_difference() {
  local line
  line=$({ cmp "$1" "$2" 2>&1 || true; } | sed -n 's/.*line \([0-9]*\).*/\1/p' | head -1)
  echo "${line:-1}"
}

# What differs in a scenario: its first differing line, its first differing state line with the
# keys that differ, its first differing shot.
explain() {
  local n=$1 a=$work/old.txt b=$work/new.txt
  if ! gzip -dc "$old_dir/$n.gz" >"$a" 2>/dev/null || ! gzip -dc "$new_dir/$n.gz" >"$b" 2>/dev/null; then
    echo "scenario $n has no result from one of the binaries: its run failed (see above)"
    return
  fi
  local line
  line=$(first_difference "$a" "$b")
  echo "scenario $n differs at line $line of its results (its script: $generator $n)"
  echo "  old: $(sed -n "${line}p" "$a" | cut -c1-300)"
  echo "  new: $(sed -n "${line}p" "$b" | cut -c1-300)"
  grep '^states.jsonl: ' "$a" >"$a.states" || true
  grep '^states.jsonl: ' "$b" >"$b.states" || true
  if ! cmp -s "$a.states" "$b.states"; then
    line=$(first_difference "$a.states" "$b.states")
    echo "  state line $line differs in:"
    diff <(sed -n "${line}p" "$a.states" | sed 's/,"/\n"/g') <(sed -n "${line}p" "$b.states" | sed 's/,"/\n"/g') |
      sed -n 's/^< /    old /p; s/^> /    new /p' | head -20 || true
  fi
  local shot
  shot=$({ diff <(grep '^shot ' "$a") <(grep '^shot ' "$b") || true; } | sed -n 's/^< shot \([^ ]*\).*/\1/p' | head -1)
  [ -z "$shot" ] || echo "  first differing shot: $shot"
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
declare -A got
while read -r number cell; do
  got[$cell]=$number
done < <(for n in $(seq "$first" "$last"); do
  gzip -dc "$old_dir/$n.gz" | awk '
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
      for (i in names) if (names[i] != "") { gsub(/"/, "", names[i]); print "dialog " names[i] }
    }
    /^env VEXA_TRACE=/ { print "run trace" }
    /^env VEXA_RECORD=/ { print "run record" }
    /^env VEXA_LAYOUT=/ { print "run layout" }' | sort -u
done | sort | uniq -c)
min=${EQ_MIN_CELL:-$((20 * count / 1500))}
short=""
cell() {  # KIND KEY FORMAT: the cell's count, marked and noted when under the floor
  local n=${got[$1 $2]:-0}
  if [ "$n" -lt "$min" ]; then
    short+=" [$1 $2: $n]"
    n+="!"
  fi
  # shellcheck disable=SC2059 # the caller's layout
  printf "$3" "$n"
}
echo "coverage: scenarios per cell, at least $min each (! under it)"
printf '  %-10s' experiment && printf ' %5s' 1 2 3 4 5 6 7 8 9 && echo
for kind in visited grabbed pulled paused stepped incline; do
  printf '  %-10s' "$kind"
  for e in 1 2 3 4 5 6 7 8 9; do
    if [ $kind != incline ] || [ $e = 5 ] || [ $e = 6 ]; then cell "$kind" "$e" ' %5s'; else printf ' %5s' -; fi
  done
  echo
done
printf '  %-10s' dialogs
for d in experiment controls display info help quit timeControl; do cell dialog "$d" " $d %s"; done
echo
printf '  %-10s' runs
for r in trace record layout; do cell run "$r" " $r %s"; done
echo

verdict="equal"
status=0
if [ "$differ" -gt 0 ]; then
  verdict="$differ DIFFER (first: $first_differ)"
  status=1
elif [ -n "$short" ]; then
  verdict="equal, but too little reached:$short"
  status=3
fi
times >"$work/times"  # this shell's, then its children's
echo "equivalence: $count scenarios ($first-$last), $verdict, $((SECONDS - started)) s," \
  "processor time (user, system): $(tail -1 "$work/times")"
exit $status
