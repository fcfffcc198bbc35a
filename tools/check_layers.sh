#!/usr/bin/env bash
# Checks that the program's layers include only what lies below them.
# Usage: check_layers.sh LAYERS ROOT
# LAYERS has one line per layer (app/CMakeLists.txt writes it from its vexa_layer calls):
#   folder: folders below it | framework folders or headers it may include
# Without the "|" part a layer may include any framework header. ROOT holds the folders.
# Fails, naming file and line, on a file outside every layer's folder, on an include of a
# folder that is not below the includer or of an undeclared framework header, and on layers
# that form a cycle through their includes or their declarations.
set -euo pipefail
layers=$1
root=${2%/}
[ -r "$layers" ] || { echo "check_layers: cannot read $layers" >&2; exit 2; }
[ -d "$root" ] || { echo "check_layers: no folder $root" >&2; exit 2; }

problems=$(mktemp)
edges=$(mktemp)
trap 'rm -f "$problems" "$edges"' EXIT

# Layer table: name -> folders below, framework entries ("*" when any is allowed).
declare -A below framework
words() {  # the words of $1, one space apart
  local -a list
  read -r -a list <<<"$1"
  printf '%s' "${list[*]}"
}
while IFS= read -r line; do
  line=${line%%#*}
  [[ $line =~ ^[[:space:]]*$ ]] && continue
  name=${line%%:*}
  name=${name//[[:space:]]/}
  rest=${line#*:}
  if [[ $rest == *"|"* ]]; then
    below[$name]=$(words "${rest%%|*}")
    framework[$name]=$(words "${rest#*|}")
  else
    below[$name]=$(words "$rest")
    framework[$name]="*"
  fi
done <"$layers"

for name in "${!below[@]}"; do
  for lower in ${below[$name]}; do
    [ -n "${below[$lower]+x}" ] || echo "$layers: $name is declared above $lower, which is no layer" >>"$problems"
    echo "$name $lower" >>"$edges"
  done
  echo "$name $name" >>"$edges"  # every layer appears in the order, even alone
done

framework_allows() {  # layer, include path
  local entry
  [ "${framework[$1]}" = "*" ] && return 0
  for entry in ${framework[$1]}; do
    [[ $2 == "$entry" || $2 == "$entry"/* ]] && return 0
  done
  return 1
}

while IFS= read -r -d '' file; do
  relative=${file#"$root"/}
  folder=${relative%%/*}
  if [[ $relative != */* || -z ${below[$folder]+x} ]]; then
    echo "$file: not in the folder of any layer" >>"$problems"
    continue
  fi
  while IFS=: read -r number included; do
    target=${included%%/*}
    if [[ $included == */* && -n ${below[$target]+x} ]]; then
      [ "$target" = "$folder" ] && continue
      echo "$folder $target" >>"$edges"
      [[ " ${below[$folder]} " == *" $target "* ]] ||
        echo "$file:$number: $folder may not include \"$included\": $target is not below $folder" >>"$problems"
    elif [[ $included != */* && -e $root/$folder/$included ]]; then
      continue  # beside the includer
    elif ! framework_allows "$folder" "$included"; then
      echo "$file:$number: $folder may not include \"$included\": not among its framework headers (${framework[$folder]})" >>"$problems"
    fi
  done < <(awk 'match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]*"/) {
                 path = substr($0, RSTART, RLENGTH); sub(/^[^"]*"/, "", path); sub(/"$/, "", path)
                 print FNR ":" path }' "$file")
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ! order=$(sort -u "$edges" | tsort 2>&1 >/dev/null); then
  # tsort names each loop it breaks after a line of its own
  awk '/input contains a loop/ { if (loop) print "layers form a cycle:" loop; loop = ""; next }
       /^tsort: [^:]*$/ { loop = loop " " substr($0, 8) }
       END { if (loop) print "layers form a cycle:" loop }' <<<"$order" >>"$problems"
fi

if [ -s "$problems" ]; then
  echo "check_layers: the layers of $root are broken:"
  cat "$problems"
  exit 1
fi
echo "check_layers: ${#below[@]} layers of $root include only what lies below them"
