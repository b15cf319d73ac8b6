#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts Qt for 64-bit Windows (mingw-w64) into .cache/qt-windows/prefix, where the windows preset
# looks for it: unpacked from the shared kit beside the clone (../shared/qt-windows, or
# QUORVANE_QT_KIT) after checking its SHA-256, else built from Debian's own Qt source by
# tools/build-qt-windows.sh (about 90 minutes on two cores). Quick when it is already there.
# prefix/source-package names the Debian source package Qt was built from, for the notices the
# Windows folder ships. Qt 6.8.2 is built with Debian 13's tools, and moc, rcc and uic must be that
# same version: the Windows build runs on Debian 13 (tools/debian-root.sh trixie on Debian 12).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
kit=${QUORVANE_QT_KIT:-$root/../shared/qt-windows}
qt_version=6.8.2
tarball=$kit/qt6-mingw-$qt_version.tar.xz
expected_sha256=2a9191b558f032b4fbdb0bfffa69e62705608e4d27b5a02330254b1755598844
kit_source_package="qt6-base $qt_version+dfsg-9+deb13u2"
cache=$root/.cache/qt-windows
stamp=$cache/made-from

host_tools=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
case "$host_tools" in
    "$qt_version"*) ;;
    *) echo "find-qt-windows.sh: Qt for Windows is $qt_version and needs moc, rcc and uic of the" \
            "same version (Debian 13's qt6-base-dev-tools), not '$host_tools';" \
            "on Debian 12: sudo tools/debian-root.sh trixie 'tools/install-deps.sh windows && ...'" >&2
       exit 1 ;;
esac

if [ -f "$stamp" ] && [ -f "$cache/prefix/lib/cmake/Qt6/Qt6Config.cmake" ] \
   && grep -q " $qt_version" "$cache/prefix/source-package" 2>/dev/null; then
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
    echo "find-qt-windows.sh: no kit at $kit; building Qt for Windows (about 90 minutes)" >&2
    "$root/tools/build-qt-windows.sh" "$cache/prefix"
    echo "built by tools/build-qt-windows.sh" > "$stamp"
fi
