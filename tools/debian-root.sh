#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on another Debian release without a second machine: makes a fresh root of
# RELEASE (bookworm, trixie, ...) from Debian's registry with debootstrap, clones this checkout's
# current commit into it (commit first: what is not committed is not there) with the Qt kits for
# Windows and WebAssembly beside it (../shared/qt-windows, or QUORVANE_QT_KIT, and
# ../shared/qt-wasm), and runs COMMAND in that clone through chroot, as root; then unmounts and
# removes the root. Nothing is kept from one run to the next. Run it as root.
#
#   tools/debian-root.sh RELEASE [COMMAND]
#
# COMMAND is a shell command line, by default an interactive shell. KEEP_ROOT=DIR makes the root
# in DIR and leaves it there afterwards, for a look around; a DIR that already holds a root is used
# again as it is, with a fresh clone.
set -euo pipefail

if [ $# -lt 1 ] || [ "$(id -u)" -ne 0 ]; then
    sed -n '3,14s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
release=$1
command=${2:-bash}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

if [ -n "${KEEP_ROOT:-}" ]; then
    root=$(mkdir -p "$KEEP_ROOT" && cd "$KEEP_ROOT" && pwd)
else
    root=$(mktemp -d "${TMPDIR:-/var/tmp}/quorvane-$release.XXXXXX")
fi

mounted() {
    grep -q " $root/$1 " /proc/mounts
}

# /dev and /sys are bound from this machine: they must be unmounted before anything below them
# is removed, or removing the root would empty the machine's own.
unmount_all() {
    local point
    for point in dev sys proc; do
        if mounted "$point"; then
            umount -R "$root/$point" || umount -R -l "$root/$point"
        fi
    done
}

finish() {
    unmount_all
    if [ -z "${KEEP_ROOT:-}" ]; then
        if mounted dev || mounted sys || mounted proc; then
            echo "debian-root.sh: $root is still mounted; left in place" >&2
        else
            rm -rf --one-file-system "$root"
        fi
    fi
}
trap finish EXIT

if [ ! -x "$root/usr/bin/apt-get" ]; then
    command -v debootstrap >/dev/null || {
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
    }
    echo "debian-root.sh: making a $release root in $root" >&2
    # git, for the clone inside is a checkout: the package workflows date files by its last commit.
    debootstrap --variant=minbase --include=git "$release" "$root" >"$root.debootstrap.log" 2>&1 || {
        tail -n 20 "$root.debootstrap.log" >&2
        exit 1
    }
    rm -f "$root.debootstrap.log"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The certificate authorities this machine adds to Debian's, so that the root reaches the package
# registries that use TLS (npm) as this machine does; ca-certificates takes them in when it is
# installed, or at once where it already is.
if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp -rL /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
    if [ -x "$root/usr/sbin/update-ca-certificates" ]; then
        chroot "$root" /usr/sbin/update-ca-certificates >/dev/null
    fi
fi

rm -rf "$root/src/quorvane"
mkdir -p "$root/src"
git clone --quiet --no-hardlinks "$source_dir" "$root/src/quorvane"
git -C "$root/src/quorvane" checkout --quiet --detach "$(git -C "$source_dir" rev-parse HEAD)"
# Qt for Windows and for WebAssembly, where the clone inside looks for them (tools/find-qt-kit.sh).
for kind in windows wasm; do
    qt_kit=$source_dir/../shared/qt-$kind
    [ "$kind" != windows ] || qt_kit=${QUORVANE_QT_KIT:-$qt_kit}
    if [ -d "$qt_kit" ]; then
        rm -rf "$root/src/shared/qt-$kind"
        mkdir -p "$root/src/shared"
        cp -rL "$qt_kit" "$root/src/shared/qt-$kind"
    fi
done

mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

echo "debian-root.sh: running on Debian $(cat "$root/etc/debian_version"): $command" >&2
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /src/quorvane && eval "$1"' bash "$command"
