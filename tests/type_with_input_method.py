#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Types into a typing probe (the widget's or the Qt Quick one, started with --report) with
real X11 keys (XTest) through fcitx5, as with_fcitx5_hangul.sh runs it, closes the probe's
window as a window manager would and checks the address it prints.
  type_with_input_method.py [--toggle=KEY[+KEY]] [--rejections=N] [--beside=TEXT]
                            [--composed=TEXT] PROBE [PROBE OPTIONS] INPUT EXPECTED
INPUT is typed character by character; "<on>" and "<off>" press the trigger key (the X keysym
names given, held together; the Hangul key of a Korean keyboard unless told) and wait until
fcitx5 says Hangul is on, or off; "<click>" is a left click on field 1, "<click-before>" one on
the text field before the editor, "<away>" another window taking the focus and giving it back,
and "<NAME>" the key of that X keysym name (<Tab>).
Before the first key, fcitx5 must report the probe's input context focused with Hangul off.
Besides the address, the row fails when a key that only changed the pre-edit changed the
editor's text, value or change count, when the editor's text ever holds anything but digits
and dots, and, as asked: when inputRejected() was not raised N times in all; when the text
field before the editor does not end holding TEXT (a plain field takes what the input method
composes); when no editor field got TEXT from the input method, first composed as a pre-edit
and then committed (the syllable really reached the editor)."""
import re
import subprocess
import sys
import time

from Xlib import XK, X, display
from Xlib.ext import xtest

from type_with_xtest import DEADLINE, KEYSYMS, Lines, key
from x11_window import close_window, find_window

TITLES = ("IPEdit typing probe", "IPEdit Quick typing probe")
XK.load_keysym_group("korean")  # the Hangul key
ADDRESS = re.compile(r"[0-9.]*")


def fcitx5_state():
    """fcitx5's state of the focused input context (0 none, 1 off, 2 on) and its input method."""
    def ask(*arguments):
        return subprocess.run(["fcitx5-remote", *arguments], capture_output=True, text=True,
                              timeout=DEADLINE).stdout.strip()
    return ask(), ask("-n")


def await_fcitx5(awaited, what):
    deadline = time.monotonic() + DEADLINE
    while (state := fcitx5_state()) != awaited:
        if time.monotonic() > deadline:
            sys.exit(f"fcitx5 did not report {what} in {DEADLINE:.0f} s: it says {state}")
        time.sleep(0.02)


class Probe:
    """The probe's lines: its state after each release, what the input method sent, and the
    changes of its focus window."""

    def __init__(self, stream):
        self.lines = Lines(stream)
        self.state = None
        self.beside = None
        self.events = []  # (item, commit, pre-edit) as they came

    def next(self, awaited, events):
        """The next line that is neither an input method event, put into events, nor a focus
        window change, unless one is awaited."""
        while True:
            line = self.lines.next(awaited)
            fields = line.split("\t")
            if fields[0] == "input-method" and len(fields) == 6:
                events.append(tuple(fields[1:4]))
                self.events.append(tuple(fields[1:4]))
            elif fields[0] != "focus-window" or awaited.startswith("focus-window"):
                return line

    def focus_window(self, awaited):
        while (line := self.next(f"focus-window {awaited}", [])) != f"focus-window\t{awaited}":
            if not line.startswith("focus-window\t"):
                sys.exit(f"the probe printed {line!r} awaiting its focus window {awaited}")

    def released(self, what):
        """Waits for the release of what; returns the input method events it brought."""
        events = []
        line = self.next(f"release of {what}", events)
        fields = line.split("\t")
        if fields[0] != "released" or len(fields) != 6:
            sys.exit(f"the probe printed {line!r} for the release of {what}")
        state = tuple(fields[1:5])
        text = state[0]
        if not ADDRESS.fullmatch(text):
            sys.exit(f"after {what} the editor's text is {text!r}")
        # A key the input method composed with never reached the editor as a key.
        composing = any(preedit for _, _, preedit in events) and \
            all(commit == "" for _, commit, _ in events)
        if composing and self.state is not None and state != self.state:
            sys.exit(f"{what} only changed the pre-edit ({events}), and the editor went from "
                     f"{self.state} to {state} (text, value, rejections, changes)")
        self.state = state
        self.beside = fields[5]
        return events


def tap(screen, probe, names):
    for name in names:
        key(screen, name, True)
    for name in reversed(names):
        key(screen, name, False)
        screen.sync()
        probe.released(name)


def click(screen, probe, at):
    xtest.fake_input(screen, X.MotionNotify, x=at[0], y=at[1])
    xtest.fake_input(screen, X.ButtonPress, 1)
    xtest.fake_input(screen, X.ButtonRelease, 1)
    screen.sync()
    probe.released("the click")


def away_and_back(screen, probe, window):
    """Another window takes the focus, as a window manager gives it, then gives it back."""
    root = screen.screen().root
    other = root.create_window(300, 300, 60, 40, 0, screen.screen().root_depth)
    other.map()
    screen.sync()
    deadline = time.monotonic() + DEADLINE
    while other.get_attributes().map_state != X.IsViewable:
        if time.monotonic() > deadline:
            sys.exit(f"the other window was not shown in {DEADLINE:.0f} s")
        time.sleep(0.02)
    other.set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.sync()
    probe.focus_window("none")
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.sync()
    probe.focus_window("active")
    other.destroy()
    screen.sync()


def type_input(screen, probe, typed, clicks, window, toggle):
    i = 0
    while i < len(typed):
        if typed.startswith("<on>", i) or typed.startswith("<off>", i):
            on = typed.startswith("<on>", i)
            tap(screen, probe, toggle)
            await_fcitx5(("2", "hangul") if on else ("1", "keyboard-us"),
                         "Hangul on" if on else "Hangul off")
            i += len("<on>" if on else "<off>")
        elif typed.startswith("<away>", i):
            away_and_back(screen, probe, window)
            i += len("<away>")
        elif (at := next((name for name in clicks if typed.startswith(name, i)), None)):
            click(screen, probe, clicks[at])
            i += len(at)
        elif typed[i] == "<" and ">" in typed[i:]:
            end = typed.index(">", i)
            tap(screen, probe, [typed[i + 1:end]])
            i = end + 1
        else:
            tap(screen, probe, [KEYSYMS.get(typed[i], typed[i])])
            i += 1


def composed_into_editor(events, text):
    """Whether an editor field had text as its pre-edit and then got it as a commit."""
    for n, (item, commit, preedit) in enumerate(events):
        if item not in ("before", "after") and preedit == text:
            if any(later[0] == item and later[1] == text for later in events[n + 1:]):
                return True
    return False


def main():
    checks = {}
    arguments = sys.argv[1:]
    while arguments and arguments[0].startswith("--"):
        name, _, value = arguments.pop(0)[2:].partition("=")
        checks[name] = value
    probe_path, *options, typed, expected = arguments
    program = subprocess.Popen([probe_path, *options], stdout=subprocess.PIPE)
    try:
        probe = Probe(program.stdout)
        ready = probe.next("ready", []).split()
        if len(ready) != 3 or ready[0] != "ready":
            sys.exit(f"the probe did not get ready: {ready}")
        field1 = int(ready[1]), int(ready[2])
        beside = probe.next("before", []).split("\t")
        if len(beside) != 3 or beside[0] != "before":
            sys.exit(f"the probe did not say where the text field before the editor is: {beside}")
        before = int(beside[1]), int(beside[2])
        # The probe's input context reaches fcitx5 after its window has the focus.
        await_fcitx5(("1", "keyboard-us"), "the probe's input context focused, Hangul off")
        screen = display.Display()
        window = next(filter(None, (find_window(screen.screen().root, title)
                                    for title in TITLES)), None)
        if window is None:
            sys.exit("the probe's window is not found")
        type_input(screen, probe, typed, {"<click>": field1, "<click-before>": before}, window,
                   checks.get("toggle", "Hangul").split("+"))
        # A last key that types nothing, so that the state read at the end comes after all the
        # keys before it caused: Qt Quick hands on a click's commit after the click's release.
        tap(screen, probe, ["Control_R"])
        close_window(screen, window)
        text = probe.next("the address", [])
        code = program.wait(timeout=DEADLINE)
    finally:
        if program.poll() is None:
            program.kill()
    print(f"typed {typed!r}: the address is {text!r}; inputRejected() {probe.state[2]} times; "
          f"the text field before it holds {probe.beside!r}")
    print("input method events (item, commit, pre-edit):", probe.events)
    failed = text != expected or code != 0
    if "rejections" in checks and probe.state[2] != checks["rejections"]:
        print(f"expected inputRejected() {checks['rejections']} times")
        failed = True
    if "beside" in checks and probe.beside != checks["beside"]:
        print(f"expected the text field before the editor to hold {checks['beside']!r}")
        failed = True
    if "composed" in checks and not composed_into_editor(probe.events, checks["composed"]):
        print(f"no editor field got {checks['composed']!r} composed and committed")
        failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
