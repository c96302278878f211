#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs Orca against the network editor's screen reader probe
(tests/screenreader_network_probe), as orca_speaks.py does for the IPv4 one, and checks what
it would say, typing with real X11 keys: "/" typed in the address moves on to the prefix
field, which Orca names "prefix length" with its prefix.
  orca_speaks_network.py PROBE"""
import sys

from orca_speaks import after, check, failures, skip_without_namespaces


def contains_run(lines, run):
    return any(lines[i:i + len(run)] == run for i in range(len(lines)))


def prefix_spoken(heard):
    # The prefix selected, as a line edit entered by Tab speaks it, then its name. (Orca then
    # repeats the selection short of its last character, "2 selected.", as it reads any plain
    # line edit: the Host field's "router" is "route.".)
    entry = after(heard, "Text unselected.")
    return contains_run(entry, ["24", "selected", "prefix length text."])


def address_spoken(heard):
    # Tab into the editor: its label's name, then the whole address.
    return contains_run(after(heard, "Host: text."), ["Network: text.", "192.168.1.10"])


def main():
    skip_without_namespaces()
    check([], ["Tab", "slash"],
          [("Tab into the editor speaks the label's name and the whole address",
            address_spoken),
           ("\"/\" in the address speaks the prefix field as prefix length and its value",
            prefix_spoken)])
    print(f"{2 - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
