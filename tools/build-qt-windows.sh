#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build-qt-windows.sh PREFIX
#
# Cross-builds Qt 6.8.2's qtbase for 64-bit Windows from Debian trixie's own qt6-base source
# (Debian's patches applied) with Debian's mingw-w64 GCC (posix threads), and installs it into
# PREFIX: shared release QtCore, QtGui, QtWidgets and QtTest, the qwindows platform plugin (UI
# Automation accessibility on) and the modern Windows style (windowsvista and windows11); no
# OpenGL, D-Bus, SQL, Network, Xml, Concurrent or PrintSupport. moc, rcc and uic come from
# Debian's qt6-base-dev (the same 6.8.2) through QT_HOST_PATH, so it runs on Debian 13. About 90
# minutes on two cores. PREFIX/source-package then names the Debian source package it was built
# from.
#
# Needs a deb-src entry for trixie (apt-get source). Knobs from the environment:
#   WORK=${TMPDIR:-/tmp}/qt-windows-work   source, build folder and logs
#   QT_SRC_DIR=<folder>                   a folder already holding qt6-base_6.8.2*.dsc and tarballs
#   JOBS=2                                ninja's parallelism (every compile runs under nice)
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$(realpath -m "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
work=${WORK:-${TMPDIR:-/tmp}/qt-windows-work}
jobs=${JOBS:-2}
qt_version=6.8.2
say() { echo "== $(date -u +%H:%M:%S) $*"; }

say "installing Debian packages"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
build_packages=(g++-mingw-w64-x86-64-posix cmake ninja-build perl python3 dpkg-dev xz-utils
                qt6-base-dev qt6-base-dev-tools)
if ! DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${build_packages[@]}"; then
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${build_packages[@]}"
fi
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case "$host_version" in
    "$qt_version"*) ;;
    *) echo "Debian's qt6-base-dev is $host_version; the host tools must be $qt_version" >&2; exit 1 ;;
esac

say "fetching and unpacking Debian's qt6-base source"
mkdir -p "$work/src"
cd "$work/src"
if ! ls qt6-base_"$qt_version"*.dsc >/dev/null 2>&1; then
    if [ -n "${QT_SRC_DIR:-}" ]; then
        cp "$QT_SRC_DIR"/qt6-base_"$qt_version"* .
    elif ! apt-get source --download-only qt6-base; then
        echo "apt-get source failed: add a deb-src line for trixie to apt's sources" >&2
        exit 1
    fi
fi
rm -rf qtbase
dpkg-source -x "$(ls qt6-base_"$qt_version"*.dsc | tail -1)" qtbase >/dev/null
source_package=$(dpkg-parsechangelog -l qtbase/debian/changelog -S Source)
source_version=$(dpkg-parsechangelog -l qtbase/debian/changelog -S Version)

# Two mends a plain configure needs:
# - Debian's source lacks src/3rdparty/wintab (wintab.h): tablet events off.
# - Debian's cross patch turns androiddeployqt on whenever cross-compiling: off.
# DirectWrite and Direct2D stay on, as Qt's default: Qt 6.8.2's Windows platform does not compile
# with either off. Fonts go through DirectWrite unless the program asks the platform for GDI.
configure=(nice -n 19 "$work/src/qtbase/configure"
    -prefix "$prefix" -release -shared -qt-host-path /usr -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-zstd -no-glib
    -qt-doubleconversion -qt-pcre -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz
    -accessibility
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-feature-vulkan -no-feature-tabletevent
    -no-feature-androiddeployqt
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
rm -rf "$work/build"
mkdir -p "$work/build"
cd "$work/build"
say "configuring (log: $work/configure.log)"
"${configure[@]}" >"$work/configure.log" 2>&1
say "building (log: $work/build.log)"
nice -n 19 ninja -j"$jobs" >"$work/build.log" 2>&1
say "installing into $prefix"
rm -rf "$prefix"
cmake --install . >"$work/install.log" 2>&1

# The mingw run-time DLLs every program built with it needs beside it.
for dll in /usr/lib/gcc/x86_64-w64-mingw32/*-posix/libstdc++-6.dll \
           /usr/lib/gcc/x86_64-w64-mingw32/*-posix/libgcc_s_seh-1.dll \
           /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
    cp "$dll" "$prefix/bin/"
done
echo "$source_package $source_version" > "$prefix/source-package"
say "done"
