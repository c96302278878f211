#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What Orca says of AddressField in the Qt Quick demonstration form, typing with real X11
keys, through the same headless Orca as the widget's screen reader test.
  orca_speaks_quick.py DEMO"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
import orca_speaks  # noqa: E402

orca_speaks.TITLE = "Form1"


def main():
    heard = orca_speaks.spoken([], [*"192.168.0.1", "x"])
    typed = [line.strip() for line in heard if len(line.strip()) == 1]
    fields = [line for line in heard if line.startswith("Octet") and line.endswith(" text.")]
    orca_speaks.check("typing 192.168.0.1 echoes its digits and nothing refused",
                      typed == list("19216801"), heard)
    orca_speaks.check("each field is named once as the focus reaches it",
                      fields == [f"Octet {n} of 4 text." for n in range(1, 5)], heard)
    sys.exit(1 if orca_speaks.failures else 0)


if __name__ == "__main__":
    main()
