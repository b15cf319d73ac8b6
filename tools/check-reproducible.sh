#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-reproducible.sh [COMMIT]
#
# Builds the Debian package, the Windows installer and the zip twice, from two clean clones of one
# commit (HEAD by default) in two folders, one build after the other, and compares the .deb,
# quorvane.exe (from the zip), the zip, the installer and the source tarball byte for byte. Where
# two files differ, diffoscope shows how (its report is kept beside the builds). Exits non-zero
# when anything differs.
#
# Each build runs the configure, build and package steps of the package and windows workflows;
# their tests and the benchmarks are left out, as they ship nothing. Both clones use this clone's
# Qt for Windows (.cache/qt-windows, from tools/install-deps.sh windows, which needs Debian 13).
# WORK=<folder> says where the clones go (default: a new temporary folder).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
work=${WORK:-$(mktemp -d "${TMPDIR:-/tmp}/quorvane-reproducible.XXXXXX")}
say() { echo "== $(date -u +%H:%M:%S) $*"; }

"$root/tools/install-deps.sh" package
"$root/tools/install-deps.sh" windows
"$root/tools/install-deps.sh" reproducible

# build FOLDER: a clean clone of the commit in FOLDER, built and packaged for Debian and Windows.
build() {
    local folder=$1
    say "building $commit in $folder"
    rm -rf "$folder"
    git clone -q --no-checkout "$root" "$folder"
    git -C "$folder" checkout -q --detach "$commit"
    mkdir -p "$folder/.cache"
    ln -s "$root/.cache/qt-windows" "$folder/.cache/qt-windows"
    (
        cd "$folder"
        nice -n 10 cmake --preset release -DQUORVANE_BUILD_BENCHMARKS=OFF
        nice -n 10 cmake --build --preset release
        nice -n 10 cpack --preset release
        nice -n 10 cmake --preset windows -DBUILD_TESTING=OFF -DQUORVANE_BUILD_BENCHMARKS=OFF
        nice -n 10 cmake --build --preset windows
        nice -n 10 cpack --preset windows
    ) >"$folder.log" 2>&1 || { tail -n 30 "$folder.log"; echo "build in $folder failed" >&2; exit 1; }
    local zip
    zip=$(ls "$folder"/build/package/quorvane-*-win64.zip)
    unzip -p "$zip" "$(unzip -Z1 "$zip" | grep '/quorvane\.exe$')" >"$folder/build/package/quorvane.exe"
}

first=$work/first
second=$work/second-build-elsewhere
build "$first"
build "$second"

say "comparing"
differing=0
for path in "$first"/build/package/*.{deb,exe,zip,tar.xz}; do
    name=$(basename "$path")
    if cmp -s "$path" "$second/build/package/$name"; then
        echo "same:   $name $(sha256sum <"$path" | cut -d' ' -f1)"
    else
        echo "differ: $name (diffoscope: $work/$name.diffoscope.txt)"
        diffoscope --text "$work/$name.diffoscope.txt" "$path" "$second/build/package/$name" || true
        head -n 40 "$work/$name.diffoscope.txt"
        differing=$((differing + 1))
    fi
done
say "$differing of $(ls "$first"/build/package/*.{deb,exe,zip,tar.xz} | wc -l) files differ (builds in $work)"
[ "$differing" -eq 0 ]
