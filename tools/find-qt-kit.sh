#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts Qt for another platform where its preset looks for it: KIND "windows" (64-bit Windows,
# mingw-w64) into .cache/qt-windows/prefix, KIND "wasm" (WebAssembly, Emscripten) into
# .cache/qt-wasm/prefix. Each is unpacked from the shared kit beside the clone
# (../shared/qt-windows, or QUORVANE_QT_KIT, and ../shared/qt-wasm) after checking its SHA-256, else
# built from Debian's own Qt source by tools/build-qt-KIND.sh (Windows: about 90 minutes on two
# cores). Quick when it is already there. prefix/source-package names the Debian source package Qt
# was built from, for the notices each package ships. Qt 6.8.2 is built with Debian 13's tools,
# and moc, rcc and uic must be that same version: these builds run on Debian 13
# (tools/debian-root.sh trixie on Debian 12).
#
#   tools/find-qt-kit.sh windows|wasm
set -euo pipefail

kind=${1:-}
qt_version=6.8.2
case "$kind" in
    windows) tarball_name=qt6-mingw-$qt_version.tar.xz
             unpacked=prefix
             expected_sha256=2a9191b558f032b4fbdb0bfffa69e62705608e4d27b5a02330254b1755598844 ;;
    # The lean kit: Qt compiled for size, without the features the program does not use.
    wasm) tarball_name=qt6-wasm-$qt_version-lean.tar.xz
          unpacked=qt6-wasm-$qt_version-lean
          expected_sha256=c3acb11da41c090569facce57cc877bdaba284d5e497139d2a3e1be536aea19f ;;
    *) sed -n '3,13s/^# \{0,1\}//p' "$0" >&2
       exit 2 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
kit=$root/../shared/qt-$kind
[ "$kind" != windows ] || kit=${QUORVANE_QT_KIT:-$kit}
tarball=$kit/$tarball_name
kit_source_package="qt6-base $qt_version+dfsg-9+deb13u2"
cache=$root/.cache/qt-$kind
stamp=$cache/made-from

host_tools=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
case "$host_tools" in
    "$qt_version"*) ;;
    *) echo "find-qt-kit.sh: Qt for $kind is $qt_version and needs moc, rcc and uic of the" \
            "same version (Debian 13's qt6-base-dev-tools), not '$host_tools';" \
            "on Debian 12: sudo tools/debian-root.sh trixie 'tools/install-deps.sh $kind && ...'" >&2
       exit 1 ;;
esac

# Kept while it is the kit named above (or one built here): a new kit replaces an old one.
if grep -qE " $expected_sha256\$|^built by " "$stamp" 2>/dev/null \
   && [ -f "$cache/prefix/lib/cmake/Qt6/Qt6Config.cmake" ] \
   && grep -q " $qt_version" "$cache/prefix/source-package" 2>/dev/null; then
    exit 0
fi
rm -rf "$cache"
mkdir -p "$cache"

if [ -f "$tarball" ]; then
    actual_sha256=$(sha256sum "$tarball" | cut -d' ' -f1)
    if [ "$actual_sha256" != "$expected_sha256" ]; then
        echo "find-qt-kit.sh: $tarball has SHA-256 $actual_sha256, not $expected_sha256" >&2
        exit 1
    fi
    tar -xJf "$tarball" -C "$cache"
    [ "$unpacked" = prefix ] || mv "$cache/$unpacked" "$cache/prefix"
    echo "$kit_source_package" > "$cache/prefix/source-package"
    echo "$tarball $actual_sha256" > "$stamp"
else
    echo "find-qt-kit.sh: no kit at $kit; building Qt for $kind from Debian's source" >&2
    "$root/tools/build-qt-$kind.sh" "$cache/prefix"
    echo "built by tools/build-qt-$kind.sh" > "$stamp"
fi
