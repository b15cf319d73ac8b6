#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wine-run.sh PROGRAM [ARGUMENT...]
# Runs a Windows program of the windows preset under Wine (the preset's
# CMAKE_CROSSCOMPILING_EMULATOR), in a Wine prefix of its own, made on first use
# (WINEPREFIX, build/windows/wineprefix by default). PROGRAM may also be a program Wine brings,
# such as reg. The Qt DLLs and plugins come from the Windows Qt the preset builds with, the run-time
# DLLs (the stack protector's among them) from the cross compiler.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build/windows/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to download Mono or Gecko: nothing here needs .NET or a web view.
export WINEDLLOVERRIDES="mscoree,mshtml="
qt_for_windows="Z:${root//\//\\}\\.cache\\qt-windows\\prefix"
compiler_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libssp-0.dll)")
export WINEPATH="$qt_for_windows\\bin;Z:${compiler_runtime//\//\\}"
# Wine keeps the Linux QT_* variables from Windows programs and hands on WINEQT_* as QT_*. Qt's
# messages go to stderr, as on Linux, not to the Windows debugger.
export QT_FORCE_STDERR_LOGGING=1
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Z0-9_]*=')
export WINEQT_PLUGIN_PATH="$qt_for_windows\\plugins"

# Tests run two at a time: the first one makes the prefix, the other waits for it.
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || wine wineboot --init >/dev/null 2>&1
) 9>"$WINEPREFIX.lock"

exec wine "$@"
