#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Types into the typing probe with real X11 input (XTest), closes its window as a window
manager would and checks the address it prints.
  type_with_xtest.py PROBE [--clipboard=TEXT] [--selection=TEXT] INPUT EXPECTED
INPUT is typed character by character; "^V" stands for Ctrl+V, "<middle>" for a middle
click on field 1, "<S-Tab>" for Shift+Tab and "<NAME>" for the key of that X keysym name
(<F2>, <Return>, <Tab>)."""
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

from x11_window import close_window, find_window

KEYSYMS = {".": "period", "-": "minus", " ": "space"}


def key(screen, name, press):
    code = screen.keysym_to_keycode(XK.string_to_keysym(name))
    if not code:
        sys.exit(f"no keycode for {name!r}")
    xtest.fake_input(screen, X.KeyPress if press else X.KeyRelease, code)


def tap(screen, name):
    key(screen, name, True)
    key(screen, name, False)
    screen.sync()
    time.sleep(0.02)


def main():
    probe, *options, typed, expected = sys.argv[1:]
    program = subprocess.Popen([probe, *options], stdout=subprocess.PIPE, text=True)
    ready = program.stdout.readline().split()
    if not ready or ready[0] != "ready":
        program.kill()
        sys.exit(f"the probe did not get ready: {ready}")
    centre = int(ready[1]), int(ready[2])
    screen = display.Display()

    i = 0
    while i < len(typed):
        if typed.startswith("^V", i):
            key(screen, "Control_L", True)
            tap(screen, "v")
            key(screen, "Control_L", False)
            i += 2
        elif typed.startswith("<middle>", i):
            xtest.fake_input(screen, X.MotionNotify, x=centre[0], y=centre[1])
            xtest.fake_input(screen, X.ButtonPress, 2)
            xtest.fake_input(screen, X.ButtonRelease, 2)
            i += len("<middle>")
        elif typed.startswith("<S-Tab>", i):
            key(screen, "Shift_L", True)
            tap(screen, "Tab")
            key(screen, "Shift_L", False)
            i += len("<S-Tab>")
        elif typed[i] == "<" and ">" in typed[i:]:
            end = typed.index(">", i)
            tap(screen, typed[i + 1:end])
            i = end + 1
        else:
            tap(screen, KEYSYMS.get(typed[i], typed[i]))
            i += 1
    screen.sync()
    time.sleep(0.3)

    window = find_window(screen.screen().root, "IPEdit typing probe")
    if window is None:
        program.kill()
        sys.exit("the probe's window is gone")
    close_window(screen, window)
    try:
        output, _ = program.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        program.kill()
        sys.exit("the probe did not end after its window was closed")
    text = output.strip()
    print(f"typed {typed!r}: Text is {text!r}")
    sys.exit(0 if text == expected and program.returncode == 0 else 1)


if __name__ == "__main__":
    main()
