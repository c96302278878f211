#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Types into the IPv6 typing probe with real X11 input (XTest), with Shift for the
characters that need it (":", "%", upper case), closes its window as a window manager would
and checks the text it prints.
  type_ipv6_with_xtest.py PROBE [OPTION...] INPUT EXPECTED
INPUT is typed character by character; "^V" stands for Ctrl+V, "<middle>" for a middle click
on the editor and "<NAME>" for the key of that X keysym name (<Tab>, <Return>). Each key or
click goes once the probe has reported the one before released, and every wait has a
deadline."""
import subprocess
import sys

from Xlib import X, XK, display
from Xlib.ext import xtest

from type_with_xtest import DEADLINE, Lines, key, release, released, tap
from x11_window import close_window, find_window

KEYSYMS = {".": "period", ":": "colon", "%": "percent", " ": "space", "[": "bracketleft",
           "]": "bracketright", "-": "minus", "_": "underscore"}


def type_character(screen, lines, character):
    name = KEYSYMS.get(character, character)
    keysym = XK.string_to_keysym(name)
    code = screen.keysym_to_keycode(keysym)
    if not code:
        sys.exit(f"no keycode for {character!r}")
    if screen.keycode_to_keysym(code, 0) == keysym:
        tap(screen, lines, name)
        return
    key(screen, "Shift_L", True)
    tap(screen, lines, name)
    release(screen, lines, "Shift_L")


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
            elif typed.startswith("<middle>", i):
                xtest.fake_input(screen, X.MotionNotify, x=centre[0], y=centre[1])
                xtest.fake_input(screen, X.ButtonPress, 2)
                xtest.fake_input(screen, X.ButtonRelease, 2)
                screen.sync()
                released(lines, "the middle button")
                i += len("<middle>")
            elif typed[i] == "<" and ">" in typed[i:]:
                end = typed.index(">", i)
                tap(screen, lines, typed[i + 1:end])
                i = end + 1
            else:
                type_character(screen, lines, typed[i])
                i += 1
        window = find_window(screen.screen().root, "IPEdit typing probe")
        if window is None:
            sys.exit("the probe's window is gone")
        close_window(screen, window)
        text = lines.next("the text").strip()
        code = program.wait(timeout=DEADLINE)
    finally:
        if program.poll() is None:
            program.kill()
    print(f"typed {typed!r}: text is {text!r}")
    sys.exit(0 if text == expected and code == 0 else 1)


if __name__ == "__main__":
    main()
