#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a desktop of its own, where keys and clicks come from the X server as a
# user's do: a private X server (Xvfb, on a display number it finds free itself), the openbox
# window manager, a session bus, as every desktop has (without one, the D-Bus library would try
# to start one through X), and Num Lock on, as a ten-key user has it. Whatever it starts it ends,
# however the run ends; its exit status is the test program's.
#
#   on_own_desktop.sh PROGRAM [ARGUMENT...]
set -euo pipefail
[ $# -gt 0 ] || { sed -n '9s/^# *//p' "$0" >&2; exit 2; }

folder=$(mktemp -d)
started=()
end_all() {
    local index
    for ((index = ${#started[@]} - 1; index >= 0; index--)); do
        kill "${started[index]}" 2>/dev/null || true
        wait "${started[index]}" 2>/dev/null || true
    done
    rm -rf "$folder"
}
trap end_all EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Reads the line that `what` writes to the pipe on descriptor 3 once it is ready, or gives up.
await_ready() {
    local what=$1 log=$2 line
    if ! read -r -t 30 -u 3 line; then
        echo "$what did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
    printf '%s\n' "$line"
}

# The pipes are opened both ways, so that opening them never blocks and a read can time out.
mkfifo "$folder/display" "$folder/managed" "$folder/bus-address"
mkdir -m 700 "$folder/runtime"
export XDG_RUNTIME_DIR=$folder/runtime

# Xvfb writes the number of the display it has found free to the descriptor it is given.
exec 3<>"$folder/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
started+=($!)
display=$(await_ready Xvfb "$folder/xvfb.log")
exec 3>&-
export DISPLAY=:$display
unset WAYLAND_DISPLAY XAUTHORITY

# openbox runs its start-up command once it manages the screen. Its settings are its defaults,
# not the user's.
exec 3<>"$folder/managed"
XDG_CONFIG_HOME=$folder XDG_CACHE_HOME=$folder \
    openbox --sm-disable --startup "sh -c 'echo > $folder/managed'" \
    >"$folder/openbox.log" 2>&1 3>&- &
started+=($!)
await_ready openbox "$folder/openbox.log" >/dev/null
exec 3>&-

exec 3<>"$folder/bus-address"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$folder/runtime/bus" \
    --print-address=3 >"$folder/bus.log" 2>&1 &
started+=($!)
DBUS_SESSION_BUS_ADDRESS=$(await_ready dbus-daemon "$folder/bus.log")
export DBUS_SESSION_BUS_ADDRESS
exec 3>&-

numlockx on

QT_QPA_PLATFORM=xcb "$@" &
started+=($!)
status=0
wait "$!" || status=$?
exit "$status"
