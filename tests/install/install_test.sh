#!/usr/bin/env bash
# Installs a build tree into a temporary prefix, checks what lies there, runs the installed
# program in script mode, then builds a program of someone else's against the installed
# framework twice (pkg-config, find_package) and runs both headless.
# Usage: install_test.sh BUILD_DIR OUTSIDE_SOURCE_DIR LIBDIR [compiler and linker flags]
set -euo pipefail
build=$1 outside=$2 libdir=$3 flags=${4:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/Vexa "$libdir/libDTavrinokFW.so" include/DTavrinokFW/core/platform/direct_draw.h \
         include/DTavrinokFW/widgets/button.h "$libdir/pkgconfig/dtavrinokfw.pc" \
         "$libdir/cmake/DTavrinokFW/DTavrinokFWConfig.cmake" share/applications/sk.davez.Vexa.desktop \
         share/metainfo/sk.davez.Vexa.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/sk.davez.Vexa.png
  [ -e "$icon" ] || fail "no icon $icon"
  # Width and height are the two big-endian words after the PNG signature and chunk header.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w x $h" = "$size x $size" ] || fail "$icon is $w x $h"
done
desktop-file-validate "$prefix/share/applications/sk.davez.Vexa.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/sk.davez.Vexa.metainfo.xml" >/dev/null || fail "metainfo"
# One version everywhere: the software centre's release, pkg-config's and the Info dialog's.
version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/sk.davez.Vexa.metainfo.xml")
[ -n "$version" ] || fail "no release version in the metainfo"
[ "$(PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig pkg-config --modversion dtavrinokfw)" = "$version" ] ||
  fail "pkg-config's version is not $version"
grep -aqF "(verzia $version)" "$prefix/bin/Vexa" || fail "Info does not say (verzia $version)"

# The installed program finds the installed library, not the build tree's.
printf 'tick 3\nstate %s\n' "$tmp/state.json" >"$tmp/run.script"
(cd "$tmp" && VEXA_SCRIPT="$tmp/run.script" "$prefix/bin/Vexa") || fail "installed Vexa"
grep -q '"experiment"' "$tmp/state.json" || fail "installed Vexa wrote no state"
linked=$(ldd "$prefix/bin/Vexa" | awk '/libDTavrinokFW/ {print $3}')
[ "$(realpath "$linked")" = "$(realpath "$prefix/$libdir/libDTavrinokFW.so")" ] || fail "Vexa links $linked"

export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
# Built with sanitizer flags, the outside programs run the leak checker: fontconfig keeps a few
# bytes for good, which the checker is told here as the platform layer tells it for its own.
printf 'leak:libfontconfig.so\n' >"$tmp/lsan.supp"
export LSAN_OPTIONS=suppressions=$tmp/lsan.supp
# shellcheck disable=SC2086,SC2046
c++ -std=c++20 $flags "$outside/main.cpp" $(pkg-config --cflags --libs dtavrinokfw) \
    -Wl,-rpath,"$prefix/$libdir" -o "$tmp/with_pkg_config" || fail "build with pkg-config"
VEXA_HEADLESS=1 "$tmp/with_pkg_config" || fail "program built with pkg-config"

cmake -S "$outside" -B "$tmp/outside" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null || fail "find_package"
cmake --build "$tmp/outside" >/dev/null || fail "build with find_package"
VEXA_HEADLESS=1 "$tmp/outside/outside" || fail "program built with find_package"
echo "installed, validated and used from $prefix"
