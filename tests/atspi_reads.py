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


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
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
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"{name} did not appear on the accessibility bus")


def last_focus():
    pump(0.3)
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
    pump(0.15)


def on_insert(event):
    inserted.append((event.source.name, event.any_data))


def on_focus(event):
    if event.detail1:
        focus_events.append(event.source.name)


def run(arguments, scenario):
    program = subprocess.Popen([PROBE, *arguments])
    try:
        app = application("screenreader_probe")
        pump(1.0)
        scenario(app, display.Display())
    finally:
        program.kill()
        program.wait()


def form(app, screen):
    editor = find(app, lambda node: node.childCount == 4 and node.name == "Gateway:")
    check("the editor is named by its label", editor is not None, True)
    check("the editor's text is the address", editor.queryText().getText(0, -1), "192.168.0.1")
    tap(screen, "Tab")
    check("Tab into the editor: the last focus event", last_focus(), "Octet 1 of 4")
    tap(screen, "Tab")
    tap(screen, "Tab")
    tap(screen, "Tab")
    tap(screen, "Tab")
    check("Tab out to OK: the last focus event", last_focus(), "OK")
    tap(screen, "Tab", shift=True)
    check("Shift+Tab back from OK: the last focus event", last_focus(), "Octet 1 of 4")
    # Shift+Tab selected field 0's 192, as a line edit selects; with the caret put at 0 by
    # Home, a digit finds no room.
    tap(screen, "Home")
    inserted.clear()
    tap(screen, "5")
    pump(0.5)
    check("a refused digit raises no insertion", inserted, [])
    tap(screen, "End")
    tap(screen, "BackSpace")
    tap(screen, "7")
    pump(0.5)
    check("an accepted digit raises its insertion", inserted[:1], [("Octet 4 of 4", "7")])
    check("the editor's text follows", editor.queryText().getText(0, -1), "192.168.0.7")


def table(app, screen):
    tap(screen, "F2")
    check("F2 in the table: the last focus event", last_focus(), "Octet 1 of 4")


def main():
    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    run([], form)
    run(["--table"], table)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
