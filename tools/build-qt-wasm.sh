#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build-qt-wasm.sh PREFIX
#
# Builds Qt's qtbase 6.8.2 for WebAssembly (static, single-threaded: Qt's defaults for wasm) from
# Debian 13's own qt6-base source package (Debian's patches applied) with Debian 13's emscripten
# (3.1.69, which ships its system libraries prebuilt, so nothing is downloaded), and installs it
# into PREFIX. Host tools (moc, rcc, uic, syncqt) come from Debian's qt6-base-dev 6.8.2 via
# QT_HOST_PATH, so run it on Debian 13 (trixie).
#
# Two kits, by KIT (README.md says what each holds):
#   KIT=lean (default)  compiled for size (-optimize-size: -Oz), the Widgets and Gui features a
#                       program of line edits, lists, buttons, menus, message boxes and a rich-text
#                       viewer does not use left out, and Qt's embedded DejaVu Sans Mono dropped
#                       (DejaVu Sans stays): qt6-wasm-6.8.2-lean.
#   KIT=full            the first kit: Qt's defaults (-Os), every Widgets feature: qt6-wasm-6.8.2.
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
KIT=${KIT:-lean}
QT_VERSION=6.8.2
mkdir -p "$WORK"
t() { echo "== $(date -u +%H:%M:%S) $*"; }

# Features the lean kit leaves out. Kept on purpose: accessibility, cssparser (the help viewer's
# HTML needs it for bold text and list bullets), textbrowser, menus, message boxes, QSettings.
LEAN_OFF="datetimeedit datetimeparser dockwidget gestures mimetype style-stylesheet
  itemviews tableview treeview listview columnview listwidget tablewidget treewidget
  combobox completer fscompleter fontcombobox textmarkdownreader textmarkdownwriter textodfwriter
  imageformat_bmp imageformat_ppm imageformat_jpeg jpeg gif ico movie pdf
  colordialog fontdialog filedialog inputdialog progressdialog errormessage wizard mdiarea
  calendarwidget undoview undogroup undostack keysequenceedit systemtrayicon sessionmanager
  syntaxhighlighter dial lcdnumber splashscreen commandlinkbutton toolbox splitter tabwidget
  tabbar toolbar statusbar sizegrip rubberband scroller spinbox progressbar whatsthis
  graphicsview graphicseffect xmlstream"
case "$KIT" in
    lean) EXTRA=(-optimize-size)
          for f in $LEAN_OFF; do EXTRA+=("-no-feature-$f"); done ;;
    full) EXTRA=() ;;
    *) echo "KIT must be lean or full" >&2; exit 2 ;;
esac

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
if [ "$KIT" = lean ]; then
    # DejaVu Sans Mono is embedded beside DejaVu Sans for monospace text, which the lean kit's
    # programs do not show: 0.3 MB less to download.
    sed -i "/DejaVuSansMono.ttf/d" qtbase/src/plugins/platforms/wasm/CMakeLists.txt \
        qtbase/src/plugins/platforms/wasm/qwasmfontdatabase.cpp
fi

# Debian's enable_skip_plugins.patch turns QT_SKIP_AUTO_PLUGIN_INCLUSION on; a static program
# would then not link the wasm platform plugin, so it is turned off again here.
rm -rf "$WORK/build" && mkdir -p "$WORK/build" && cd "$WORK/build"
CONFIGURE=(nice -n 19 "$WORK/src/qtbase/configure"
    -platform wasm-emscripten -prefix "$PREFIX" -release -qt-host-path /usr
    -nomake examples -nomake tests
    -no-dbus -no-icu -accessibility
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport "${EXTRA[@]}"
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
