#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says after each Enter in a practice, read from its debug log.

Run inside ../shared/tools/desktop.sh (an X display, a window manager and the accessibility bus),
with Debian's orca, speech-dispatcher, speech-dispatcher-espeak-ng, python3-pyatspi and xdotool:

    ../shared/tools/desktop.sh /usr/bin/python3 tools/orca-next-number.py PROGRAM [ENTRIES]

Starts Orca with its debug log, then the program; opens an untimed practice and types ENTRIES
(default 3) numbers of the source list on the keypad, each with Enter. For each Enter it prints
every utterance Orca made after it, and checks that the last one that names a number names the
new next number and that none names the number just typed. Exits non-zero when a check fails.
"""
import datetime
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../shared/tools"))
import qv  # noqa: E402
from orca_prefs import prepare_orca  # noqa: E402

SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?:\s*\{.*)?$", re.M)
SETTLE_SECONDS = 5.0


def utterances(log):
    """(time of day, text) of every utterance in Orca's debug log, which it writes out in full
    only when it ends."""
    with open(log, errors="replace") as f:
        return SPEECH.findall(f.read())


def time_of_day():
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


def names(utterance, number):
    return re.search(r"(?<![\d.])%s(?!\.?\d)" % re.escape(number), utterance) is not None


def main():
    program = sys.argv[1]
    entries = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    home = os.environ["HOME"]
    prepare_orca(home)
    log = os.path.join(home, "orca-debug.out")
    orca = subprocess.Popen(["orca", "--debug-file", log], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    app_proc = None
    entered = []  # (time of Enter, time the next typing starts, number typed, number next)
    try:
        qv.wait_for(lambda: any(a is not None and a.name == "orca"
                                for a in qv.pyatspi.Registry.getDesktop(0)), 60, "Orca")
        app_proc = qv.launch([program])
        app = qv.wait_app("Quorvane", timeout=30, pid=app_proc.pid)
        main_window = qv.wait_window(app, "Quorvane", timeout=30)
        qv.click(qv.find(main_window, "push button", "Untimed Practice", timeout=5))
        source = qv.find(app, "list", "Source List", timeout=10)
        qv.focus(qv.find(app, "text", "User Input", timeout=10))
        time.sleep(SETTLE_SECONDS)
        for _ in range(entries):
            typed, following = qv.list_items(source, 0, 2)
            qv.type_keys(qv.keypad(typed))
            time.sleep(SETTLE_SECONDS)
            pressed = time_of_day()
            qv.type_keys(qv.keypad("\n"))
            time.sleep(SETTLE_SECONDS)
            entered.append((pressed, time_of_day(), typed, following))
    finally:
        if app_proc:
            qv.stop(app_proc)
        qv.stop(orca)
    said = utterances(log)
    print("orca:", subprocess.run(["orca", "--version"], capture_output=True,
                                  text=True).stdout.strip())
    failures = 0
    for pressed, settled, typed, following in entered:
        after = [text for at, text in said if pressed < at < settled]
        numbered = [text for text in after if re.search(r"\d", text)]
        good = bool(numbered) and names(numbered[-1], following) and not any(
            names(text, typed) for text in after)
        failures += not good
        print("typed %s, next %s: %s" % (typed, following, "ok" if good else "WRONG"))
        for text in after:
            print("    said: %s" % text)
    print("%d passed, %d failed" % (len(entered) - failures, failures))
    return 1 if failures or not entered else 0

if __name__ == "__main__":
    sys.exit(main())
