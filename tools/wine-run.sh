#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wine-run.sh PROGRAM [ARGUMENT...]
# wine-run.sh --keep-server | --end-server | --server-gone
# Runs a Windows program of the windows preset under Wine (the preset's
# CMAKE_CROSSCOMPILING_EMULATOR), in a Wine prefix of its own, made on first use
# (WINEPREFIX, build/windows/wineprefix by default). PROGRAM may also be a program Wine brings,
# such as reg. The Qt DLLs and plugins come from the Windows Qt the preset builds with, the run-time
# DLLs (the stack protector's among them) from the cross compiler.
# --keep-server starts the prefix's Wine server to stay until --end-server, after ending one that
# an earlier run left: the tests then never start against a server that is shutting down or
# starting up. Debian's server otherwise ends the moment its last program does, takes its system
# programs down over the next seconds, and a program that starts meanwhile waits for it.
# --server-gone waits until the prefix has no server, so that the next program starts a new one,
# which reads the prefix's settings afresh (the display scale among them).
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

case "${1:-}" in
    # The server and Wine's own programs, started with it by wineboot, stay in the background with
    # none of the caller's output: a test that started them would wait for them to end.
    --keep-server) wineserver -k 2>/dev/null || true
                   wineserver -w
                   wineserver -p </dev/null >/dev/null 2>&1
                   exec wine wineboot </dev/null >/dev/null 2>&1 ;;
    # Ending a server that has already gone is no fault.
    --end-server) wineserver -k 2>/dev/null || true
                  exit 0 ;;
    --server-gone) exec wineserver -w ;;
esac
exec wine "$@"
