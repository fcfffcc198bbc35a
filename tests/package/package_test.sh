#!/usr/bin/env bash
# Makes the Debian package of a build tree, installs it with apt-get, runs the installed
# program in script mode and purges the package again. It changes the machine, so it runs only
# as root and when asked with VEXA_PACKAGE_TEST=1; whatever happens, the package is purged.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
if [ "${VEXA_PACKAGE_TEST:-}" != 1 ] || [ "$(id -u)" -ne 0 ]; then
  echo "skipped: runs as root with VEXA_PACKAGE_TEST=1, as it installs a package"
  exit 77
fi
fail() { echo "FAIL: $*"; exit 1; }
known() { dpkg-query -W -f='${Status}' vexa 2>/dev/null | grep -qv "not-installed"; }
known && fail "a package vexa is on this machine already; it is left as it is"

tmp=$(mktemp -d)
touched=0
cleanup() {
  if [ $touched = 1 ] && known; then
    apt-get purge -y -qq -o DPkg::Lock::Timeout=120 vexa >/dev/null 2>&1 || dpkg --purge vexa >/dev/null 2>&1 || true
    known && echo "FAIL: vexa could not be purged"
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack"; }
deb=$(cd "$tmp" && ls vexa_*.deb)
depends=$(dpkg-deb -f "$tmp/$deb" Depends)
echo "$deb: Depends: $depends; Installed-Size: $(dpkg-deb -f "$tmp/$deb" Installed-Size) KiB"
for needed in libsdl2 libfreetype libfontconfig libstdc++ fonts-liberation; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed"
done

touched=1
(cd "$tmp" && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=120 "./$deb") \
  >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log"; fail "apt-get install"; }
[ -x /usr/bin/Vexa ] || fail "no /usr/bin/Vexa"
version=$(dpkg-deb -f "$tmp/$deb" Version)
grep -aqF "(verzia $version)" /usr/bin/Vexa || fail "the package is $version, Info says otherwise"
printf 'tick 5\nkey 32\ntick 5\nstate %s\n' "$tmp/state.json" >"$tmp/run.script"
(cd "$tmp" && VEXA_SCRIPT="$tmp/run.script" /usr/bin/Vexa) || fail "the installed Vexa"
grep -q '"experiment"' "$tmp/state.json" || fail "the installed Vexa wrote no state"

apt-get purge -y -qq -o DPkg::Lock::Timeout=120 vexa >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log"; fail "purge"; }
known && fail "still installed after purge"
[ ! -e /usr/bin/Vexa ] || fail "/usr/bin/Vexa left behind"
echo "installed, ran and purged $deb"
