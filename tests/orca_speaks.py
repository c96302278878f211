#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs Orca, Debian's screen reader, against the screen reader probe and checks what it
would say, typing with real X11 keys. Orca runs headless: its settings name a speech server
that does not exist (speech-dispatcher without an audio device hangs it after two
utterances), and each utterance it would speak is read from its debug log, after it has
stopped (the log is block-buffered). `orca --replace` ends every Orca of the user, so each
runs in a private PID namespace. Needs an X display and an accessibility bus
(with_accessibility_bus.sh).
  orca_speaks.py PROBE"""
import json
import os
import re
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

from x11_window import find_window

PROBE = sys.argv[1]
TITLE = "IPEdit screen reader probe"
failures = []

SETTINGS = {
    "general": {
        "speechServerFactory": "speechdispatcherfactory",
        "speechServerInfo": ["No such server", "no-such-server"],
        "enableSpeech": True,
        "enableEchoByCharacter": True,
        "enableKeyEcho": False,
        "enableEchoByWord": False,
    },
    "keybindings": {},
    "pronunciations": {},
    "profiles": {"default": {"profile": ["Default", "default"]}},
}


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
    time.sleep(0.6)


KEYSYMS = {".": "period"}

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


def spoken(arguments, keys):
    """What Orca says, utterance by utterance, from the moment the probe's window is focused
    until the keys have been handled."""
    home = tempfile.mkdtemp(prefix="ipedit-orca-")
    os.makedirs(os.path.join(home, ".local/share/orca"))
    with open(os.path.join(home, ".local/share/orca/user-settings.conf"), "w") as settings:
        json.dump(SETTINGS, settings)
    log = os.path.join(home, "orca.log")
    # Orca opens its debug log block-buffered: open it line-buffered, so every utterance is
    # there when Orca is stopped.
    hook = os.path.join(home, "python")
    os.makedirs(hook)
    with open(os.path.join(hook, "sitecustomize.py"), "w") as sitecustomize:
        sitecustomize.write(LINE_BUFFERED_LOG)
    environment = dict(os.environ, HOME=home)
    orca_environment = dict(environment, PYTHONPATH=hook, IPEDIT_ORCA_LOG=log)
    errors = open(os.path.join(home, "orca.err"), "w+")
    program = subprocess.Popen([PROBE, *arguments], env=environment)
    orca = None
    try:
        time.sleep(1.5)
        orca = subprocess.Popen(
            ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc", "orca", "--replace", "--debug",
             "--debug-file", log], env=orca_environment, stdout=subprocess.DEVNULL,
            stderr=errors)
        time.sleep(6)
        screen = display.Display()
        window = find_window(screen.screen().root, TITLE)
        if window is None:
            sys.exit("the probe's window is missing")
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        screen.sync()
        time.sleep(1.5)
        for key in keys:
            if isinstance(key, tuple):
                tap(screen, key[0], shift=True)
            else:
                tap(screen, KEYSYMS.get(key, key))
        time.sleep(4)
    finally:
        if orca:
            # Killing the namespace's parent ends every process inside it.
            orca.kill()
            orca.wait()
        program.kill()
        program.wait()
    if not os.path.exists(log):
        errors.seek(0)
        sys.exit("Orca did not start:\n" + errors.read()[-3000:])
    with open(log, encoding="utf-8", errors="replace") as text:
        lines = re.findall(r"SPEECH OUTPUT: '(.*?)'", text.read())
    # From the window's title on: what the user hears of the form.
    start = max((i for i, line in enumerate(lines) if line.startswith(TITLE)), default=0)
    return lines[start + 1:]


def check(what, ok, heard):
    print(("ok: " if ok else "FAILED: ") + what + "; Orca says: " + " | ".join(heard))
    if not ok:
        failures.append(what)


def after(heard, utterance):
    return heard[heard.index(utterance) + 1:] if utterance in heard else []


def main():
    heard = spoken([], ["Tab"])
    check("entering by Tab speaks the editor's name and address",
          heard[:3] == ["Host: text.", "192.168.0.", "Gateway: read only text."]
          and "192.168.0.1" in heard and "Octet 1 of 4 text." in heard, heard)

    heard = spoken([], ["Tab", "Tab", "Tab", "Tab", "Tab", ("Tab",)])
    back = after(heard, "OK push button.")
    check("Shift+Tab back from OK speaks the field that has the focus",
          back[:1] == ["Gateway: read only text."] and "Octet 1 of 4 text." in back
          and not any(line.startswith("Octet 4") for line in back), heard)

    heard = spoken(["--empty"], ["Tab", *"192.168.0.1", "x", "5"])
    typed = [line.strip() for line in after(heard, "Octet 1 of 4 text.")
             if len(line.strip()) == 1]
    check("typing 192.168.0.1 echoes its digits and nothing refused",
          typed == list("19216801") + ["5"] and "x" not in typed, heard)

    heard = spoken([], ["Tab", "KP_Enter"])
    described = "Octet 1 of the IP address 192.168.0.1, 0 to 255."
    check("where am I (KP_Enter) in a field speaks the address",
          heard[-3:] == ["Octet 1 of 4 text.", "192.", described], heard)

    heard = spoken(["--table"], ["F2"])
    opened = after(heard, "table with 1 row 1 column.")
    check("F2 in the table editor speaks the selected octet and no digit nobody typed",
          opened[:2] == ["192", "selected"] and "0" not in [line.strip() for line in opened],
          heard)

    print(f"{5 - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
