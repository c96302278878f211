#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the screen reader probe over the AT-SPI bus, as a screen reader does, while typing
into it with real X11 keys: the editor's text is the address, the object with the focus is
the field that has it (in a form and in a table editor), and a refused digit is announced
nowhere.
  atspi_reads.py PROBE"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib
from Xlib import X, XK, display
from Xlib.ext import xtest

PROBE = sys.argv[1]
failures = []
inserted = []
focus_events = []


def check(what, actual, expected):
    status = "ok" if actual == expected else "FAILED"
    print(f"{status}: {what}: {actual!r}" + ("" if actual == expected else f", expected {expected!r}"))
    if actual != expected:
        failures.append(what)


DEADLINE = 30


def pump_until(ready, deadline=DEADLINE):
    """Runs the bus's events until ready() gives a true value, which it returns, or the deadline
    passes (then the last value, for the check to report)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + deadline
    while True:
        while context.pending():
            context.iteration(False)
        value = ready()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.02)


def find(node, predicate, depth=0):
    if node is None or depth > 40:
        return None
    if predicate(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), predicate, depth + 1)
        if found:
            return found
    return None


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)

    def found():
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        return None

    app = pump_until(found)
    if app is None:
        sys.exit(f"{name} did not appear on the accessibility bus within {DEADLINE} s")
    return app


def last_focus(expected):
    """The last focus event, once it is the expected one (or at the deadline)."""
    pump_until(lambda: focus_events and focus_events[-1] == expected)
    return focus_events[-1] if focus_events else None


def tap(screen, name, shift=False):
    if shift:
        xtest.fake_input(screen, X.KeyPress, screen.keysym_to_keycode(XK.XK_Shift_L))
    code = screen.keysym_to_keycode(XK.string_to_keysym(name))
    xtest.fake_input(screen, X.KeyPress, code)
    xtest.fake_input(screen, X.KeyRelease, code)
    if shift:
        xtest.fake_input(screen, X.KeyRelease, screen.keysym_to_keycode(XK.XK_Shift_L))
    screen.sync()


def on_insert(event):
    inserted.append((event.source.name, event.any_data))


def on_focus(event):
    if event.detail1:
        focus_events.append(event.source.name)


def run(arguments, scenario, ready):
    """Starts the probe and runs the scenario once ready(app) finds what it needs."""
    focus_events.clear()
    program = subprocess.Popen([PROBE, *arguments])
    try:
        app = application("screenreader_probe")
        if not pump_until(lambda: ready(app)):
            sys.exit(f"the probe's window did not show what the scenario needs within {DEADLINE} s")
        # Keys go to the window with the keyboard focus: a focused control in it says the probe
        # has it (its focus event may have gone out before the bus knew the application).
        if not pump_until(lambda: find(app, is_focused)):
            sys.exit(f"the probe's window did not get the keyboard focus within {DEADLINE} s")
        scenario(app, display.Display())
    finally:
        program.kill()
        program.wait()


def is_focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def the_editor(app):
    return find(app, lambda node: node.childCount == 4 and node.name == "Gateway:")


def form(app, screen):
    editor = the_editor(app)
    check("the editor is named by its label", editor is not None, True)
    check("the editor's text is the address", editor.queryText().getText(0, -1), "192.168.0.1")
    tap(screen, "Tab")
    check("Tab into the editor: the last focus event", last_focus("Octet 1 of 4"), "Octet 1 of 4")
    tap(screen, "Tab")
    tap(screen, "Tab")
    tap(screen, "Tab")
    tap(screen, "Tab")
    check("Tab out to OK: the last focus event", last_focus("OK"), "OK")
    tap(screen, "Tab", shift=True)
    check("Shift+Tab back from OK: the last focus event", last_focus("Octet 1 of 4"),
          "Octet 1 of 4")
    # Shift+Tab selected field 0's 192, as a line edit selects; with the caret put at 0 by
    # Home, a digit finds no room. The 7 typed in field 3 after it is awaited: the program
    # handles keys in order, so any insertion of the 5 would have come before.
    tap(screen, "Home")
    inserted.clear()
    tap(screen, "5")
    tap(screen, "End")
    tap(screen, "BackSpace")
    tap(screen, "7")
    pump_until(lambda: any(text == "7" for _, text in inserted))
    check("a refused digit raises no insertion", [i for i in inserted if i[1] == "5"], [])
    check("an accepted digit raises its insertion", inserted[:1], [("Octet 4 of 4", "7")])
    check("the editor's text follows",
          pump_until(lambda: editor.queryText().getText(0, -1) == "192.168.0.7")
          and editor.queryText().getText(0, -1), "192.168.0.7")


def the_table(app):
    return find(app, lambda node: node.getRoleName() == "table")


def table(app, screen):
    tap(screen, "F2")
    check("F2 in the table: the last focus event", last_focus("Octet 1 of 4"), "Octet 1 of 4")


def main():
    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    run([], form, the_editor)
    run(["--table"], table, the_table)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
