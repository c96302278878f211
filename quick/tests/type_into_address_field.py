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
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
from type_with_xtest import type_into_probe  # noqa: E402

TITLE = "IPEdit Quick typing probe"

if __name__ == "__main__":
    type_into_probe(TITLE, "address")
