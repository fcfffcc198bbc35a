#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds a normal tree and one with
# AddressSanitizer + UndefinedBehaviorSanitizer, and runs the whole suite in both.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
# Both trees build with warnings as errors; the normal one also links every framework area
# alone, with only the areas it declares.
tools/setup.sh build -DVEXA_WERROR=ON -DVEXA_AREA_CHECKS=ON
tools/setup.sh build-asan -DVEXA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DVEXA_BENCHMARKS=OFF -DVEXA_WERROR=ON
status=0
echo "== tests (normal build)"
# As root, the normal tree's tests also install the Debian package and purge it again.
package_test=0
[ "$(id -u)" -eq 0 ] && package_test=1
VEXA_PACKAGE_TEST=$package_test ctest --test-dir build --output-on-failure -j "$jobs" || status=1
echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" || status=1
echo "== fuzzing (libFuzzer, bounded)"
tools/fuzz.sh || status=1
exit $status
