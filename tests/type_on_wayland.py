#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Types into a typing probe (the widget's or the Qt Quick one) on a sway of its own, as
type_with_xtest.py does under X11, with the same INPUT: the keys go through one long-lived
virtual keyboard, clicks through a virtual pointer, the clipboard and the primary selection
through wl-copy, and the window is closed as sway closes it. Run it under with_sway.sh.
  type_on_wayland.py PROBE [OPTIONS] [PROBE OPTIONS] INPUT EXPECTED
OPTIONS:
  --at-once          all keys in one burst, as fast typing sends them, then every release
                     is awaited (else each key goes once the one before is reported released)
  --clipboard=TEXT   the clipboard holds TEXT (wl-copy) before the probe starts
  --selection=TEXT   the primary selection holds TEXT (wl-copy --primary)
  --copied=TEXT      after the input, the clipboard must hold TEXT (wl-paste)
  --scale=FACTOR     the output's scale before the probe starts
  --whole            the probe must report every field's text whole
  --screenshot=PATH  the output, shot with grim once the input is done
INPUT is typed character by character, with Shift held for a character that needs it (":",
"%", capitals); "^V" and "^C" stand for Ctrl+V and Ctrl+C, "<click>",
"<middle>" and "<right>" for a click of that button on field 1, "<S-Tab>" for Shift+Tab,
"<away>" for another window taking the activation and giving it back, "<menu-Return>" for
the Return that chooses a menu entry and closes the menu (its release reaches the window
underneath, as the menu never holds the keyboard focus here), and "<NAME>" for the key of
that X keysym name (<F2>,
<Return>, <Tab>, <Up>). Every wait has a deadline. The
probe also reports its window's activation: a key that makes the window lose it fails."""
import json
import os
import subprocess
import sys
import time

from type_with_xtest import DEADLINE, Lines, key_names
from wayland_seat import Seat

ACTIVATION = ("activated", "deactivated")
CLICKS = {"<click>": "left", "<middle>": "middle", "<right>": "right"}


def fail(message):
    sys.exit(message)


def sway(*command):
    result = subprocess.run(["swaymsg", *command], capture_output=True, text=True,
                            timeout=DEADLINE)
    if result.returncode != 0:
        fail(f"swaymsg {' '.join(command)}: {result.stdout.strip()} {result.stderr.strip()}")
    return result.stdout


def until(what, check):
    """Polls check() until it gives something other than None, within the deadline."""
    deadline = time.monotonic() + DEADLINE
    while True:
        found = check()
        if found is not None:
            return found
        if time.monotonic() > deadline:
            fail(f"no {what} in {DEADLINE:.0f} s")
        time.sleep(0.02)


def window_of(pid):
    """sway's node of the mapped window of process pid, or None."""
    def find(node):
        if node.get("pid") == pid and node.get("visible"):
            return node
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            found = find(child)
            if found is not None:
                return found
        return None
    return find(json.loads(sway("-t", "get_tree")))


def pasted(primary):
    command = ["wl-paste", "--no-newline"] + (["--primary"] if primary else [])
    result = subprocess.run(command, capture_output=True, timeout=DEADLINE)
    return result.stdout.decode() if result.returncode == 0 else None


def own(text, primary):
    """Makes wl-copy own the clipboard or the primary selection, and waits until it does."""
    command = ["wl-copy", "--foreground"] + (["--primary"] if primary else []) + ["--", text]
    owner = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    until("text from wl-copy", lambda: True if pasted(primary) == text else None)
    return owner


class Probe:
    """The probe's output, one line at a time; an activation line where none was awaited
    fails the test."""

    def __init__(self, program):
        self.lines = Lines(program.stdout)

    def next(self, awaited):
        line = self.lines.next(awaited)
        if line in ACTIVATION:
            fail(f"the window was {line} while awaiting {awaited}")
        return line

    def released(self, what):
        line = self.next(f"release of {what}")
        if line != "released":
            fail(f"the probe printed {line!r} for the release of {what}")

    def activation(self, awaited):
        line = self.lines.next(f"the window {awaited}")
        if line != awaited:
            fail(f"the probe printed {line!r} where the window should be {awaited}")


def press(seat, names):
    names = seat.with_shift_where_needed(names)
    for name in names:
        seat.key(name, True)
    for name in reversed(names):
        seat.key(name, False)


def main():
    probe_path, *options, typed, expected = sys.argv[1:]
    settings = {}
    probe_options = ["--report-activation"]
    for option in options:
        name, _, value = option.partition("=")
        if name in ("--at-once", "--whole"):
            settings[name] = True
        elif name in ("--clipboard", "--selection", "--copied", "--scale", "--screenshot"):
            settings[name] = value
        else:
            probe_options.append(option)
    if "--whole" in settings:
        probe_options.append("--report-fit")

    output = json.loads(sway("-t", "get_outputs"))[0]
    if "--scale" in settings:
        sway("output", output["name"], "scale", settings["--scale"])
        output = until(f"output at scale {settings['--scale']}", lambda: next(
            (o for o in json.loads(sway("-t", "get_outputs"))
             if abs(o["scale"] - float(settings["--scale"])) < 1e-6), None))
    layout = output["rect"]

    owners = []
    helpers = []
    program = None
    try:
        # The devices exist before the probe: a device that comes later is a new keyboard
        # focus for the window.
        seat = Seat(os.environ["WAYLAND_DISPLAY"])
        if "--clipboard" in settings:
            owners.append(own(settings["--clipboard"], False))
        if "--selection" in settings:
            owners.append(own(settings["--selection"], True))
        program = subprocess.Popen([probe_path, *probe_options], stdout=subprocess.PIPE)
        probe = Probe(program)
        ready = probe.next("ready").split()
        if len(ready) != 3 or ready[0] != "ready":
            fail(f"the probe did not get ready: {ready}")
        if "--whole" in settings:
            fit = probe.next("the fields' fit")
            print(fit)
            if not fit.startswith("fields whole"):
                fail(f"a field's text is cut at scale {settings.get('--scale', 1)}: {fit}")
        node = until("mapped window of the probe", lambda: window_of(program.pid))
        # The probe gives field 1's centre in its window; sway places the window's content.
        field1 = (node["rect"]["x"] + node["window_rect"]["x"] + int(ready[1]),
                  node["rect"]["y"] + node["window_rect"]["y"] + int(ready[2]))

        groups = list(key_names(typed))
        if settings.get("--at-once"):
            for names in groups:
                press(seat, names)
            seat.roundtrip()
            for names in groups:
                for name in seat.with_shift_where_needed(names):
                    probe.released(name)
        for names in [] if settings.get("--at-once") else groups:
            if isinstance(names, str) and names in CLICKS:
                seat.move(field1[0], field1[1], layout["width"], layout["height"])
                seat.button(CLICKS[names], True)
                seat.button(CLICKS[names], False)
                seat.roundtrip()
                probe.released(f"the {CLICKS[names]} button")
            elif names == "<menu-Return>":
                # Qt closes a window the moment sway asks, ahead of the keys still queued
                # for it, so the close waits until the Return has been handled.
                press(seat, ["Return"])
                seat.roundtrip()
                probe.released("Return")
            elif names == "<away>":
                other = subprocess.Popen([probe_path], stdout=subprocess.DEVNULL)
                helpers.append(other)
                until("focus on the other window",
                      lambda: True if (window_of(other.pid) or {}).get("focused") else None)
                probe.activation("deactivated")
                sway(f"[pid={program.pid}]", "focus")
                probe.activation("activated")
            else:
                press(seat, names)
                seat.roundtrip()
                for name in reversed(seat.with_shift_where_needed(names)):
                    probe.released(name)

        if "--copied" in settings:
            # The probe takes the clipboard over from wl-copy as it handles the last key.
            copied = [None]
            deadline = time.monotonic() + DEADLINE
            while copied[0] != settings["--copied"] and time.monotonic() < deadline:
                copied[0] = pasted(False)
                time.sleep(0.02)
            print(f"the clipboard holds {copied[0]!r}")
            if copied[0] != settings["--copied"]:
                fail(f"the clipboard holds {copied[0]!r}, not {settings['--copied']!r}")
        if "--screenshot" in settings:
            seat.move(layout["width"] - 1, layout["height"] - 1, layout["width"], layout["height"])
            seat.roundtrip()
            subprocess.run(["grim", "-o", output["name"], settings["--screenshot"]],
                           check=True, timeout=DEADLINE)
            print(f"screenshot: {settings['--screenshot']}")
        # Every key has been handled: the close comes after all of them.
        sway(f"[pid={program.pid}]", "kill")
        text = probe.lines.next("the address")
        # The window may lose the activation as it closes.
        while text in ACTIVATION:
            text = probe.lines.next("the address")
        code = program.wait(timeout=DEADLINE)
        seat.close()
    finally:
        for process in [program, *helpers, *owners]:
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
    print(f"typed {typed!r}: the address is {text!r}")
    sys.exit(0 if text == expected and code == 0 else 1)


if __name__ == "__main__":
    main()
