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
orca_speaks.TITLE_SPOKEN = False


def typed_digits(heard):
    # The "5" typed after the refused "x" marks that the "x" has been handled.
    return [line.strip() for line in heard if len(line.strip()) == 1] == list("19216801") + ["5"]


def fields_named_once(heard):
    fields = [line for line in heard if line.startswith("Octet") and line.endswith(" text.")]
    return fields == [f"Octet {n} of 4 text." for n in range(1, 5)]


def main():
    orca_speaks.skip_without_namespaces()
    # A "." right after a field filled itself confirms the advance and says nothing.
    quiet = orca_speaks.quiet
    keys = [*"192", quiet("."), *"168", quiet("."), *"0.1", quiet("x"), "5"]
    orca_speaks.check([], keys, [
        ("typing 192.168.0.1 echoes its digits and nothing refused", typed_digits),
        ("each field is named once as the focus reaches it", fields_named_once),
    ])
    print(f"{2 - len(orca_speaks.failures)} passed, {len(orca_speaks.failures)} failed")
    sys.exit(1 if orca_speaks.failures else 0)


if __name__ == "__main__":
    main()
