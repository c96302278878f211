#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs Orca against an IPv6 screen reader probe (the widget's, tests/screenreader6_probe, or
Address6Field's, quick/tests/screenreader6_quick_probe), as orca_speaks.py does for the IPv4
one, and checks what it would say, typing with real X11 keys: the editor entered by Tab, the
characters typed echoed and a refused one not.
  orca_speaks_ipv6.py PROBE"""
import sys

from orca_speaks import after, check, failures, quiet, shifted, skip_without_namespaces


DESCRIBED = "IPv6 address, such as 2001:db8::1."


def contains_run(lines, run):
    return any(lines[i:i + len(run)] == run for i in range(len(lines)))


def entered_by_tab(heard):
    # The selection first, as for a line edit that selects its text on Tab.
    entry = after(heard, "Host: text.")
    return contains_run(entry, ["2001:db8::1", "selected", "Gateway: text."]) and DESCRIBED in entry


def typed_characters(heard):
    # Backspace speaks the "1" it deletes; the refused "g" says nothing, the "a" after it
    # marks that it has been handled. End may say "Text unselected." (the widget) or nothing.
    typed = [line.strip() for line in after(heard, DESCRIBED) if line != "Text unselected."]
    return typed == ["1", "2", ":", "a"]


def main():
    skip_without_namespaces()
    check([], ["Tab"],
          [("entering by Tab speaks the address selected, the label's name and the description",
            entered_by_tab)])
    check([], ["Tab", quiet("End"), "BackSpace", quiet("g"), "2", shifted("colon"), "a"],
          [("typing echoes each character taken and nothing refused", typed_characters)])
    print(f"{2 - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
