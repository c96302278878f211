#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the network editor's screen reader probe (tests/screenreader_network_probe) over the
AT-SPI bus, as a screen reader does, while typing into it with real X11 keys: the prefix
field is named "prefix length" and described, its text is the prefix, "/" typed in the
address moves the focus to it, and a netmask typed there is read as its prefix length.
  atspi_reads_network.py PROBE"""
import os
import subprocess
import sys

import pyatspi
from Xlib import display

from atspi_reads import (DEADLINE, application, check, failures, find, focus_events,
                         is_focused, last_focus, on_focus, on_insert, pump_until, tap)


def the_prefix(app):
    return find(app, lambda node: node.name == "prefix length" and node.getRoleName() == "text")


def text_of(node):
    return node.queryText().getText(0, -1)


def form(app, screen):
    prefix = the_prefix(app)
    check("the prefix field is named", prefix is not None, True)
    check("its description", prefix.description, "0 to 32, or a netmask such as 255.255.255.0")
    check("its text is the prefix length", text_of(prefix), "24")
    tap(screen, "Tab")
    check("Tab into the editor: its first octet", last_focus("Octet 1 of 4"), "Octet 1 of 4")
    tap(screen, "slash")
    check("\"/\" in the address: the prefix field has the focus", last_focus("prefix length"),
          "prefix length")
    # "25" also stands in the field for a moment as "255" is typed: the last digit goes once
    # the rest of the mask is there.
    for digit in "255.255.255.12":
        tap(screen, {".": "period"}.get(digit, digit))
    pump_until(lambda: text_of(prefix) == "255.255.255.12")
    tap(screen, "8")
    check("a netmask typed is read as its prefix length",
          pump_until(lambda: text_of(prefix) == "25") and text_of(prefix), "25")


def main():
    probe = sys.argv[1]
    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    focus_events.clear()
    program = subprocess.Popen([probe])
    try:
        app = application(os.path.basename(probe))
        if not pump_until(lambda: the_prefix(app)):
            sys.exit(f"the probe's window did not show the editor within {DEADLINE} s")
        if not pump_until(lambda: find(app, is_focused)):
            sys.exit(f"the probe's window did not get the keyboard focus within {DEADLINE} s")
        form(app, display.Display())
    finally:
        program.kill()
        program.wait()
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
