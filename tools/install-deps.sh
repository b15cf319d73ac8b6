#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the build, the tests and the program need and
# this machine lacks. Quick and silent when nothing is missing. Among them, for the tests that type
# on a real desktop: Xvfb, openbox, a session bus (dbus-daemon), the XTest library and numlockx,
# which switches Num Lock on; and python3 for the check of the coroutines' shapes.
# With the argument "fuzz", also clang and libFuzzer for the fuzz preset; with "package", also
# lintian and hardening-check (devscripts), which check the package the package preset builds;
# with "reproducible", also git, diffoscope and unzip for tools/check-reproducible.sh; with
# "bench", also valgrind, whose callgrind counts the instructions for the benchmarks, and the fonts
# a GNOME or KDE desktop brings (Noto here, Cantarell already above): Qt's font look-ups cost more
# the more fonts are installed, and every machine should give the benchmarks the same verdict;
# with "windows", also the mingw-w64 cross compiler, Wine with its own fonts (its window frames
# draw with them), NSIS and pefile for the windows preset, Xvfb with xauth (the scaled Windows
# tests run in xvfb-run) and xdotool to try the installed
# program, and Qt for Windows (tools/find-qt-kit.sh), which needs Debian 13; with "web",
# Emscripten, Node.js and npm, Chromium, Firefox ESR and WebKitGTK's WebDriver with its MiniBrowser
# (the page's test in the other engines; setxkbmap, in x11-xkb-utils, gives WebKitGTK's display a
# comma layout), Qt for WebAssembly (tools/find-qt-kit.sh, Debian 13 too), brotli for Python (the
# site's compressed files), nginx with its brotli module (the page test serves the site through
# it, started on a port of its own: Debian's service is not started), and the pinned npm packages
# the browser test and the web benchmark drive Chromium with.
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev libxcb1-dev pkg-config
    fonts-dejavu-core fonts-comic-neue fonts-cantarell
    desktop-file-utils appstream dpkg-dev man-db groff-base
    xvfb openbox dbus-daemon libxtst-dev numlockx python3
)
case "${1:-}" in
    fuzz) packages+=(clang libclang-rt-dev) ;;
    package) packages+=(lintian devscripts) ;;
    reproducible) packages+=(git diffoscope unzip) ;;
    bench) packages+=(valgrind fonts-noto-core) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis python3-pefile xz-utils
                     xvfb xauth xdotool) ;;
    web) packages+=(emscripten nodejs npm chromium firefox-esr webkitgtk-webdriver x11-xkb-utils xvfb
                 zip xz-utils python3-brotli python3-fonttools python3-pyqt6
                 nginx libnginx-mod-http-brotli-static) ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    # No service starts: a web server installed for the tests has no business on port 80.
    no_services=/usr/sbin/policy-rc.d
    if [ ! -e "$no_services" ]; then
        trap '"${as_root[@]}" rm -f "$no_services"' EXIT
        printf '#!/bin/sh\nexit 101\n' | "${as_root[@]}" tee "$no_services" >/dev/null
        "${as_root[@]}" chmod 755 "$no_services"
    fi
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

case "${1:-}" in
    windows) "$(dirname "$0")/find-qt-kit.sh" windows ;;
    web) "$(dirname "$0")/find-qt-kit.sh" wasm
         npm ci --prefix "$(dirname "$0")/browser" --no-audit --no-fund --loglevel=error
         npm ci --prefix "$(dirname "$0")/closure" --no-audit --no-fund --loglevel=error ;;
esac
