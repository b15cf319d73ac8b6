#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says after each Enter in a practice, read from its debug log.

Run inside ../shared/tools/desktop.sh (an X display, a window manager and the accessibility bus),
with Debian's orca, speech-dispatcher, speech-dispatcher-espeak-ng, python3-pyatspi and xdotool,
and chromium or firefox-esr for the web page:

    ../shared/tools/desktop.sh /usr/bin/python3 tools/orca-next-number.py PROGRAM [ENTRIES]
    ../shared/tools/desktop.sh /usr/bin/python3 tools/orca-next-number.py --page SITE [ENTRIES]
    ../shared/tools/desktop.sh /usr/bin/python3 tools/orca-next-number.py --page-in-firefox SITE [ENTRIES]

Starts Orca with its debug log, then the program, or Chromium (or Firefox ESR) showing the web page
in the folder SITE (build/web/site), served on the loopback address; opens an untimed practice and types
ENTRIES (default 3) numbers of the source list on the keypad, each with Enter. For each Enter it
prints every utterance Orca made after it, and checks that the last one that names a number names
the new next number and that none names the number just typed. Exits non-zero when a check fails.
"""
import datetime
import functools
import http.server
import os
import re
import subprocess
import sys
import threading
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


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(site):
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def open_program(program, opened):
    """The program's accessible application, once its main window is shown."""
    opened.append(qv.launch([program]))
    app = qv.wait_app("Quorvane", timeout=30, pid=opened[-1].pid)
    qv.wait_window(app, "Quorvane", timeout=30)
    return app


def browser_showing(browser, url):
    """The command that opens url in browser, with a profile of its own, and the name the browser
    has on the accessibility bus."""
    profile = os.path.join(os.environ["HOME"], browser)
    if browser == "firefox":
        os.makedirs(profile, exist_ok=True)
        return (["firefox-esr", "--no-remote", "--profile", profile, "--width", "1280",
                 "--height", "800", url], "Firefox")
    return (["chromium", "--no-sandbox", "--no-first-run", "--disable-gpu",
             "--password-store=basic", "--force-renderer-accessibility",
             "--user-data-dir=" + profile, "--window-position=0,0", "--window-size=1280,800",
             "--app=" + url], "Chromium")


def open_page(site, opened, browser):
    """The browser's accessible application, once the page shows the main window."""
    server = serve(site)
    opened.append(server)
    command, name = browser_showing(browser, "http://127.0.0.1:%d/quorvane.html"
                                    % server.server_address[1])
    opened.append(qv.launch(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    return qv.wait_app(name, timeout=60, pid=opened[-1].pid)


def entry(source, index):
    """An entry of the source list: the program's by its name, the page's by its text, after the
    list item's bullet, or by its name where the browser gives it no text (Firefox)."""
    item = source.getChildAtIndex(index)
    return qv.text_of(item).lstrip("\u2022 ") or item.name


def close(opened):
    """Orca first, while what it reads is still there. It writes its log out in blocks and may end
    without writing the last, which holds the last Enter's utterances: presses of Shift, which
    it logs at length, push that block out first."""
    orca, *others = opened
    qv.type_keys(["shift"] * 20)
    time.sleep(SETTLE_SECONDS)
    qv.stop(orca)
    for thing in reversed(others):
        if isinstance(thing, http.server.HTTPServer):
            thing.shutdown()
        else:
            qv.stop(thing)


def main():
    browser = {"--page": "chromium", "--page-in-firefox": "firefox"}.get(sys.argv[1])
    page = browser is not None
    where = sys.argv[2] if page else sys.argv[1]
    rest = sys.argv[3:] if page else sys.argv[2:]
    entries = int(rest[0]) if rest else 3
    home = os.environ["HOME"]
    prepare_orca(home)
    log = os.path.join(home, "orca-debug.out")
    orca = subprocess.Popen(["orca", "--debug-file", log], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    opened = [orca]
    entered = []  # (time of Enter, time the next typing starts, number typed, number next)
    try:
        qv.wait_for(lambda: any(a is not None and a.name == "orca"
                                for a in qv.pyatspi.Registry.getDesktop(0)), 60, "Orca")
        app = open_page(where, opened, browser) if page else open_program(where, opened)
        qv.click(qv.find(app, "push button", "Untimed Practice", timeout=60))
        source = qv.find(app, "list", "Source List", timeout=10)
        # The page's input box has the keys once the test window opens; its mirror takes no focus.
        if not page:
            qv.focus(qv.find(app, "text", "User Input", timeout=10))
        time.sleep(SETTLE_SECONDS)
        top = [entry(source, i) for i in range(2)]
        for _ in range(entries):
            typed, following = top
            qv.type_keys(qv.keypad(typed))
            time.sleep(SETTLE_SECONDS)
            pressed = time_of_day()
            qv.type_keys(qv.keypad("\n"))
            time.sleep(SETTLE_SECONDS)
            entered.append((pressed, time_of_day(), typed, following))
            top = [entry(source, i) for i in range(2)]
    finally:
        close(opened)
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
