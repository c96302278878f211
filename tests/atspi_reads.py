#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the screen reader probe over the AT-SPI bus, as a screen reader does, while typing
into it with real X11 keys: the editor's text is the address, the object with the focus is
the field that has it (in a form and in a table editor), and a refused digit is announced
nowhere; an editable editor is not read-only, a field describes its range and a blank
editor's hint, the fields carry the buddy label and its mnemonic, a read-only editor is one
Tab stop, and a table's number cell reads as an address. What Qt's own control in the same
place shows is printed beside.
  atspi_reads.py PROBE [ADDRESSTABLE]"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib
from Xlib import X, XK, display
from Xlib.ext import xtest

PROBE = sys.argv[1]
ADDRESSTABLE = sys.argv[2] if len(sys.argv) > 2 else None
failures = []
inserted = []
focus_events = []
# The name of each focused object's parent, beside focus_events.
focus_parents = []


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
        parent = event.source.parent
        focus_parents.append(parent.name if parent else None)


def run(arguments, scenario, ready, command=None, name="screenreader_probe", typed=True):
    """Starts the probe and runs the scenario once ready(app) finds what it needs; typed: the
    scenario types keys, which need the window to have the keyboard focus."""
    focus_events.clear()
    focus_parents.clear()
    program = subprocess.Popen(command or [PROBE, *arguments])
    try:
        app = application(name)
        if not pump_until(lambda: ready(app)):
            sys.exit(f"the probe's window did not show what the scenario needs within {DEADLINE} s")
        # Keys go to the window with the keyboard focus: a focused control in it says the probe
        # has it (its focus event may have gone out before the bus knew the application).
        if typed and not pump_until(lambda: find(app, is_focused)):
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


def named(app, name, children=None):
    return find(app, lambda node: node.name == name
                and (children is None or node.childCount == children))


def states(node):
    state = node.getState()
    return {"read-only": state.contains(pyatspi.STATE_READ_ONLY),
            "editable": state.contains(pyatspi.STATE_EDITABLE)}


def labels_of(node):
    return [target.name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]


def focus_key(node):
    action = node.queryAction()
    return [action.getKeyBinding(i) for i in range(action.nActions)
            if action.getName(i) == "SetFocus"]


def the_dialog(app):
    return named(app, "Gateway:", 4)


def dialog(app, screen):
    current, gateway = named(app, "Current address:", 4), the_dialog(app)
    check("the editable editor is editable, not read-only", states(gateway),
          {"read-only": False, "editable": True})
    check("the read-only editor is read-only", states(current)["read-only"], True)
    last = gateway.getChildAtIndex(3)
    check("the last field's description gives its range", last.description,
          "Octet 4 of the IP address 192.168.0.1, 1 to 254")
    check("a field is labelled by the editor's label", labels_of(last), ["Gateway:"])
    check("a field's focus key is the label's mnemonic", focus_key(last), ["Alt+G"])
    tap(screen, "Tab")
    pump_until(lambda: focus_parents and focus_parents[-1] == "Gateway:")
    check("one Tab from the read-only editor reaches the next editor",
          list(zip(focus_parents, focus_events))[-1:], [("Gateway:", "Octet 1 of 4")])


def blank_dialog(app, screen):
    gateway = the_dialog(app)
    check("a blank editor is described by its hint", gateway.description, "192.168.1.1")
    check("a blank editor's field gives the hint", gateway.getChildAtIndex(0).description,
          "Octet 1 of the IP address, 0 to 255, for example 192.168.1.1")


def standard_dialog(app, screen):
    gateway, spin = named(app, "Gateway:"), find(app, lambda n: n.getRoleName() == "spin button")
    value = spin.queryValue()
    print(f"  beside it, a masked line edit: {states(gateway)}, labelled by {labels_of(gateway)},"
          f" focus key {focus_key(gateway)}; a spin box: {value.minimumValue:g} to"
          f" {value.maximumValue:g}")


def standard_blank_dialog(app, screen):
    print(f"  beside it, a line edit with a placeholder: description"
          f" {named(app, 'Gateway:').description!r}")


def the_hosts(app):
    return find(app, lambda node: node.getRoleName() == "table")


def hosts(app, screen):
    cells = the_hosts(app).queryTable()
    check("a text cell and a number cell both read as the address",
          [cells.getAccessibleAt(0, column).name for column in (1, 2)],
          ["192.168.0.1", "192.168.0.1"])


def main():
    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    run([], form, the_editor)
    run(["--table"], table, the_table)
    run(["--dialog"], dialog, the_dialog)
    run(["--dialog", "--standard"], standard_dialog, lambda app: named(app, "Gateway:"))
    run(["--dialog", "--empty"], blank_dialog, the_dialog)
    run(["--dialog", "--standard", "--empty"], standard_blank_dialog,
        lambda app: named(app, "Gateway:"))
    if ADDRESSTABLE:
        run([], hosts, the_hosts, command=[ADDRESSTABLE], name="addresstable", typed=False)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
