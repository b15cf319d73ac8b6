#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs an untimed practice in the program as a keypad user would and checks the results.

Run inside ../shared/tools/desktop.sh, with Debian's python3-pyatspi and xdotool, on a built or
an installed program:

    ../shared/tools/desktop.sh /usr/bin/python3 tools/check-practice.py [PROGRAM]

PROGRAM defaults to the installed `quorvane`. The practice is started from the main window
through the accessibility bus; three numbers of the source list are typed on the keypad as shown
and a fourth with its last digit changed, each with Enter; then Results. The results window must
show what those keys give: every digit a keystroke, one keystroke error, four numbers of which one
is wrong. Prints the figures and exits non-zero when one differs.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../shared/tools"))
import qv  # noqa: E402

FIGURES = ["Keystrokes:", "Keystroke errors", "Keystroke accuracy (%)", "Numbers:",
           "Number errors", "Number accuracy (%)"]


def mistyped(number):
    """The number with its last digit changed: one keystroke wrong, the length unchanged."""
    return number[:-1] + ("1" if number[-1] != "1" else "2")


def expected_figures(typed):
    keys = sum(len(number) for number in typed)
    return {"Keystrokes:": str(keys), "Keystroke errors": "1",
            "Keystroke accuracy (%)": "%.2f" % ((1 - 1 / keys) * 100), "Numbers:": "4",
            "Number errors": "1", "Number accuracy (%)": "75.00"}


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "quorvane"
    proc = qv.launch([program])
    try:
        app = qv.wait_app("Quorvane", timeout=30, pid=proc.pid)
        main_window = qv.wait_window(app, "Quorvane", timeout=30)
        qv.click(qv.find(main_window, "push button", "Untimed Practice", timeout=5))
        source = qv.find(app, "list", "Source List", timeout=10)
        qv.focus(qv.find(app, "text", "User Input", timeout=10))
        typed = []
        for entry in range(4):
            number = qv.list_items(source, 0, 1)[0]
            typed.append(number if entry < 3 else mistyped(number))
            qv.type_keys(qv.keypad(typed[-1] + "\n"))
            qv.wait_for(lambda: qv.list_items(source, 0, 1)[0] != number, 5, "the next number")
        qv.click(qv.find(app, "push button", "Results", timeout=5))
        results = qv.wait_window(app, "Quorvane Results", timeout=10)
        shown = {name: qv.text_of(qv.find(results, "text", name, timeout=5)) for name in FIGURES}
    finally:
        qv.stop(proc)
    expected = expected_figures(typed)
    for name in FIGURES:
        verdict = "ok" if shown[name] == expected[name] else "WRONG, expected " + expected[name]
        print("%-24s %-8s %s" % (name, shown[name], verdict))
    return 0 if shown == expected else 1


if __name__ == "__main__":
    sys.exit(main())
