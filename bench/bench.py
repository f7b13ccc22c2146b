#!/usr/bin/env python3
"""Measures zq1c against the goals of its performance work and prints figures and goals.

Every ratio is measured side by side: the two commands run alternately in one loop, each
run timed from its spawn to its end by the helper spawn_time, and the ratio is that of
the medians. Instruction counts come from `perf stat` where the machine lets it count
instructions, else from callgrind; they barely drift from run to run.

Usage: bench.py --build FOLDER --timer SPAWN_TIME [--baseline FOLDER] [--work FOLDER]
                [--rounds-factor F] [--no-instructions]
The bench/bench_compile.sh script builds what this needs and calls it.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

import gen_sources

MIB = 1024 * 1024


class Runner:
    """Runs commands in the work folder through the timing helper."""

    def __init__(self, timer, work):
        self.timer = timer
        self.work = work

    def run(self, command):
        """One run: (wall seconds, peak KiB, user + system seconds). A failing command ends
        the benchmark."""
        out = subprocess.run([self.timer, *command], cwd=self.work, capture_output=True, text=True)
        fields = out.stdout.split()
        if out.returncode != 0 or len(fields) != 4:
            sys.exit(f"timing failed for {' '.join(command)}: {out.stderr.strip()}")
        nanoseconds, peak_kib, status, cpu_nanoseconds = map(int, fields)
        if status != 0:
            sys.exit(f"{' '.join(command)} exited with status {status}")
        return nanoseconds / 1e9, peak_kib, cpu_nanoseconds / 1e9

    def alternate(self, commands, rounds):
        """Runs the commands in turn, `rounds` times, after one untimed warm-up run each.
        Returns for each command its list of runs."""
        for command in commands:
            self.run(command)
        results = [[] for _ in commands]
        for r in range(rounds):
            # Rotate the order each round, so that no command always follows the same one.
            for i in range(len(commands)):
                k = (i + r) % len(commands)
                results[k].append(self.run(commands[k]))
        return results


def ms(seconds):
    return f"{seconds * 1000:.1f} ms"


def median_time(results):
    return statistics.median(run[0] for run in results)


def median_cpu(results):
    return statistics.median(run[2] for run in results)


def peak_bytes(results):
    return max(run[1] for run in results) * 1024


def check_compiles(exe, work, source):
    """Every generated source must compile cleanly, or its figures mean nothing."""
    out = subprocess.run([exe, "-p", "-l", "-d", source], cwd=work, capture_output=True, text=True)
    if out.returncode != 0 or "Good Luck !" not in out.stdout:
        sys.exit(f"{os.path.basename(exe)} does not compile {source}:\n{out.stdout[-600:]}")


def perf_counts_instructions():
    perf = shutil.which("perf")
    if not perf:
        return False
    out = subprocess.run([perf, "stat", "-x,", "-e", "instructions:u", "true"],
                         capture_output=True, text=True)
    lines = out.stderr.strip().splitlines()
    return out.returncode == 0 and bool(lines) and re.match(r"^\d+,", lines[-1]) is not None


def count_instructions(command, work):
    """Instructions executed by one run of the command, or None when nothing can count them."""
    if perf_counts_instructions():
        out = subprocess.run(["perf", "stat", "-x,", "-e", "instructions:u", *command],
                             cwd=work, capture_output=True, text=True)
        return int(out.stderr.strip().splitlines()[-1].split(",")[0]), "perf stat"
    if shutil.which("valgrind"):
        with tempfile.NamedTemporaryFile(dir=work, suffix=".callgrind") as profile:
            subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile.name}",
                            *command], cwd=work, capture_output=True, check=True)
            with open(profile.name) as text:
                for line in text:
                    if line.startswith(("summary:", "totals:")):
                        return int(line.split()[1]), "callgrind"
    return None, "nothing (neither perf nor valgrind can count instructions here)"


class Report:
    """The table of figures against goals: one column per build measured."""

    def __init__(self, labels):
        self.labels = labels
        self.rows = []

    def add(self, what, figures, goal="", met=None):
        """`figures` holds one text per build; `met` tells whether the first build meets the goal."""
        verdict = "" if met is None else ("met" if met else "NOT met")
        self.rows.append((what, *figures, goal, verdict))
        print(f"  {what}: {' | '.join(figures)}" + (f"   goal {goal}: {verdict}" if goal else ""),
              flush=True)

    def print(self):
        heading = ("what", *self.labels, "goal", "")
        widths = [max(len(row[i]) for row in self.rows + [heading]) for i in range(len(heading))]
        line = "| " + " | ".join("{:%d}" % w for w in widths) + " |"
        print()
        print(line.format(*heading))
        print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
        for row in self.rows:
            print(line.format(*row))


def ratio_text(results, reference, digits=2):
    """The ratio of medians of wall time, with that of user + system time, which waits for
    no other process and so drifts less on a busy machine."""
    return (f"{median_time(results) / median_time(reference):.{digits}f}x "
            f"(cpu {median_cpu(results) / median_cpu(reference):.{digits}f}x)")


def write_sources(work, exes):
    print(f"Sources in {work}:")
    gen_sources.main_write(work)
    for name in gen_sources.SOURCES:
        path = os.path.join(work, name)
        with open(path, "rb") as f:
            lines = sum(1 for _ in f)
        print(f"  {name:12} {lines:9,d} lines {os.path.getsize(path):12,d} bytes")
        for exe in exes:
            check_compiles(exe, work, name)
    print("  every source compiles with " + ", ".join(exes) + " (-p -l -d)")


def note_load(when):
    """Other work on the machine stretches wall times, medians included; say how busy it is."""
    load = os.getloadavg()[0]
    cores = os.cpu_count() or 1
    busy = "  (busy: wall-time ratios drift, user + system time ratios much less)" if load > cores else ""
    print(f"Load average {when}: {load:.1f} on {cores} cores{busy}")


def measure(args):
    note_load("at the start")
    work = args.work
    builds = [args.build] + ([args.baseline] if args.baseline else [])
    labels = ["now"] + (["baseline"] if args.baseline else [])
    zq1c = [os.path.join(b, "zq1c") for b in builds]
    zq1c16 = [os.path.join(b, "zq1c16") for b in builds]
    runner = Runner(args.timer, work)
    report = Report(labels)
    rounds = lambda n: max(3, int(n * args.rounds_factor))
    n = len(builds)
    write_sources(work, zq1c + zq1c16)

    print("\nStartup: a typical robot (TYPICAL.ZQ1, plain compile) against /bin/true")
    # zq1 build, the front door, of this build alone (a baseline may have none).
    front = os.path.join(args.build, "zq1")
    front_runs = [[front, "build", "TYPICAL.ZQ1"], [front, "build", "--int16", "TYPICAL.ZQ1"]]
    results = runner.alternate([["/bin/true"]] + [[exe, "TYPICAL.ZQ1"] for exe in zq1c + zq1c16]
                               + front_runs, rounds(81))
    true, typical, typical16 = results[0], results[1:1 + n], results[1 + n:1 + 2 * n]
    for label, runs in (("zq1 build", results[-2]), ("zq1 build --int16", results[-1])):
        report.add(f"{label} TYPICAL.ZQ1 vs /bin/true", [ratio_text(runs, true, 3)] + [""] * (n - 1),
                   "<= 1.1x", median_time(runs) / median_time(true) <= 1.1)
    print(f"  medians: /bin/true {ms(median_time(true))}, zq1c "
          + ", ".join(ms(median_time(r)) for r in typical))
    for exe, runs in (("zq1c", typical), ("zq1c16", typical16)):
        # Three digits, so that a figure just above the goal does not read as 1.10.
        report.add(f"{exe} TYPICAL.ZQ1 vs /bin/true", [ratio_text(r, true, 3) for r in runs], "<= 1.1x",
                   median_time(runs[0]) / median_time(true) <= 1.1)

    print("\nA 200,000-line source with -p -l -d against cpp -P on the same file")
    results = runner.alternate([["cpp", "-P", "S200K.ZQ1", "-o", "S200K.i"]]
                               + [[exe, "-p", "-l", "-d", "S200K.ZQ1"] for exe in zq1c], rounds(11))
    cpp, big = results[0], results[1:]
    print(f"  medians: cpp -P {ms(median_time(cpp))}, zq1c " + ", ".join(ms(median_time(r)) for r in big))
    report.add("S200K.ZQ1 -p -l -d vs cpp -P", [f"{ratio_text(r, cpp)} {ms(median_time(r))}" for r in big],
               "<= 0.5x, aim 0.3x", median_time(big[0]) / median_time(cpp) <= 0.5)

    print("\nGrowth: 20k, 200k and 2M lines with -p -l -d")
    sizes = ["S20K.ZQ1", "S200K.ZQ1", "S2M.ZQ1"]
    results = runner.alternate([[exe, "-p", "-l", "-d", s] for exe in zq1c for s in sizes], rounds(9))
    growth = [results[3 * i:3 * i + 3] for i in range(n)]
    steps = []
    for runs in growth:
        times = [median_time(r) for r in runs]
        cpus = [median_cpu(r) for r in runs]
        print("  medians: " + ", ".join(f"{s} {ms(t)}" for s, t in zip(sizes, times)))
        steps.append((times[1] / times[0], times[2] / times[1], cpus[1] / cpus[0], cpus[2] / cpus[1]))
    report.add("time(10N)/time(N), 20k -> 200k -> 2M",
               [f"{a:.1f}, {b:.1f} (cpu {c:.1f}, {d:.1f})" for a, b, c, d in steps], "<= 11",
               max(steps[0][:2]) <= 11)

    source_bytes = os.path.getsize(os.path.join(work, "S2M.ZQ1"))
    limit = 2 * source_bytes + 8 * MIB
    peaks = [peak_bytes(runs[2]) for runs in growth]
    report.add("peak memory, S2M.ZQ1 -p -l -d",
               [f"{p / MIB:.0f} MiB ({p / source_bytes:.1f}x the source)" for p in peaks],
               f"<= 2x the {source_bytes / MIB:.0f} MiB source + 8 MiB = {limit / MIB:.0f} MiB",
               peaks[0] <= limit)
    source200 = os.path.getsize(os.path.join(work, "S200K.ZQ1"))
    report.add("peak memory, S200K.ZQ1 -p -l -d",
               [f"{peak_bytes(runs[1]) / MIB:.1f} MiB ({peak_bytes(runs[1]) / source200:.1f}x the source)"
                for runs in growth])

    note_load("after the timed runs")
    if args.no_instructions:
        report.print()
        return
    print("\nInstructions (counted once each)")
    counts = [count_instructions([exe, "-p", "-l", "-d", "S200K.ZQ1"], work) for exe in zq1c]
    how = counts[0][1]
    if counts[0][0] is None:
        print(f"  not counted: {how}")
    else:
        report.add(f"instructions per source line, S200K.ZQ1 -p -l -d ({how})",
                   [f"{count / 200_000:.0f} ({count / 1e6:.0f} M in all)" for count, _ in counts])
        true_count, _ = count_instructions(["/bin/true"], work)
        typical = [count_instructions([exe, "TYPICAL.ZQ1"], work)[0] for exe in zq1c]
        report.add(f"instructions, TYPICAL.ZQ1 (/bin/true: {true_count / 1000:.0f} k)",
                   [f"{count / 1000:.0f} k" for count in typical])
    report.print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="folder holding zq1c and zq1c16")
    parser.add_argument("--timer", required=True, help="the spawn_time helper")
    parser.add_argument("--baseline", help="folder of another zq1c and zq1c16, measured in the same loops")
    parser.add_argument("--work", help="folder for the sources and outputs (default: a temporary one)")
    parser.add_argument("--rounds-factor", type=float, default=1.0,
                        help="scale the number of timed rounds (more rounds, steadier medians)")
    parser.add_argument("--no-instructions", action="store_true", help="skip the instruction counts")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    args.timer = os.path.abspath(args.timer)
    if args.baseline:
        args.baseline = os.path.abspath(args.baseline)
    if args.work:
        os.makedirs(args.work, exist_ok=True)
        measure(args)
    else:
        with tempfile.TemporaryDirectory(prefix="zq1c-bench-") as work:
            args.work = work
            measure(args)


if __name__ == "__main__":
    main()
