#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Types into the typing probe with real X11 input (XTest), closes its window as a window
manager would and checks the address it prints.
  type_with_xtest.py PROBE [--clipboard=TEXT] [--selection=TEXT] INPUT EXPECTED
INPUT is typed character by character; "^V" stands for Ctrl+V, "<middle>" for a middle
click on field 1, "<click>" for a left click there, "<S-Tab>" for Shift+Tab and "<NAME>" for the key of that X keysym name
(<F2>, <Return>, <Tab>). Each key or click goes once the probe has reported the one before
released, and every wait has a deadline."""
import os
import select
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

from x11_window import close_window, find_window

KEYSYMS = {".": "period", "-": "minus", " ": "space"}
DEADLINE = 30.0  # seconds for each line awaited


class Lines:
    """The probe's output, one line at a time."""

    def __init__(self, stream):
        self.fd = stream.fileno()
        self.buffer = b""

    def next(self, awaited):
        deadline = time.monotonic() + DEADLINE
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                sys.exit(f"no {awaited} from the probe in {DEADLINE:.0f} s")
            chunk = os.read(self.fd, 4096)
            if not chunk:
                sys.exit(f"the probe ended before {awaited}")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode()


def key(screen, name, press):
    code = screen.keysym_to_keycode(XK.string_to_keysym(name))
    if not code:
        sys.exit(f"no keycode for {name!r}")
    xtest.fake_input(screen, X.KeyPress if press else X.KeyRelease, code)


def released(lines, what):
    line = lines.next(f"release of {what}")
    if line != "released":
        sys.exit(f"the probe printed {line!r} for the release of {what}")


def release(screen, lines, name):
    """Releases the key and waits until the probe has handled it."""
    key(screen, name, False)
    screen.sync()
    released(lines, name)


def tap(screen, lines, name):
    key(screen, name, True)
    release(screen, lines, name)


def close_and_take_address(screen, title, take_address, program):
    """Closes the probe's window as a window manager would; the address the probe then prints
    (take_address() reads it) and its exit code."""
    window = find_window(screen.screen().root, title)
    if window is None:
        sys.exit(f"the window {title!r} is gone")
    close_window(screen, window)
    text = take_address()
    return text, program.wait(timeout=DEADLINE)


def main():
    probe, *options, typed, expected = sys.argv[1:]
    program = subprocess.Popen([probe, *options], stdout=subprocess.PIPE)
    try:
        lines = Lines(program.stdout)
        ready = lines.next("ready").split()
        if len(ready) != 3 or ready[0] != "ready":
            sys.exit(f"the probe did not get ready: {ready}")
        centre = int(ready[1]), int(ready[2])
        screen = display.Display()
        i = 0
        while i < len(typed):
            if typed.startswith("^V", i):
                key(screen, "Control_L", True)
                tap(screen, lines, "v")
                release(screen, lines, "Control_L")
                i += 2
            elif typed.startswith("<middle>", i) or typed.startswith("<click>", i):
                button = 2 if typed.startswith("<middle>", i) else 1
                xtest.fake_input(screen, X.MotionNotify, x=centre[0], y=centre[1])
                xtest.fake_input(screen, X.ButtonPress, button)
                xtest.fake_input(screen, X.ButtonRelease, button)
                screen.sync()
                released(lines, f"button {button}")
                i += len("<middle>" if button == 2 else "<click>")
            elif typed.startswith("<S-Tab>", i):
                key(screen, "Shift_L", True)
                tap(screen, lines, "Tab")
                release(screen, lines, "Shift_L")
                i += len("<S-Tab>")
            elif typed[i] == "<" and ">" in typed[i:]:
                end = typed.index(">", i)
                tap(screen, lines, typed[i + 1:end])
                i = end + 1
            else:
                tap(screen, lines, KEYSYMS.get(typed[i], typed[i]))
                i += 1
        # Every key has been handled: the close comes after all of them.
        text, code = close_and_take_address(screen, "IPEdit typing probe",
                                            lambda: lines.next("the address").strip(), program)
    finally:
        if program.poll() is None:
            program.kill()
    print(f"typed {typed!r}: Text is {text!r}")
    sys.exit(0 if text == expected and code == 0 else 1)


if __name__ == "__main__":
    main()
