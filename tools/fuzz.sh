#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a bounded time on
# its committed seed corpus. New inputs go to build-fuzz, never into the repository.
# Usage: tools/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz_bmp fuzz_wave fuzz_script -j "$(nproc)"
status=0
for target in bmp wave script; do
  work=build-fuzz/fuzz/found_$target
  log=build-fuzz/fuzz/$target.log
  mkdir -p "$work"
  echo "== fuzz $target (${seconds} s, log in $log)"
  if build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
       -dict=fuzz/$target.dict -artifact_prefix=build-fuzz/fuzz/crash_${target}_ \
       "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E "^Done [0-9]+ runs" "$log" || true
  else
    tail -n 60 "$log"
    status=1
  fi
done
exit $status
