#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts Qt for 64-bit Windows (mingw-w64) into .cache/qt-windows/prefix, where the windows preset
# looks for it: unpacked from the shared kit beside the clone (../shared/qt-windows, or
# QUORVANE_QT_KIT) after checking its SHA-256, else built from Debian's own Qt source by
# tools/build-qt-windows.sh (about 45 minutes on two cores). Quick when it is already there.
# prefix/source-package names the Debian source package Qt was built from, for the notices the
# Windows folder ships.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
kit=${QUORVANE_QT_KIT:-$root/../shared/qt-windows}
tarball=$kit/qt6-mingw-6.4.2.tar.xz
expected_sha256=d5e22dc880a94e9e542a0790c622f5eebe4c6a90ea562c282912a7f85239e7f6
kit_source_package="qt6-base 6.4.2+dfsg-10"
cache=$root/.cache/qt-windows
stamp=$cache/made-from

if [ -f "$stamp" ] && [ -f "$cache/prefix/lib/cmake/Qt6/Qt6Config.cmake" ] \
   && [ -f "$cache/prefix/source-package" ]; then
    exit 0
fi
rm -rf "$cache"
mkdir -p "$cache"

if [ -f "$tarball" ]; then
    actual_sha256=$(sha256sum "$tarball" | cut -d' ' -f1)
    if [ "$actual_sha256" != "$expected_sha256" ]; then
        echo "find-qt-windows.sh: $tarball has SHA-256 $actual_sha256, not $expected_sha256" >&2
        exit 1
    fi
    tar -xJf "$tarball" -C "$cache"
    echo "$kit_source_package" > "$cache/prefix/source-package"
    echo "$tarball $actual_sha256" > "$stamp"
else
    echo "find-qt-windows.sh: no kit at $kit; building Qt for Windows (about 45 minutes)" >&2
    "$root/tools/build-qt-windows.sh" "$cache/prefix"
    echo "built by tools/build-qt-windows.sh" > "$stamp"
fi
