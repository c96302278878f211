#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Types into the Qt Quick typing probe with real X11 input (XTest), closes its window as a
window manager would and checks the address it prints.
  type_into_address_field.py PROBE [--at-once] [--copied=TEXT] [PROBE OPTIONS] INPUT EXPECTED
INPUT is typed character by character; "<S-Tab>" stands for Shift+Tab, "<middle>" for a
middle click on field 1, "<click>" for a left click there, "<away>" for another window
taking the input focus and giving it back, and "<NAME>" for the key of that X keysym name
(<Tab>). Each key or
click goes once the probe has reported the one before released; with --at-once all keys go in
one burst, as fast typing sends them, and then every release is awaited. Every wait has a
deadline."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
from Xlib import display  # noqa: E402

from type_with_xtest import (BUTTONS, Lines, check_copied, click,  # noqa: E402
                             close_and_take_address, key_names, press, press_at_once,
                             switch_window_away_and_back, take_address)

TITLE = "IPEdit Quick typing probe"
def main():
    probe, *options, typed, expected = sys.argv[1:]
    at_once = "--at-once" in options
    probe_options = [option for option in options
                     if option != "--at-once" and not option.startswith("--copied=")]
    if "<away>" in typed:
        probe_options.append("--report-activation")
    program = subprocess.Popen([probe, *probe_options], stdout=subprocess.PIPE)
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
                if isinstance(names, str) and names in BUTTONS:
                    click(screen, lines, field1, BUTTONS[names])
                elif names == "<away>":
                    switch_window_away_and_back(screen, lines, TITLE)
                else:
                    press(screen, lines, names)
        check_copied(screen, options)
        text, code = close_and_take_address(screen, TITLE,
                                            lambda: take_address(lines, "address"), program)
    finally:
        if program.poll() is None:
            program.kill()
    print(f"typed {typed!r}: text is {text!r}")
    sys.exit(0 if text == expected and code == 0 else 1)


if __name__ == "__main__":
    main()
