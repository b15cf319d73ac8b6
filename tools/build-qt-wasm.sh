#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build-qt-wasm.sh PREFIX
#
# Builds Qt's qtbase 6.8.2 for WebAssembly (static, single-threaded: Qt's defaults for wasm) from
# Debian 13's own qt6-base source package (Debian's patches applied) with Debian 13's emscripten
# (3.1.69, which ships its system libraries prebuilt, so nothing is downloaded), and installs it
# into PREFIX. Host tools (moc, rcc, uic, syncqt) come from Debian's qt6-base-dev 6.8.2 via
# QT_HOST_PATH, so run it on Debian 13 (trixie).
# Result: static QtCore, QtGui, QtWidgets, QtTest, the wasm platform plugin, Qt's two embedded
# DejaVu fonts; no SQL, Network, Xml, Concurrent, PrintSupport, D-Bus, ICU.
#
# Needs root (apt-get) and a deb-src entry for trixie. Knobs (env):
#   WORK=$TMPDIR/qt6-wasm-work  work folder: src/, build/, logs
#   QT_SRC_DIR=<dir>        folder already holding qt6-base_*.dsc + tarballs (else apt-get source)
#   JOBS=2                  ninja parallelism (every compile runs under nice -n 19)
#   TARBALL=<file.tar.xz>   if set, also pack PREFIX into this xz tarball
#   CONFIGURE_ONLY=1        stop after configure
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
PREFIX=$(realpath -m "$1")
WORK=${WORK:-${TMPDIR:-/tmp}/qt6-wasm-work}
JOBS=${JOBS:-2}
QT_VERSION=6.8.2
mkdir -p "$WORK"
t() { echo "== $(date -u +%H:%M:%S) $*"; }

t "installing Debian packages"
export DEBIAN_FRONTEND=noninteractive
PKGS="emscripten cmake ninja-build perl python3 dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools"
# shellcheck disable=SC2086
apt-get install -y -q --no-install-recommends $PKGS >/dev/null ||
    { apt-get update -q >/dev/null; apt-get install -y -q --no-install-recommends $PKGS >/dev/null; }
case "$(dpkg-query -W -f='${Version}' qt6-base-dev)" in
    $QT_VERSION*) ;;
    *) echo "host qt6-base-dev is not $QT_VERSION (QT_HOST_PATH tools must match)" >&2; exit 1 ;;
esac
# Qt finds emscripten through EMSDK; Debian's keeps emcc and its CMake platform file there.
export EMSDK=/usr/share/emscripten
emcc --version | head -n1

t "fetching and unpacking the source"
mkdir -p "$WORK/src" && cd "$WORK/src"
if ! ls qt6-base_"$QT_VERSION"*.dsc >/dev/null 2>&1; then
    if [ -n "${QT_SRC_DIR:-}" ]; then cp "$QT_SRC_DIR"/qt6-base_"$QT_VERSION"* .
    else apt-get source --download-only qt6-base; fi
fi
rm -rf qtbase
dpkg-source -x "$(ls qt6-base_"$QT_VERSION"*.dsc | tail -1)" qtbase >/dev/null

# Debian's enable_skip_plugins.patch turns QT_SKIP_AUTO_PLUGIN_INCLUSION on; a static program
# would then not link the wasm platform plugin, so it is turned off again here.
rm -rf "$WORK/build" && mkdir -p "$WORK/build" && cd "$WORK/build"
CONFIGURE=(nice -n 19 "$WORK/src/qtbase/configure"
    -platform wasm-emscripten -prefix "$PREFIX" -release -qt-host-path /usr
    -nomake examples -nomake tests
    -no-dbus -no-icu -accessibility
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport
    -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF)
t "configure: ${CONFIGURE[*]}"
"${CONFIGURE[@]}" > "$WORK/configure.log" 2>&1 || { tail -n 40 "$WORK/configure.log"; exit 1; }
grep -iE 'warning|emscripten' "$WORK/configure.log" | head -n 20 || true
[ "${CONFIGURE_ONLY:-0}" = 1 ] && { t "CONFIGURE_ONLY=1: stopping"; exit 0; }

t "build (ninja -j$JOBS under nice -n 19)"
nice -n 19 ninja -j"$JOBS" > "$WORK/build.log" 2>&1 || { tail -n 40 "$WORK/build.log"; exit 1; }
t "install"
ninja install > "$WORK/install.log" 2>&1
# The same patch also makes "skip" the default in the installed CMake files, so a program built
# against the kit would start with "Could not find the Qt platform plugin wasm". Turn it off there.
grep -rl 'set(QT_SKIP_AUTO_PLUGIN_INCLUSION ON)' "$PREFIX/lib/cmake" |
    xargs sed -i 's/set(QT_SKIP_AUTO_PLUGIN_INCLUSION ON)/set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)/'
echo "qt6-base $(dpkg-query -W -f='${Version}' qt6-base-dev)" > "$PREFIX/source-package"
if [ -n "${TARBALL:-}" ]; then
    t "packing $TARBALL"
    tar -C "$(dirname "$PREFIX")" --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner \
        -cJf "$TARBALL" "$(basename "$PREFIX")"
fi
t "done"
