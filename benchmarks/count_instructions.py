#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Counts the instructions of each benchmark scenario under callgrind, one process each, and
prints every figure for the editor, for its reference and their ratio, beside the wall-clock
time of the same phase. Exits 1 when a ratio is above its gate: its target, or for a target
not reached yet, a gate just above today's figure.

    count_instructions.py BUILD_DIR [--quick]   (--quick: the AddressField scenarios too)
"""
import concurrent.futures
import glob
import os
import re
import subprocess
import sys
import tempfile

build = sys.argv[1]
widgets = os.path.join(build, "benchmarks", "instruction_benchmark")
quick = os.path.join(build, "benchmarks", "quick_instruction_benchmark")
environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software",
                   QML_IMPORT_PATH=os.path.join(build, "qml"))


def count(program, *arguments):
    """Instructions per unit of each phase the program dumps, by figure."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no",
                        "--callgrind-out-file=" + os.path.join(folder, "out"), program,
                        *arguments], env=environment, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A figure dumped several times is the median of its dumps; the first two are a warm-up.
        dumps = {}
        for dump in sorted(glob.glob(os.path.join(folder, "out.*")),
                           key=lambda path: int(path.rsplit(".", 1)[1])):
            with open(dump) as text:
                content = text.read()
            name = re.search(r"^desc: Trigger: Client Request: (\S+):(\d+)$", content, re.M)
            total = re.search(r"^summary: (\d+)$", content, re.M)
            if name and total:
                dumps.setdefault(name.group(1), []).append(
                    int(total.group(1)) / int(name.group(2)))
        figures = {}
        for figure, values in dumps.items():
            values = sorted(values[2:] if len(values) > 2 else values)
            figures[figure] = values[len(values) // 2]
        return figures


# Every scenario starts at once, one process each, as many at a time as there are cores; the
# wall-clock runs come after, alone.
pool = concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count())
started = {}


def start(program, *arguments):
    started[program, arguments] = pool.submit(count, program, *arguments)


def counted(program, *arguments):
    if (program, arguments) not in started:
        start(program, *arguments)
    return started[program, arguments].result()


def timed(program, *arguments):
    """The wall-clock line the program prints for its phase when not under valgrind."""
    result = subprocess.run([program, *arguments], env=environment, check=True,
                            capture_output=True, text=True)
    return result.stdout.strip().split("\n")[-1].split(" ", 1)[1]


def both(program, scenario, *arguments):
    [editor] = counted(program, scenario, "editor", *arguments).values()
    [reference] = counted(program, scenario, "reference", *arguments).values()
    return editor, reference


def kilo(instructions):
    return f"{instructions / 1000:.1f}k"


failures = []
rows = []


def row(figure, editor, reference, ratio, target, note=""):
    """target: the ratio aimed at, or (aimed at, gate) while the aim is not reached yet; the
    run fails above the gate, which keeps what has been reached from slipping back."""
    aim, gate = target if isinstance(target, tuple) else (target, target)
    shown = f"<= {aim}" if aim == gate else f"<= {aim} (gate {gate})"
    rows.append((figure, editor, reference, f"{ratio:.2f}", shown, note))
    if ratio > gate:
        failures.append(f"{figure}: {ratio:.2f} is above {gate}")


def compared(figure, program, scenario, target, *arguments):
    editor, reference = both(program, scenario, *arguments)
    wall = timed(program, scenario, "editor", *arguments)
    wall_reference = timed(program, scenario, "reference", *arguments)
    row(figure, kilo(editor), kilo(reference), editor / reference, target,
        f"wall {wall} / {wall_reference}")


def grown(figure, program, scenario, small, large, target):
    editor = [both(program, scenario, str(n)) for n in (small, large)]
    row(f"{figure}, N = {small} -> {large}", f"{kilo(editor[0][0])} -> {kilo(editor[1][0])}",
        f"{kilo(editor[0][1])} -> {kilo(editor[1][1])}", editor[1][0] / editor[0][0], target,
        "editor at N = %d over N = %d" % (large, small))


def heap(figure, program, target, *arguments):
    def measured(subject):
        return float(timed(program, "heap", subject, *arguments).split()[0])
    editor, reference = measured("editor"), measured("reference")
    row(figure, f"{editor / 1024:.1f} kB", f"{reference / 1024:.1f} kB",
        editor / reference, target, "mallinfo2, not counted")


for scenario in ("keystroke", "typing", "build"):
    for subject in ("editor", "reference"):
        start(widgets, scenario, subject)
for scenario, sizes in (("destroy", (100, 1000)), ("focus", (10, 1000)),
                        ("form", (10, 100, 1000))):
    for subject in ("editor", "reference"):
        for n in sizes:
            start(widgets, scenario, subject, str(n))
if "--quick" in sys.argv[2:]:
    for scenario in ("build", "keystroke"):
        for subject in ("editor", "reference"):
            start(quick, scenario, subject)
concurrent.futures.wait(started.values())

compared("one keystroke in a field", widgets, "keystroke", 0.20)
compared("typing 192.168.100.254, 15 Backspaces, per key", widgets, "typing", 0.25)
compared("build 100 hidden, show, delete, per widget", widgets, "build", (2.6, 2.9))
grown("destroy one in a shown window", widgets, "destroy", 100, 1000, 1.2)
grown("one focus change elsewhere", widgets, "focus", 10, 1000, 1.5)
heap("heap per shown editor, N = 1000", widgets, (5.0, 5.5), "1000")
if "--quick" in sys.argv[2:]:
    compared("AddressField create + first frame + destroy", quick, "build", 3.5)
    heap("AddressField heap per item", quick, (3.3, 3.2))
    compared("AddressField keystroke", quick, "keystroke", 0.9)

# A form of N widgets built, shown, Tabbed through and deleted: per widget, flat when linear.
scaling = {}
for subject in ("editor", "reference"):
    for n in (10, 100, 1000):
        [per_widget] = counted(widgets, "form", subject, str(n)).values()
        scaling[subject, n] = (per_widget, timed(widgets, "form", subject, str(n)))
for n in (10, 100, 1000):
    editor, reference = scaling["editor", n], scaling["reference", n]
    rows.append((f"form per widget, N = {n}", kilo(editor[0]), kilo(reference[0]),
                 f"{editor[0] / reference[0]:.2f}", "", f"wall {editor[1]} / {reference[1]}"))
linearity = scaling["editor", 1000][0] / scaling["editor", 10][0]
row("form per editor, N = 1000 over N = 10", "", "", linearity, 1.5, "linear when flat")

header = ("figure", "editor", "reference", "ratio", "target", "")
widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
for line in [header] + rows:
    print("  ".join(str(cell).ljust(width) for cell, width in zip(line, widths)).rstrip())
for failure in failures:
    print("above its gate: " + failure, file=sys.stderr)
sys.exit(1 if failures else 0)
