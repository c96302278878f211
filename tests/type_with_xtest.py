#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Types into the typing probe with real X11 input (XTest), closes its window as a window
manager would and checks the address it prints.
  type_with_xtest.py PROBE [--at-once] [--copied=TEXT] [PROBE OPTIONS] INPUT EXPECTED
With --at-once all keys go in one burst, as fast typing sends them, and then every release is
awaited; with --copied=TEXT the clipboard must hold TEXT once the input is done.
INPUT is typed character by character, with Shift held for a character that needs it (":",
"%", capitals); "^V" and "^C" stand for Ctrl+V and Ctrl+C, "<click>",
"<middle>" and "<right>" for a click of that button on field 1, "<S-Tab>" for Shift+Tab,
"<away>" for another window taking the input focus and giving it back, "<drop>" for the text of
--drop=TEXT dragged from another application (drag_source.py) and dropped on the editor's
centre, "<menu-Return>" for
the Return that chooses a menu entry and closes the menu, and "<NAME>" for the key of that X
keysym name (<F2>, <Return>, <Tab>). Each key or click goes once the probe has reported the
one before released, but for <menu-Return>: the menu closing with its press, no window may
see its release, and the close comes after it in the probe's event queue anyway; the
clipboard is read until it holds TEXT. Every wait has a deadline."""
import os
import select
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

from x11_window import clipboard_text, close_window, find_window, focus, focus_elsewhere

KEYSYMS = {".": "period", "-": "minus", " ": "space", ":": "colon", "%": "percent",
           "[": "bracketleft", "]": "bracketright", "_": "underscore", "/": "slash"}
DEADLINE = 30.0  # seconds for each line awaited
TITLE = "IPEdit typing probe"
BUTTONS = {"<click>": 1, "<middle>": 2, "<right>": 3}


def key_names(typed):
    """The keys and clicks of an INPUT, as the typists read it: each a list of keysym names
    held together ("^V" and "^C" with Control_L, "<S-Tab>" with Shift_L), a click ("<middle>",
    "<click>", "<right>"), "<away>", "<drop>" or "<menu-Return>"."""
    i = 0
    while i < len(typed):
        for token in ("<click>", "<middle>", "<right>", "<away>", "<drop>", "<menu-Return>"):
            if typed.startswith(token, i):
                yield token
                i += len(token)
                break
        else:
            if typed.startswith("^V", i) or typed.startswith("^C", i):
                yield ["Control_L", typed[i + 1].lower()]
                i += 2
            elif typed.startswith("<S-Tab>", i):
                yield ["Shift_L", "Tab"]
                i += len("<S-Tab>")
            elif typed[i] == "<" and ">" in typed[i:]:
                end = typed.index(">", i)
                yield [typed[i + 1:end]]
                i = end + 1
            else:
                yield [KEYSYMS.get(typed[i], typed[i])]
                i += 1


class Lines:
    """The probe's output, one line at a time."""

    def __init__(self, stream):
        self.fd = stream.fileno()
        self.buffer = b""

    def next(self, awaited):
        deadline = time.monotonic() + DEADLINE
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                sys.exit(f"no {awaited} from the probe in {DEADLINE:.0f} s")
            chunk = os.read(self.fd, 4096)
            if not chunk:
                sys.exit(f"the probe ended before {awaited}")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode()


def key(screen, name, press):
    code = screen.keysym_to_keycode(XK.string_to_keysym(name))
    if not code:
        sys.exit(f"no keycode for {name!r}")
    xtest.fake_input(screen, X.KeyPress if press else X.KeyRelease, code)


def released(lines, what):
    line = lines.next(f"release of {what}")
    if line != "released":
        sys.exit(f"the probe printed {line!r} for the release of {what}")


def release(screen, lines, name):
    """Releases the key and waits until the probe has handled it."""
    key(screen, name, False)
    screen.sync()
    released(lines, name)


def with_shift_where_needed(screen, names):
    """A key of its own whose keysym its key gives only shifted (":", "%", "A"), with Shift_L
    held; anything else as it is."""
    if isinstance(names, str) or len(names) != 1:
        return names
    keysym = XK.string_to_keysym(names[0])
    code = screen.keysym_to_keycode(keysym)
    if not code or screen.keycode_to_keysym(code, 0) == keysym:
        return names
    return ["Shift_L", names[0]]


def activation(lines, awaited):
    line = lines.next(f"the window {awaited}")
    if line != awaited:
        sys.exit(f"the probe printed {line!r} where the window should be {awaited}")


def press(screen, lines, names):
    """Presses the keys held together, then releases them last first, each once the probe
    has handled the one before."""
    for name in names:
        key(screen, name, True)
    for name in reversed(names):
        release(screen, lines, name)


def press_at_once(screen, lines, groups, at):
    """All keys and clicks (on at) in one burst, then every release awaited."""
    for names in groups:
        if isinstance(names, str):
            button(screen, at, BUTTONS[names])
            continue
        for name in names:
            key(screen, name, True)
        for name in reversed(names):
            key(screen, name, False)
    screen.sync()
    for names in groups:
        for name in [names] if isinstance(names, str) else names:
            released(lines, name)


def button(screen, at, number):
    xtest.fake_input(screen, X.MotionNotify, x=at[0], y=at[1])
    xtest.fake_input(screen, X.ButtonPress, number)
    xtest.fake_input(screen, X.ButtonRelease, number)


def click(screen, lines, at, number):
    button(screen, at, number)
    screen.sync()
    released(lines, f"button {number}")


def switch_window_away_and_back(screen, lines, title):
    window = find_window(screen.screen().root, title)
    other = focus_elsewhere(screen)
    activation(lines, "deactivated")
    focus(screen, window)
    activation(lines, "activated")
    other.destroy()


def drop_from_another_application(screen, probe_lines, text, at):
    """Drags text from a window of another application straight to at and drops it there,
    each step once the other side has answered, the last the probe's "dropped"; the drag
    source it returns must run until the probe has read the text."""
    helper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "drag_source.py")
    source = subprocess.Popen(["/usr/bin/python3", helper, text, "0", "300"],
                              stdout=subprocess.PIPE)
    lines = Lines(source.stdout)
    ready = lines.next("the drag source's window").split()
    xtest.fake_input(screen, X.MotionNotify, x=int(ready[1]), y=int(ready[2]))
    xtest.fake_input(screen, X.ButtonPress, 1)
    # The drop lands at the last position the target has answered: nothing on the way.
    xtest.fake_input(screen, X.MotionNotify, x=at[0], y=at[1])
    screen.sync()
    if lines.next("the drag taken over the editor") != "taken":
        sys.exit("the drag source did not see the drag taken")
    xtest.fake_input(screen, X.ButtonRelease, 1)
    screen.sync()
    if lines.next("the drop") != "dropped":
        sys.exit("the drag source did not drop")
    if probe_lines.next("the drop in the probe") != "dropped":
        sys.exit("the probe printed no \"dropped\"")
    return source


def check_copied(screen, options):
    """With --copied=TEXT among the options, the clipboard must hold TEXT."""
    for option in options:
        if option.startswith("--copied="):
            # The key that copies may still be queued in the probe when the clipboard is
            # first asked, so the probe answers with what it held before.
            awaited = option.partition("=")[2]
            deadline = time.monotonic() + DEADLINE
            copied = clipboard_text(screen, DEADLINE)
            while copied != awaited and time.monotonic() < deadline:
                time.sleep(0.02)
                copied = clipboard_text(screen, DEADLINE)
            print(f"the clipboard holds {copied!r}")
            if copied != awaited:
                sys.exit(f"the clipboard holds {copied!r}, not {awaited!r}")


def take_address(lines, awaited):
    """The address the probe prints as it closes: before it, the window may lose the
    activation, and a <menu-Return>'s release, when a window saw it, was not awaited."""
    text = lines.next(awaited).strip()
    while text in ("activated", "deactivated", "released"):
        text = lines.next(awaited).strip()
    return text


def close_and_take_address(screen, title, take_address, program):
    """Closes the probe's window as a window manager would; the address the probe then prints
    (take_address() reads it) and its exit code."""
    window = find_window(screen.screen().root, title)
    if window is None:
        sys.exit(f"the window {title!r} is gone")
    close_window(screen, window)
    text = take_address()
    return text, program.wait(timeout=DEADLINE)


def type_into_probe(title, address_line):
    """Runs the probe of the command line, types its INPUT into the window titled `title`,
    closes it and exits with whether the address it printed after `address_line` is EXPECTED."""
    probe, *options, typed, expected = sys.argv[1:]
    at_once = "--at-once" in options
    probe_options = [option for option in options
                     if option != "--at-once" and not option.startswith(("--copied=", "--drop="))]
    dropped = next((option.partition("=")[2] for option in options
                    if option.startswith("--drop=")), None)
    helpers = []
    if "<away>" in typed:
        probe_options.append("--report-activation")
    program = subprocess.Popen([probe, *probe_options], stdout=subprocess.PIPE)
    try:
        lines = Lines(program.stdout)
        ready = lines.next("ready").split()
        if len(ready) != 3 or ready[0] != "ready":
            sys.exit(f"the probe did not get ready: {ready}")
        centre = int(ready[1]), int(ready[2])
        screen = display.Display()
        groups = [with_shift_where_needed(screen, names) for names in key_names(typed)]
        if at_once:
            press_at_once(screen, lines, groups, centre)
        for names in [] if at_once else groups:
            if isinstance(names, str) and names in BUTTONS:
                click(screen, lines, centre, BUTTONS[names])
            elif names == "<away>":
                switch_window_away_and_back(screen, lines, title)
            elif names == "<drop>":
                helpers.append(drop_from_another_application(screen, lines, dropped, centre))
            elif names == "<menu-Return>":
                key(screen, "Return", True)
                key(screen, "Return", False)
                screen.sync()
            else:
                press(screen, lines, names)
        check_copied(screen, options)
        # Every key has been handled: the close comes after all of them.
        text, code = close_and_take_address(screen, title,
                                            lambda: take_address(lines, address_line), program)
    finally:
        if program.poll() is None:
            program.kill()
        for helper in helpers:
            helper.terminate()
            helper.wait(timeout=DEADLINE)
    print(f"typed {typed!r}: the address is {text!r}")
    sys.exit(0 if text == expected and code == 0 else 1)


def main():
    type_into_probe(TITLE, "the address")


if __name__ == "__main__":
    main()
