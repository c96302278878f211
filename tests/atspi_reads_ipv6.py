#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the IPv6 screen reader probe over the AT-SPI bus, as a screen reader does, while
typing into it with real X11 keys: the editor's field is named by its label and described,
its text is the address, a refused character is announced nowhere and an accepted one is.
The probe is the widget's (tests/screenreader6_probe) or Address6Field's
(quick/tests/screenreader6_quick_probe).
  atspi_reads_ipv6.py PROBE"""
import os
import subprocess
import sys

import pyatspi
from Xlib import display

from atspi_reads import (DEADLINE, application, check, failures, find, focus_events,
                         inserted, is_focused, last_focus, on_focus, on_insert, pump_until, tap)


def the_field(app):
    return find(app, lambda node: node.name == "Gateway:" and node.getRoleName() == "text")


def form(app, screen):
    field = the_field(app)
    check("the editor's field is named by its label", field is not None, True)
    check("its description", field.description, "IPv6 address, such as 2001:db8::1")
    check("its text is the address in its canonical form", field.queryText().getText(0, -1),
          "2001:db8::1")
    tap(screen, "Tab")
    check("Tab into the editor: the last focus event", last_focus("Gateway:"), "Gateway:")
    # The 2 after the refused g is awaited: keys are handled in order, so any insertion of
    # the g would have come before.
    tap(screen, "End")
    inserted.clear()
    tap(screen, "g")
    tap(screen, "2")
    pump_until(lambda: any(text == "2" for _, text in inserted))
    check("a refused letter raises no insertion", [i for i in inserted if i[1] == "g"], [])
    check("an accepted digit raises its insertion", inserted[:1], [("Gateway:", "2")])
    tap(screen, "Tab")
    check("Tab out to OK: the last focus event", last_focus("OK"), "OK")
    check("the text read after leaving",
          pump_until(lambda: field.queryText().getText(0, -1) == "2001:db8::12")
          and field.queryText().getText(0, -1), "2001:db8::12")


def main():
    probe = sys.argv[1]
    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    focus_events.clear()
    program = subprocess.Popen([probe])
    try:
        app = application(os.path.basename(probe))
        if not pump_until(lambda: the_field(app)):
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
