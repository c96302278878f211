#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What Orca says of AddressField in the Qt Quick demonstration form and in the Qt Quick probe
(an AddressField between two text fields, or with --standard a TextField in its place),
typing with real X11 keys, through the same headless Orca as the widget's screen reader test.
  orca_speaks_quick.py DEMO [PROBE]"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
import orca_speaks  # noqa: E402

DEMO = sys.argv[1]
PROBE = sys.argv[2] if len(sys.argv) > 2 else None
orca_speaks.TITLE = "Form1"
orca_speaks.TITLE_SPOKEN = False
KOREAN = {"LANG": "ko_KR.UTF-8", "LC_ALL": "ko_KR.UTF-8", "LANGUAGE": "ko_KR"}


def demo(environment=None, heard_from=False):
    return orca_speaks.Program([DEMO], "Form1", heard_from, environment)


def probe(*arguments):
    return orca_speaks.Program([PROBE, "--text=192.168.0.1", *arguments],
                               "IPEdit Quick typing probe", False)


def typed_digits(heard):
    # The "5" typed after the refused "x" marks that the "x" has been handled.
    return [line.strip() for line in heard if len(line.strip()) == 1] == list("19216801") + ["5"]


def fields_named_once(heard):
    fields = [line for line in heard if line.startswith("Octet") and line.endswith(" text.")]
    return fields == [f"Octet {n} of 4 text." for n in range(1, 5)]


def spoken_in_korean(heard):
    return (any(line.startswith("IP 주소") for line in heard)
            and any(line.startswith("옥텟 1/4") for line in heard))


def address_on_entry(heard):
    entered = orca_speaks.after(heard, "IP address text.")
    return entered[:1] == ["192.168.0.1"]


def where_am_i_says_the_address(heard):
    return "Octet 1 of the IP address 192.168.0.1, 0 to 255." in orca_speaks.after(
        heard, "192 selected.")


def each_field_described_once(heard):
    # The description names the address, yet changes with a digit without being spoken again.
    described = [line for line in heard if " of the IP address" in line]
    return len(described) == len(set(line.split(" of the IP address")[0] for line in described))


def main():
    orca_speaks.skip_without_namespaces()
    # A "." right after a field filled itself confirms the advance and says nothing.
    quiet = orca_speaks.quiet
    keys = [*"192", quiet("."), *"168", quiet("."), *"0.1", quiet("x"), "5"]
    orca_speaks.check([], keys, [
        ("typing 192.168.0.1 echoes its digits and nothing refused", typed_digits),
        ("each field is named once as the focus reaches it", fields_named_once),
        ("each field's description is spoken once, not again with each digit",
         each_field_described_once),
    ], demo())
    # What Orca says as the window takes the focus may come before its start message, and
    # whether it names the editor then depends on whether the window had the focus before
    # Orca started: heard, not judged (tst_addressfield checks that only the field is focused).
    orca_speaks.measured("the editor focused at start", [], ["1"], demo(heard_from="all"))
    orca_speaks.check([], ["1"], [("under ko_KR the editor speaks Korean", spoken_in_korean)],
                      demo(KOREAN))
    if PROBE:
        orca_speaks.check([], ["Tab"], [
            ("Tab into a filled editor speaks its address", address_on_entry)], probe())
        orca_speaks.beside_the_standard("a TextField", [], [quiet("Tab")], probe("--standard"))
        # Flat review's line (KP_8) is heard in the same run, not judged.
        orca_speaks.check([], ["Tab", "KP_Enter", "KP_8"], [
            ("where am I (KP_Enter) in a field says the address", where_am_i_says_the_address),
        ], probe())
        orca_speaks.beside_the_standard("a TextField, where am I and flat review", [],
                                        [quiet("Tab"), "KP_Enter", "KP_8"], probe("--standard"))
    print(f"{len(orca_speaks.successes)} passed, {len(orca_speaks.failures)} failed")
    sys.exit(1 if orca_speaks.failures else 0)


if __name__ == "__main__":
    main()
