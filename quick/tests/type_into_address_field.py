#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Types into the Qt Quick typing probe with real X11 input (XTest), closes its window as a
window manager would and checks the address it prints.
  type_into_address_field.py PROBE [--at-once] [PROBE OPTIONS] INPUT EXPECTED
INPUT is typed character by character; "<S-Tab>" stands for Shift+Tab, "<middle>" for a
middle click on field 1, "<click>" for a left click there and "<NAME>" for the key of that X keysym name (<Tab>). Each key or
click goes once the probe has reported the one before released; with --at-once all keys go in
one burst, as fast typing sends them, and then every release is awaited. Every wait has a
deadline."""
import os
import select
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
from Xlib import X, display  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

from type_with_xtest import KEYSYMS, Lines, close_and_take_address, key  # noqa: E402

TITLE = "IPEdit Quick typing probe"
# The mouse buttons INPUT may click on field 1.
CLICKS = {"<middle>": 2, "<click>": 1}


def key_names(typed):
    """The keys to press, each a list of keysym names held together, or a click."""
    i = 0
    while i < len(typed):
        if typed.startswith("<middle>", i) or typed.startswith("<click>", i):
            click = typed[i:typed.index(">", i) + 1]
            yield click
            i += len(click)
        elif typed.startswith("<S-Tab>", i):
            yield ["Shift_L", "Tab"]
            i += len("<S-Tab>")
        elif typed[i] == "<" and ">" in typed[i:]:
            end = typed.index(">", i)
            yield [typed[i + 1:end]]
            i = end + 1
        else:
            yield [KEYSYMS.get(typed[i], typed[i])]
            i += 1


def press(screen, lines, names):
    for name in names:
        key(screen, name, True)
    for name in reversed(names):
        key(screen, name, False)
        screen.sync()
        line = lines.next(f"release of {name}")
        if line != "released":
            sys.exit(f"the probe printed {line!r} for the release of {name}")


def press_at_once(screen, lines, groups, at):
    for names in groups:
        if isinstance(names, str):
            button(screen, names, at)
            continue
        for name in names:
            key(screen, name, True)
        for name in reversed(names):
            key(screen, name, False)
    screen.sync()
    for names in groups:
        for name in [names] if isinstance(names, str) else names:
            line = lines.next(f"release of {name}")
            if line != "released":
                sys.exit(f"the probe printed {line!r} for the release of {name}")


def button(screen, click, at):
    xtest.fake_input(screen, X.MotionNotify, x=at[0], y=at[1])
    xtest.fake_input(screen, X.ButtonPress, CLICKS[click])
    xtest.fake_input(screen, X.ButtonRelease, CLICKS[click])


def click_once(screen, lines, click, at):
    button(screen, click, at)
    screen.sync()
    line = lines.next(f"release of {click}")
    if line != "released":
        sys.exit(f"the probe printed {line!r} for the release of {click}")


def main():
    probe, *options, typed, expected = sys.argv[1:]
    at_once = "--at-once" in options
    options = [option for option in options if option != "--at-once"]
    program = subprocess.Popen([probe, *options], stdout=subprocess.PIPE)
    try:
        lines = Lines(program.stdout)
        line = lines.next("ready").split()
        if len(line) != 3 or line[0] != "ready":
            sys.exit(f"the probe did not get ready: {line!r}")
        field1 = int(line[1]), int(line[2])
        screen = display.Display()
        if at_once:
            press_at_once(screen, lines, list(key_names(typed)), field1)
        else:
            for names in key_names(typed):
                if isinstance(names, str):
                    click_once(screen, lines, names, field1)
                else:
                    press(screen, lines, names)
        text, code = close_and_take_address(screen, TITLE, lambda: lines.next("address"),
                                            program)
    finally:
        if program.poll() is None:
            program.kill()
    print(f"typed {typed!r}: text is {text!r}")
    sys.exit(0 if text == expected and code == 0 else 1)


if __name__ == "__main__":
    main()
