#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the demonstration program on the X display, closes its window as a window manager
would (WM_DELETE_WINDOW) and checks that the program ends with exit code 0."""
import subprocess
import sys
import time

from Xlib import display

from x11_window import close_window, find_window


def main():
    program = subprocess.Popen([sys.argv[1]])
    screen = display.Display()
    deadline = time.monotonic() + 30
    window = None
    while window is None and time.monotonic() < deadline:
        if program.poll() is not None:
            sys.exit(f"the program ended before showing its window: {program.returncode}")
        window = find_window(screen.screen().root, "Form1")
        time.sleep(0.1)
    if window is None:
        program.kill()
        sys.exit("no window titled Form1 appeared")

    close_window(screen, window)
    try:
        code = program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        program.kill()
        sys.exit("the program did not end after its window was closed")
    print(f"exit code {code}")
    sys.exit(0 if code == 0 else 1)


if __name__ == "__main__":
    main()
