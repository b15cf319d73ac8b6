#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random actions against the Windows build under Wine, as an unlucky person might take them.

Usage, inside an X display with a window manager (../shared/tools/desktop.sh):

    tools/wine-monkey.py PROGRAM SECONDS SEED

PROGRAM is the built or installed quorvane.exe; it runs through tools/wine-run.sh, in a Wine
prefix of its own (build/windows/monkey-wineprefix, or WINEPREFIX). For SECONDS, each step, chosen
by SEED, presses keypad and other keys (some in bursts with no gap, or two at once, as fast
typists land them), presses an access key, clicks a random point of one of
the program's visible windows, answers a message box, types an odd text into a range field, or
waits. After each step it checks that the program still runs (a process ending with a non-zero
status, Wine's crash dialog or a backtrace in its output is a crash), that some window of it is
visible within a few seconds (else the user is stranded), and that at most one test window and
one results window are shown. Each finding is printed with the seed and the last actions; a
program that ends through Exit is started again. The last line is
'crashes: N, strandings: N, violations: N'; the exit status is 1 when any is not 0.
"""
import os
import random
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WINE_RUN = os.path.join(ROOT, "tools", "wine-run.sh")

TEXTS = ["", "abc", "5", "-5", "0", "10", "1e9", "99999999999", "-2147483648", "2147483647", "3e4",
         " 7 ", "0x10", "\u0663", "1.5", "9999", "-0", "nan", "32767", "%s%n"]
KEYS = ["KP_1", "KP_5", "KP_9", "KP_0", "KP_Decimal", "KP_Subtract", "KP_Enter", "Return",
        "BackSpace", "a", "Escape", "Tab", "F1", "ctrl+z", "space", "Delete", "Home", "KP_Enter",
        "KP_1", "alt+F4", "Left", "shift+Tab"]
# The windows' access keys: the three tests, Results, Exit, and the menus.
ACCESS_KEYS = ["alt+o", "alt+t", "alt+u", "alt+r", "alt+x", "alt+f", "alt+h", "alt+d", "alt+a"]
# What a burst draws from: every key above, and a box's answers, but not Exit, which would end
# most runs early.
BURST_KEYS = KEYS + [k for k in ACCESS_KEYS if k != "alt+x"] + ["y", "n", "Return", "Escape"]
# Where the range fields lie in the main window's client area, in its design units (twips), and
# how large that area is: the window scales its design as a whole, under its menu bar.
CLIENT_TWIPS = (4812, 2724)
RANGE_FIELDS = {"Minimum": (3906, 864), "Maximum": (3906, 1464), "Numbers": (3906, 2064)}
MWM_DECOR_TITLE, MWM_DECOR_MENU, MWM_FUNC_CLOSE = 0x08, 0x10, 0x20
CRASH_OUTPUT = re.compile(r"Unhandled exception|Unhandled page fault|Backtrace:|wine: Unhandled")


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, errors="replace").stdout


class Window:
    """One managed X window of Wine's, with what tells Quorvane's windows apart."""

    def __init__(self, xid):
        self.xid = xid
        props = run("xprop", "-id", xid, "WM_CLASS", "_NET_WM_NAME", "_MOTIF_WM_HINTS",
                    "WM_STATE")
        self.iconic = "window state: Iconic" in props
        name = re.search(r'_NET_WM_NAME\(UTF8_STRING\) = "(.*)"', props)
        self.title = name.group(1) if name else ""
        self.wm_class = (re.search(r'WM_CLASS\(STRING\) = (.*)', props) or [None, ""])[1].lower()
        hints = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (.*)", props)
        fields = [int(v, 0) for v in hints.group(1).split(",")] if hints else []
        self.functions = fields[1] if len(fields) > 1 else 0
        self.decorations = fields[2] if len(fields) > 2 else 0
        self.box = False  # set by message_boxes()
        info = run("xwininfo", "-id", xid)
        self.viewable = "IsViewable" in info
        numbers = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)",
                                                      info)}
        self.x, self.y = numbers.get("Absolute upper-left X", 0), numbers.get("Absolute upper-left Y", 0)
        self.width, self.height = numbers.get("Width", 0), numbers.get("Height", 0)

    @property
    def is_results(self):
        return self.title == "Quorvane Results"

    @property
    def is_test(self):
        # The test window has a title bar and no system menu; the main window and the message
        # boxes have one, the splash has neither.
        return (self.title == "Quorvane" and self.decorations & MWM_DECOR_TITLE
                and not self.decorations & MWM_DECOR_MENU)

    @property
    def is_main(self):
        return self.title == "Quorvane" and self.decorations & MWM_DECOR_MENU and not self.box

    # Wine withdraws the close function from a window that a modal message box disables.
    @property
    def disabled(self):
        return self.decorations & MWM_DECOR_MENU and not self.functions & MWM_FUNC_CLOSE

    def describe(self):
        return self.title or self.wm_class or self.xid


def managed_windows():
    listed = run("xprop", "-root", "_NET_CLIENT_LIST")
    windows = [Window(xid) for xid in re.findall(r"0x[0-9a-f]+", listed.split("=", 1)[-1])]
    # The program's message boxes have no owner: while one is up, it is the window with a system
    # menu that stays enabled while the others are not.
    if any(w.disabled for w in windows if "quorvane" in w.wm_class):
        for w in windows:
            w.box = "quorvane" in w.wm_class and w.decorations & MWM_DECOR_MENU and not w.disabled
    return windows


class Program:
    """quorvane.exe under Wine, its output kept in a file to be searched for backtraces."""

    def __init__(self, program):
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        env.setdefault("WINEPREFIX", os.path.join(ROOT, "build", "windows", "monkey-wineprefix"))
        self.output = tempfile.NamedTemporaryFile(prefix="wine-monkey-", suffix=".log", delete=False)
        self.proc = subprocess.Popen([WINE_RUN, program], env=env, stdout=self.output,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        self.minimised = set()  # windows seen minimised after the last step
        self.empty_since = None  # since when no window of it is visible

    def windows(self, all_windows):
        return [w for w in all_windows if "quorvane" in w.wm_class and w.viewable]

    def crash_output(self):
        with open(self.output.name, errors="replace") as log:
            lines = [line.rstrip() for line in log if CRASH_OUTPUT.search(line)]
        return lines[:4]

    # A program still running is ended with what it started in its session (Wine's crash
    # dialog among them); Wine's own services, shared by the prefix, are left alone.
    def stop(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, 15)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, 9)
                self.proc.wait()
        os.unlink(self.output.name)


class Monkey:
    def __init__(self, program, seed):
        self.program_path = program
        self.seed = seed
        self.rng = random.Random(seed)
        self.log = []
        self.crashes = self.strandings = self.violations = self.restarts = self.steps = 0
        # How often each window was shown after a step, so a run shows the states it reached.
        self.seen = {"main": 0, "test": 0, "results": 0, "message box": 0}

    def act(self, text, *xdotool):
        self.log.append(text)
        run("xdotool", *xdotool)

    def step(self, windows):
        ours = [w for w in windows if w.width > 0 and w.height > 0]
        boxes = [w for w in ours if w.box]
        r = self.rng.random()
        if boxes and r < 0.3:
            box = self.rng.choice(boxes)
            key = self.rng.choice(["Return", "Escape", "space", "KP_Enter", "Tab", "alt+y", "alt+n"])
            self.act("answer %r with %s" % (box.describe(), key), "windowactivate", "--sync", box.xid,
                     "key", key)
            return
        if r < 0.18:
            keys = [self.rng.choice(KEYS) for _ in range(self.rng.randint(1, 6))]
            self.act("keys " + " ".join(keys), "key", "--delay", "15", *keys)
        elif r < 0.30:
            self.burst()
        elif r < 0.45:
            key = self.rng.choice(ACCESS_KEYS if self.rng.random() < 0.9 else ["alt+x"])
            if key == "alt+x" and self.rng.random() < 0.85:  # leave seldom, so deeper states are reached
                key = "alt+u"
            self.act("access key " + key, "key", key)
        elif r < 0.60 and any(w.is_main for w in ours):
            main = next(w for w in ours if w.is_main)
            field, (fx, fy) = self.rng.choice(sorted(RANGE_FIELDS.items()))
            scale = main.width / CLIENT_TWIPS[0]
            client_top = main.y + main.height - CLIENT_TWIPS[1] * scale
            x, y = int(main.x + fx * scale), int(client_top + fy * scale)
            if not (main.x <= x < main.x + main.width and main.y <= y < main.y + main.height):
                return  # a window changing under us: never click a frame's buttons instead
            text = self.rng.choice(TEXTS)
            self.log.append("field %s = %r" % (field, text))
            run("xdotool", "mousemove", str(x), str(y), "click", "1", "key", "ctrl+a", "BackSpace")
            if text:
                run("xdotool", "type", "--delay", "10", text)
        elif r < 0.90 and ours:
            window = self.rng.choice(ours)
            x = window.x + self.rng.randrange(window.width)
            y = window.y + self.rng.randrange(window.height)
            button = self.rng.choice(["1", "1", "1", "3"])
            self.act("click %s at %d,%d (button %s)" % (window.describe(), x, y, button),
                     "mousemove", str(x), str(y), "click", button)
        else:
            self.log.append("wait")
            time.sleep(0.6)

    # Keys as a fast typist lands them: several with no gap at all, or two pressed together.
    def burst(self):
        if self.rng.random() < 0.5:
            keys = [self.rng.choice(BURST_KEYS) for _ in range(self.rng.randint(2, 8))]
            self.act("burst " + " ".join(keys), "key", "--delay", "0", *keys)
            return
        first, second = self.rng.sample(BURST_KEYS, 2)
        self.act("together %s and %s" % (first, second),
                 "keydown", "--delay", "0", first, "keydown", "--delay", "0", second,
                 "keyup", "--delay", "0", first, "keyup", "--delay", "0", second)

    # With the screen as it was, in a file whose name the report gives.
    def report(self, kind, text):
        shot = os.path.join(tempfile.gettempdir(), "wine-monkey-%d-%d.png" % (self.seed, self.steps))
        run("import", "-window", "root", shot)
        print("%s (seed %d): %s; last actions: %s; screen: %s"
              % (kind, self.seed, text, " | ".join(self.log[-10:]), shot), flush=True)

    def crash(self, program, all_windows):
        """What shows that the program crashed, or None; ending with status 0 is an Exit."""
        rc = program.proc.poll()
        dialog = any("winedbg" in w.wm_class and w.viewable for w in all_windows)
        backtrace = program.crash_output()
        if rc in (None, 0) and not dialog and not backtrace:
            return None
        return "exit status %s%s%s" % (rc, ", Wine's crash dialog" if dialog else "",
                                       ", output: " + " / ".join(backtrace) if backtrace else "")

    def start(self):
        program = Program(self.program_path)
        end = time.monotonic() + 60
        while time.monotonic() < end and program.proc.poll() is None:
            all_windows = managed_windows()
            if program.windows(all_windows) or self.crash(program, all_windows):
                break
            time.sleep(0.5)
        self.log = []
        return program

    # Checks, after each step, what the user is left with.
    def check(self, program, all_windows):
        ours = program.windows(all_windows)
        minimised = {w.xid for w in all_windows if "quorvane" in w.wm_class and w.iconic}
        for window in all_windows:
            if window.xid in minimised - program.minimised:
                self.log.append("(%s minimised)" % window.describe())
        program.minimised = minimised
        tests = [w for w in ours if w.is_test]
        results = [w for w in ours if w.is_results]
        for name, shown in (("main", any(w.is_main for w in ours)), ("test", tests),
                            ("results", results), ("message box", any(w.box for w in ours))):
            self.seen[name] += 1 if shown else 0
        if len(tests) > 1 or len(results) > 1:
            self.violations += 1
            self.report("VIOLATION", "%d test and %d results windows shown" % (len(tests), len(results)))
        if ours:
            program.empty_since = None
        elif program.empty_since is None:
            program.empty_since = time.monotonic()
        elif time.monotonic() - program.empty_since > 4.0:
            self.strandings += 1
            hidden = [w.describe() + (" (minimised)" if w.iconic else "")
                      for w in all_windows if "quorvane" in w.wm_class]
            self.report("STRANDED", "the program runs with no window visible for 4 s; its windows "
                        "the window manager knows: %s" % (", ".join(hidden) or "none"))
            return False
        return True

    def run(self, seconds):
        end = time.monotonic() + seconds
        program = self.start()
        while True:
            all_windows = managed_windows()
            crash = self.crash(program, all_windows)
            if crash:
                self.crashes += 1
                self.report("CRASH", crash)
            elif program.proc.poll() is not None:
                self.log.append("(ended through Exit)")
            if crash or program.proc.poll() is not None or not self.check(program, all_windows):
                program.stop()
                if time.monotonic() >= end:
                    break
                program = self.start()
                self.restarts += 1
                continue
            if time.monotonic() >= end:
                program.stop()
                break
            try:
                self.step(program.windows(all_windows))
            except (ValueError, IndexError) as error:  # a window vanished under us
                self.log.append("(step error %s)" % error)
            self.steps += 1
            time.sleep(0.1)
        print("wine-monkey: seed %d, %d steps, %d restarts; steps after which a window was shown: %s"
              % (self.seed, self.steps, self.restarts,
                 ", ".join("%s %d" % item for item in self.seen.items())))
        print("crashes: %d, strandings: %d, violations: %d" % (self.crashes, self.strandings,
                                                              self.violations))
        return 1 if self.crashes or self.strandings or self.violations else 0


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    if not os.environ.get("DISPLAY"):
        sys.exit("wine-monkey.py: no X display; run it inside ../shared/tools/desktop.sh")
    return Monkey(os.path.abspath(sys.argv[1]), int(sys.argv[3])).run(float(sys.argv[2]))


if __name__ == "__main__":
    sys.exit(main())
