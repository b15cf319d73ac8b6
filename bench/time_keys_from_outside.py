#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times keystrokes as a user meets them: from a real X key (XTest) to the end of the window's
screen update (its last damage event before a quiet gap), alternating the program's test
window with the bare-Qt window doing the same edit, optionally with the Orca screen reader
listening. Run it in an X session with the AT-SPI bus (Xvfb, a window manager, a D-Bus
session); it needs python3-xlib and xdotool, and orca with speech-dispatcher for --orca.

    bench/time_keys_from_outside.py [--orca] [--rounds N] [--keys N] [--pause MS] PROBE ENTRIES...

PROBE is build/release/bench/quorvane_keystroke_window_probe. Prints the median and the 95th
percentile of a digit and of Enter for each window and list length, per round and pooled.
Keys follow each other as soon as the screen is quiet; --pause waits that much longer before
each key, as a typist's pace leaves a screen reader time to finish speaking.
"""
import argparse
import os
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../tools"))
from orca_prefs import prepare_orca  # noqa: E402

QUIET_SECONDS = 0.030


class Screen:
    def __init__(self):
        self.display = display.Display()
        self.display.damage_query_version()

    def keycode(self, keysym_name):
        return self.display.keysym_to_keycode(XK.string_to_keysym(keysym_name))

    def time_key(self, keycode):
        """Milliseconds from pressing the key to the last damage before a quiet gap."""
        d = self.display
        while d.pending_events():
            d.next_event()
        start = time.monotonic()
        xtest.fake_input(d, X.KeyPress, keycode)
        xtest.fake_input(d, X.KeyRelease, keycode)
        d.flush()
        last = None
        give_up = start + 2.0
        while True:
            wait = (last + QUIET_SECONDS if last else give_up) - time.monotonic()
            if wait <= 0:
                break
            if d.pending_events() or select.select([d.fileno()], [], [], wait)[0]:
                while d.pending_events():
                    if d.next_event().type == d.extension_event.DamageNotify:
                        last = time.monotonic()
        return None if last is None else (last - start) * 1000.0


def type_into(screen, probe, kind, entries, keys, pause):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    window = subprocess.Popen([probe, kind, str(entries)], env=env, text=True,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        xid = int(window.stdout.readline())
        # Lets the screen reader finish presenting the new window.
        time.sleep(3)
        subprocess.run(["xdotool", "windowactivate", "--sync", str(xid)], check=True)
        time.sleep(1)
        watched = screen.display.create_resource_object("window", xid).damage_create(
            damage.DamageReportRawRectangles)
        digit_key, enter_key = screen.keycode("KP_5"), screen.keycode("KP_Enter")
        times = {"digit": [], "Enter": []}
        for _ in range(keys):
            for name, keycode in (("digit", digit_key), ("Enter", enter_key)):
                time.sleep(pause)
                taken = screen.time_key(keycode)
                if taken is not None:
                    times[name].append(taken)
        screen.display.damage_destroy(watched)
        screen.display.flush()
        return times
    finally:
        window.terminate()
        window.wait(5)


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--orca", action="store_true")
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("--keys", type=int, default=150)
    parser.add_argument("--pause", type=float, default=0, help="milliseconds before each key")
    parser.add_argument("probe")
    parser.add_argument("entries", type=int, nargs="+")
    args = parser.parse_args()

    orca = None
    if args.orca:
        prepare_orca(os.environ["HOME"])
        orca = subprocess.Popen(["orca"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(6)
    screen = Screen()
    pooled = {}
    try:
        for round_number in range(1, args.rounds + 1):
            for entries in args.entries:
                for kind in ("program", "bare"):
                    times = type_into(screen, args.probe, kind, entries, args.keys,
                                      args.pause / 1000.0)
                    for key, values in times.items():
                        pooled.setdefault((kind, entries, key), []).extend(values)
                        print("round %d %-7s %5d %-5s median %6.2f ms  p95 %6.2f ms" % (
                            round_number, kind, entries, key, statistics.median(values),
                            percentile(values, 0.95)), flush=True)
    finally:
        if orca:
            orca.terminate()
            orca.wait(5)
    print("pooled")
    for (kind, entries, key), values in sorted(pooled.items()):
        print("        %-7s %5d %-5s median %6.2f ms  p95 %6.2f ms" % (
            kind, entries, key, statistics.median(values), percentile(values, 0.95)))


if __name__ == "__main__":
    main()
