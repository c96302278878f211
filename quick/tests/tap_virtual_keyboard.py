#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Taps Qt Virtual Keyboard's keys with real pointer clicks (XTest) over a demonstration form
shown by a probe (VirtualKeyboardProbe.h), closes the form as a window manager would and
checks the address it prints.
  tap_virtual_keyboard.py PROBE [--shot=FILE] [--dictionary=FILE] [--ipv6 [--switches=N]]
                          [--hints=N] TAPS EXPECTED
The driver first taps the editor's field 0, which opens the keyboard. Each character of TAPS
is then the key of that text, and "." is the layout's one separator key, whatever it shows
(the locale's decimal separator: "," in German); "<NAME>" is a click on the editor's part of
that object name (a dot: <dot1>). Before each tap the probe tells the keys it
shows; the tap fails when the layout has any letter key or other than one separator key, and
the run fails when a letter is ever committed to a field or stands in one. --shot saves a
picture of the screen once the last key is tapped. --dictionary names a word-prediction
dictionary that must be installed. --hints=N gives the fields other input method hints
(Qt::InputMethodHints), to compare the layouts they bring. With --ipv6 the probe shows its
IPv6 editor and the keyboard may show any keys: a character missing from the layout shown is
looked for behind the layout's symbol mode key (tapped for it), hex letters may be committed,
and --switches=N is how many taps on that key the whole input may take. Every wait has a
deadline."""
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
from Xlib import X, display  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

from type_with_xtest import Lines, close_and_take_address  # noqa: E402

TITLE = "Form1"
LETTER = re.compile(r"[^\W\d_]")
NOT_HEX_LETTER = re.compile(r"[^\W\d_a-fA-F]")
SEPARATORS = (".", ",")
SYMBOL_MODE = 0x01100000  # Qt::Key_Context1, the key between letters and symbols


class Probe:
    """The probe's lines, awaited by their first word; the reports of what reached the fields
    are checked as they pass."""

    def __init__(self, program, letter):
        self.program = program
        self.lines = Lines(program.stdout)
        self.commits = []
        self.letter = letter

    def request(self, line):
        self.program.stdin.write(line.encode() + b"\n")
        self.program.stdin.flush()

    def next(self, awaited):
        while True:
            line = self.lines.next(awaited)
            word, _, rest = line.partition(" ")
            if word == "commit":
                self.commits.append(json.loads(rest))
                if self.letter.search(self.commits[-1]):
                    sys.exit(f"a letter was committed to a field: {line}")
            elif word == "field":
                field, _, text = rest.partition(" ")
                if self.letter.search(json.loads(text)):
                    sys.exit(f"a letter stands in field {field}: {line}")
            elif word == "typed":
                print(f"a key event reached a field: {rest}")
            else:
                return word, rest

    def expect(self, awaited):
        word, rest = self.next(awaited)
        if word != awaited:
            sys.exit(f"the probe printed {word} {rest!r} where {awaited} was awaited")
        return rest


def click(screen, probe, x, y, what):
    xtest.fake_input(screen, X.MotionNotify, x=x, y=y)
    xtest.fake_input(screen, X.ButtonPress, 1)
    xtest.fake_input(screen, X.ButtonRelease, 1)
    screen.sync()
    probe.expect("released")
    print(f"tapped {what} at {x},{y}")


def shown_keys(probe):
    probe.request("keys")
    keys = json.loads(probe.expect("keys"))
    return keys, " ".join(repr(key["display"] or key["text"]) for key in keys)


def ipv6_key_for(screen, probe, wanted, switches):
    """The key of wanted, with the symbol mode key tapped when the layout shown lacks it; each
    such tap is counted in switches[0]."""
    for _ in range(2):
        keys, shown = shown_keys(probe)
        for key in keys:
            if key["text"] == wanted:
                return key
        modes = [key for key in keys if key["key"] == SYMBOL_MODE]
        if not modes:
            break
        click(screen, probe, modes[0]["x"], modes[0]["y"], f"the layout switch {modes[0]['display']!r}")
        switches[0] += 1
    sys.exit(f"no key {wanted!r} on the keyboard: {shown}")


def key_for(probe, wanted):
    keys, shown = shown_keys(probe)
    letters = [key for key in keys if LETTER.search(key["text"])]
    if letters:
        sys.exit(f"the keyboard shows letter keys: {shown}")
    separators = [key for key in keys if key["text"] in SEPARATORS]
    if len(separators) != 1:
        sys.exit(f"the keyboard shows {len(separators)} separator keys, not one: {shown}")
    if wanted == ".":
        return separators[0]
    for key in keys:
        if key["text"] == wanted:
            return key
    sys.exit(f"no key {wanted!r} on the keyboard: {shown}")


def main():
    probe_path, *options, taps, expected = sys.argv[1:]
    shot = None
    ipv6 = False
    allowed_switches = None
    probe_options = []
    for option in options:
        if option == "--ipv6":
            ipv6 = True
            probe_options.append(option)
        elif option.startswith("--hints="):
            probe_options.append(option)
        elif option.startswith("--switches="):
            allowed_switches = int(option.split("=", 1)[1])
        elif option.startswith("--shot="):
            shot = option.split("=", 1)[1]
        elif option.startswith("--dictionary="):
            dictionary = option.split("=", 1)[1]
            if not os.path.exists(dictionary):
                sys.exit(f"the word-prediction dictionary {dictionary} is not installed")
        else:
            sys.exit(f"unknown option {option}")
    program = subprocess.Popen([probe_path, *probe_options], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE)
    switches = [0]
    try:
        probe = Probe(program, NOT_HEX_LETTER if ipv6 else LETTER)
        x, y = (int(number) for number in probe.expect("ready").split())
        screen = display.Display()
        click(screen, probe, x, y, "field 0")
        if ipv6:
            print(f"the keyboard opens with: {shown_keys(probe)[1]}")
        for wanted in re.findall(r"<[^>]+>|.", taps):
            if wanted.startswith("<"):
                probe.request(f"where {wanted[1:-1]}")
                at = probe.expect("at").split()
                if len(at) != 2:
                    sys.exit(f"the form has no part named {wanted[1:-1]}")
                click(screen, probe, int(at[0]), int(at[1]), wanted[1:-1])
                continue
            key = ipv6_key_for(screen, probe, wanted, switches) if ipv6 else key_for(probe, wanted)
            click(screen, probe, key["x"], key["y"], f"the key {key['text']!r}")
        if shot:
            probe.request(f"shot {shot}")
            if probe.expect("shot") != shot:
                sys.exit(f"no picture saved to {shot}")
            print(f"picture: {shot}")
        text, code = close_and_take_address(screen, TITLE, lambda: probe.expect("address"),
                                            program)
    finally:
        if program.poll() is None:
            program.kill()
    print(f"tapped {taps!r}: text is {text!r}, commits {probe.commits!r}")
    if ipv6:
        print(f"{switches[0]} taps on the layout switch")
        if allowed_switches is not None and switches[0] > allowed_switches:
            sys.exit(f"the input took {switches[0]} layout switches, not at most {allowed_switches}")
    sys.exit(0 if text == expected and code == 0 else 1)


if __name__ == "__main__":
    main()
