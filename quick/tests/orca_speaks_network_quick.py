#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs Orca against NetworkField's screen reader probe
(quick/tests/screenreader_network_quick_probe) as tests/orca_speaks_network.py does for the
widget, typing with real X11 keys: "/" typed in the address moves on to the prefix field,
which Orca reads as its selected prefix and "prefix length"; the editor's name names its
address.
  orca_speaks_network_quick.py PROBE"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
from orca_speaks import after, check, failures, skip_without_namespaces  # noqa: E402
from orca_speaks_network import address_spoken, contains_run  # noqa: E402


def prefix_spoken(heard):
    # A Qt Quick text field leaving says no "Text unselected." as a line edit does: the prefix
    # is what Orca says after the address's first octet.
    return contains_run(after(heard, "Octet 1 of 4 text."),
                        ["24", "selected", "prefix length text."])


def main():
    skip_without_namespaces()
    check([], ["Tab", "slash"],
          [("Tab into the editor speaks the editor's name and the whole address",
            address_spoken),
           ("\"/\" in the address speaks the prefix field as prefix length and its value",
            prefix_spoken)])
    print(f"{2 - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
