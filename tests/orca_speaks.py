#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs Orca, Debian's screen reader, against the screen reader probe and checks what it
would say, typing with real X11 keys. Orca runs headless with a silent speech server of ours
(speech-dispatcher without an audio device blocks it, for seconds or for good, depending on
the machine), and each utterance it would speak is read from its debug log. Every step waits
for what it needs (the window, Orca's start, the focus, each key reaching Orca, the expected
utterances) with a deadline, so a slow machine costs time, not a failure. `orca --replace`
ends every Orca of the user, so each runs in a private PID namespace; where none can be made
the test is skipped (exit code 77). Needs an X display and an accessibility bus
(with_accessibility_bus.sh). Each row is heard beside the standard Qt control in the same place
(a read-only or masked line edit, a spin box, a text cell), whose speech is printed with it.
  orca_speaks.py PROBE [ADDRESSTABLE]   ADDRESSTABLE: examples/addresstable, for its rows"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import Xlib.error
from Xlib import X, XK, display
from Xlib.ext import xtest

from x11_window import find_window

PROBE = sys.argv[1]
ADDRESSTABLE = sys.argv[2] if len(sys.argv) > 2 else None
TITLE = "IPEdit screen reader probe"
# Whether Orca speaks the window's title when the harness focuses it; a window that already
# has the focus is heard from Orca's own start message on.
TITLE_SPOKEN = True
DEADLINE = 30
SKIPPED = 77
failures = []
successes = []

SETTINGS = {
    "general": {
        "speechServerFactory": "ipedit_silent_speech",
        "speechServerInfo": ["Silent", "silent"],
        "enableSpeech": True,
        "enableEchoByCharacter": True,
        "enableKeyEcho": False,
        "enableEchoByWord": False,
    },
    "keybindings": {},
    "pronunciations": {},
    "profiles": {"default": {"profile": ["Default", "default"]}},
}

# Orca logs each utterance before it hands it to the speech server, so a server that speaks
# nothing keeps the log whole and Orca away from speech-dispatcher.
SILENT_SPEECH = """
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []
"""

# Orca opens its debug log block-buffered: open it line-buffered, so every utterance can be
# read while Orca runs.
LINE_BUFFERED_LOG = """
import builtins
import os

_open = builtins.open


def _open_log_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == os.environ.get("IPEDIT_ORCA_LOG") and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_log_line_buffered
"""

ORCA_READY = "ORCA: ATSPI registry initialized"
KEY_RELEASED = "type=ATSPI_KEY_RELEASED_EVENT"
QUEUED = "EVENT MANAGER: Queueing"
DEQUEUED = "EVENT MANAGER: Dequeued"
KEYSYMS = {".": "period"}


class Key:
    """A key the harness types; speaks: whether Orca says something in answer to it, which the
    harness awaits before the next key, as a person listening would."""

    def __init__(self, name, shift=False, speaks=True):
        self.name = KEYSYMS.get(name, name)
        self.shift = shift
        self.speaks = speaks


def quiet(name):
    return Key(name, speaks=False)


def shifted(name):
    return Key(name, shift=True)


class OrcaFailed(Exception):
    pass


def skip_without_namespaces():
    probe = subprocess.run(["unshare", "--pid", "--fork", "--mount-proc", "true"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if probe.returncode != 0:
        reason = (probe.stderr.strip().splitlines() or ["no reason given"])[-1]
        print(f"skipped: Orca needs a private PID namespace, and unshare cannot make one: {reason}")
        sys.exit(SKIPPED)


def wait_for(what, ready, deadline=DEADLINE):
    """Polls ready() until it gives a true value, which it returns; OrcaFailed at the deadline."""
    end = time.monotonic() + deadline
    while True:
        value = ready()
        if value:
            return value
        if time.monotonic() > end:
            raise OrcaFailed(f"gave up after {deadline} s waiting for {what}")
        time.sleep(0.05)


class Orca:
    """Orca in its own PID namespace with a fresh home, and its log read as it grows."""

    def __init__(self, environment):
        self.home = tempfile.mkdtemp(prefix="ipedit-orca-")
        os.makedirs(os.path.join(self.home, ".local/share/orca"))
        with open(os.path.join(self.home, ".local/share/orca/user-settings.conf"), "w") as conf:
            json.dump(SETTINGS, conf)
        self.log = os.path.join(self.home, "orca.log")
        hook = os.path.join(self.home, "python")
        os.makedirs(hook)
        with open(os.path.join(hook, "sitecustomize.py"), "w") as sitecustomize:
            sitecustomize.write(LINE_BUFFERED_LOG)
        with open(os.path.join(hook, "ipedit_silent_speech.py"), "w") as factory:
            factory.write(SILENT_SPEECH)
        self.errors = open(os.path.join(self.home, "orca.err"), "w+")
        self.process = subprocess.Popen(
            ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc", "orca", "--replace",
             "--debug", "--debug-file", self.log],
            env=dict(environment, HOME=self.home, PYTHONPATH=hook, IPEDIT_ORCA_LOG=self.log),
            stdout=subprocess.DEVNULL, stderr=self.errors)

    def text(self):
        if self.process.poll() is not None:
            raise OrcaFailed(f"Orca ended with exit code {self.process.returncode}")
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def utterances(self):
        return re.findall(r"SPEECH OUTPUT: '(.*?)'", self.text())

    def keys_released(self):
        return self.text().count(KEY_RELEASED)

    def idle(self):
        """Orca has handled every event it has taken in."""
        text = self.text()
        return text.count(QUEUED) == text.count(DEQUEUED)

    def stderr_tail(self):
        self.errors.seek(0)
        return self.errors.read()[-3000:]

    def stop(self):
        # Killing the namespace's parent ends every process inside it.
        self.process.kill()
        self.process.wait()
        self.errors.close()
        shutil.rmtree(self.home, ignore_errors=True)


def window_titled(screen, title):
    try:
        return find_window(screen.screen().root, title)
    except Xlib.error.XError:
        return None  # a window went away while the tree was read


def tap(screen, name, shift=False):
    shift_code = screen.keysym_to_keycode(XK.XK_Shift_L)
    if shift:
        xtest.fake_input(screen, X.KeyPress, shift_code)
    code = screen.keysym_to_keycode(XK.string_to_keysym(name))
    xtest.fake_input(screen, X.KeyPress, code)
    xtest.fake_input(screen, X.KeyRelease, code)
    if shift:
        xtest.fake_input(screen, X.KeyRelease, shift_code)
    screen.sync()


def heard_since_title(lines, title_spoken=None):
    """From the window's title on: what the user hears of the form; None before that.
    title_spoken: as TITLE_SPOKEN, or "all" for a window whose first words may come before
    Orca's start message."""
    title_spoken = TITLE_SPOKEN if title_spoken is None else title_spoken
    if title_spoken == "all":
        return lines or None
    start = max((i for i, line in enumerate(lines)
                 if line.startswith(TITLE if title_spoken else "Screen reader on")), default=None)
    return None if start is None or start + 1 == len(lines) else lines[start + 1:]


class Program:
    """The program a row starts: its command, its window's title, and whether Orca speaks that
    title (see heard_since_title)."""

    def __init__(self, command, title, title_spoken, environment=None):
        self.command = command
        self.title = title
        self.title_spoken = title_spoken
        # Set for the program and Orca both, as a user's session sets a language for both.
        self.environment = environment or {}


def probe(*arguments):
    return Program([PROBE, *arguments], TITLE, TITLE_SPOKEN)


def spoken(arguments, keys, until, program=None):
    """What Orca says from the moment the probe's window is focused, once until(heard) holds
    after the keys (or at the deadline, for the check to report)."""
    started = program or probe(*arguments)
    environment = dict(os.environ, **started.environment)
    program = subprocess.Popen(started.command, env=environment)
    orca = None

    def heard():
        return heard_since_title(orca.utterances(), started.title_spoken)

    try:
        screen = display.Display()
        window = wait_for("the probe's window", lambda: window_titled(screen, started.title))
        orca = Orca(environment)
        wait_for("Orca to start", lambda: ORCA_READY in orca.text())
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        screen.sync()
        wait_for("Orca to speak of the focused window", lambda: heard() is not None)
        for key in keys:
            key = key if isinstance(key, Key) else Key(key)
            released = orca.keys_released()
            said = len(orca.utterances())
            tap(screen, key.name, shift=key.shift)
            wait_for(f"the key {key.name} to reach Orca", lambda: orca.keys_released() > released)
            if key.speaks:
                wait_for(f"Orca to answer the key {key.name}",
                         lambda: len(orca.utterances()) > said)
            wait_for(f"Orca to handle what the key {key.name} caused", orca.idle)
        try:
            wait_for("what the row expects", lambda: until(heard()))
        except OrcaFailed:
            pass
        return heard()
    except OrcaFailed as failure:
        tail = orca.stderr_tail() if orca else ""
        said = " | ".join(orca.utterances()) if orca else ""
        sys.exit(f"Orca: {failure}; it said: {said}\n{tail}")
    finally:
        if orca:
            orca.stop()
        program.kill()
        program.wait()


def check(arguments, keys, rows, program=None):
    """Starts the probe with arguments, types the keys and awaits every row's ok(heard);
    rows: (what, ok) pairs, all judged on what Orca said in that one run."""
    def all_hold(lines):
        return lines is not None and all(ok(lines) for _, ok in rows)

    heard = spoken(arguments, keys, all_hold, program) or []
    for what, ok in rows:
        passed = ok(heard)
        print(("ok: " if passed else "FAILED: ") + what + "; Orca says: " + " | ".join(heard))
        (successes if passed else failures).append(what)


def after(heard, utterance):
    return heard[heard.index(utterance) + 1:] if utterance in heard else []


# Keyboard entry selects field 0's octet, which Orca speaks after the editor's name and address
# and the field's label (a line edit that selects its text on Tab is heard the other way round,
# "192.168.0. selected. Host: text."). An editable editor is "text", as a line edit is, not
# "read only text".
ENTRY = ["Gateway: text.", "192.168.0.1", "Gateway: text.", "192 selected."]
DESCRIBED = "Octet 1 of the IP address 192.168.0.1, 0 to 255."


def entered_by_tab(heard):
    return (heard[:2] == ["Host: text.", "192.168.0."] and heard[2:6] == ENTRY
            and DESCRIBED in heard)


def back_from_ok(heard):
    back = after(heard, "OK push button.")
    return (back[:4] == ENTRY and DESCRIBED in back
            and not any(line.startswith("Octet 4") for line in back))


def typed_digits(heard):
    # The "5" typed after the refused "x" marks that the "x" has been handled.
    typed = [line.strip() for line in after(heard, "Octet 1 of the IP address, 0 to 255.")
             if len(line.strip()) == 1]
    return typed == list("19216801") + ["5"]


def where_am_i(heard):
    # The fields are labelled by the editor's buddy label, with its mnemonic.
    return heard[-4:] == ["Gateway: text.", "192 selected.", "Alt+G", DESCRIBED]


def table_editor_opened(heard):
    opened = after(heard, "table with 1 row 1 column.")
    return "192 selected." in opened and "0" not in [line.strip() for line in opened]


CURRENT = "Current address: read only text."


def read_only_is_said_of_the_read_only_editor_only(heard):
    gateway = after(heard, "Gateway: text.")
    return (CURRENT in heard and bool(gateway)
            and not any("read only" in line for line in gateway))


def read_only_is_one_tab_stop(heard):
    # One Tab from the read-only editor's field 0 reaches the gateway, no second octet.
    return (after(heard, CURRENT)[:1] and "Gateway: text." in heard
            and not any("Octet 2 of the IP address 192.168.1.23" in line for line in heard))


def range_is_described(heard):
    return heard[-1:] == ["Octet 4 of the IP address 192.168.0.1, 1 to 254."]


def where_am_i_says_label_address_and_mnemonic(heard):
    return heard[-4:] == ["Gateway: text.", "1.", "Alt+G",
                          "Octet 4 of the IP address 192.168.0.1, 1 to 254."]


def hint_is_spoken(heard):
    return "Octet 1 of the IP address, 0 to 255, for example 192.168.1.1." in heard


def reduction_is_heard_in_the_next_field(heard):
    # Qt 6.4 has no announcement: the field advanced to names the address, reduced.
    return "Octet 2 of the IP address 231..., 0 to 255." in heard


def cells_are_dotted(heard):
    # The gateway holds a number, the address a text: both are heard as dotted addresses.
    return ("Address column header 192.168.0.1." in heard
            or "192.168.0.1." in heard) and "Gateway column header 192.168.0.1." in heard


def table_editor_says_its_name_and_address_first(heard):
    # As a form's editor: its name (the column's) and the address, then the selected octet.
    opened = after(heard, "Gateway column header 192.168.0.1.")
    named = next((i for i, line in enumerate(opened) if line.startswith("Gateway")), None)
    octet = next((i for i, line in enumerate(opened)
                  if line.strip() == "192" or line.startswith("192 selected")), None)
    return (named is not None and octet is not None and named < octet
            and any("192.168.0.1" in line for line in opened[named:octet]))


def beside_the_standard(what, arguments, keys, program=None):
    """Prints what Orca says of Qt's own control in the editor's place, for the comparison."""
    heard = spoken(arguments, keys, lambda lines: False, program) or []
    print(f"  beside it, {what}: " + " | ".join(heard))


def measured(what, arguments, keys, program=None):
    """Prints what Orca says where the editor cannot change it (see the README)."""
    heard = spoken(arguments, keys, lambda lines: False, program) or []
    print(f"measured, not judged: {what}; Orca says: " + " | ".join(heard))


def main():
    skip_without_namespaces()
    check([], ["Tab"], [("entering by Tab speaks the editor's name and address", entered_by_tab)])
    check([], ["Tab", "Tab", "Tab", "Tab", "Tab", shifted("Tab")],
          [("Shift+Tab back from OK speaks the field that has the focus", back_from_ok)])
    # A "." right after a field filled itself confirms the advance and says nothing.
    check(["--empty"], ["Tab", *"192", quiet("."), *"168", quiet("."), *"0.1", quiet("x"), "5"],
          [("typing 192.168.0.1 echoes its digits and nothing refused", typed_digits)])
    check([], ["Tab", "KP_Enter"],
          [("where am I (KP_Enter) in a field speaks the address", where_am_i)])
    check(["--empty"], ["Tab", *"999"],
          [("999 reduced to 231 on leaving is heard in the next field's address",
            reduction_is_heard_in_the_next_field)])
    check(["--table"], ["F2"],
          [("F2 in the table editor speaks the selected octet and no digit nobody typed",
            table_editor_opened)])
    check(["--dialog"], ["Tab"], [
        ("Tab into the editable gateway says no read only, the read-only editor says it",
         read_only_is_said_of_the_read_only_editor_only),
        ("the read-only editor is one Tab stop", read_only_is_one_tab_stop),
    ])
    beside_the_standard("a read-only line edit and a masked one",
                        ["--dialog", "--standard"], [quiet("Tab")])
    check(["--dialog"], ["Tab", "End", "KP_Enter"], [
        ("the last octet's description gives its range, 1 to 254", range_is_described),
        ("where am I in a field says the label, the mnemonic and the address",
         where_am_i_says_label_address_and_mnemonic),
    ])
    beside_the_standard("a spin box of 1 to 254, where am I",
                        ["--dialog", "--standard"], [quiet("Tab"), quiet("Tab"), "KP_Enter"])
    beside_the_standard("a masked line edit, where am I",
                        ["--dialog", "--standard"], [quiet("Tab"), "KP_Enter"])
    check(["--dialog", "--empty"], ["Tab"],
          [("a blank editor's hint is spoken", hint_is_spoken)])
    beside_the_standard("a line edit with the hint as its placeholder",
                        ["--dialog", "--standard", "--empty"], [quiet("Tab")])
    measured("flat review's current line (KP_8) of the gateway", ["--dialog"], ["Tab", "KP_8"])
    if ADDRESSTABLE:
        table = Program([ADDRESSTABLE], "Hosts", "all")
        # F2 on the host cell first opens Qt's line edit editor, heard beside ours in the same
        # run (what Orca says is printed with each row).
        check([], ["F2", "Escape", "Right", "Right", "F2"], [
            ("arrows onto address cells speak dotted addresses", cells_are_dotted),
            ("F2 on the gateway cell speaks the editor's name and the address, then the octet",
             table_editor_says_its_name_and_address_first),
        ], table)
    print(f"{len(successes)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
