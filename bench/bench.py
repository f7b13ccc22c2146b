#!/usr/bin/env python3
"""Measures zq1c against the goals of its performance work and prints figures and goals.

Every ratio is measured side by side: the two commands run alternately in one loop, each
run timed from its spawn to its end by the helper spawn_time, and the ratio is that of
the medians. Instruction counts come from `perf stat` where the machine lets it count
instructions, else from callgrind; they barely drift from run to run.

Usage: bench.py --build FOLDER --timer SPAWN_TIME [--work FOLDER] [--rounds-factor F]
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


def median_time(results):
    return statistics.median(run[0] for run in results)


def median_cpu(results):
    return statistics.median(run[2] for run in results)


def peak_bytes(results):
    return max(run[1] for run in results) * 1024


def ms(seconds):
    return f"{seconds * 1000:.2f} ms"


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
    """The table of figures against goals."""

    def __init__(self):
        self.rows = []

    def add(self, what, figure, goal="", met=None):
        verdict = "" if met is None else ("met" if met else "NOT met")
        self.rows.append((what, figure, goal, verdict))
        print(f"  {what}: {figure}" + (f"   goal {goal}: {verdict}" if goal else ""), flush=True)

    def print(self):
        widths = [max(len(row[i]) for row in self.rows + [("what", "now", "goal", "")]) for i in range(4)]
        line = "| " + " | ".join("{:%d}" % w for w in widths) + " |"
        print()
        print(line.format("what", "now", "goal", ""))
        print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
        for row in self.rows:
            print(line.format(*row))


def measure(args):
    work = args.work
    zq1c = os.path.join(args.build, "zq1c")
    zq1c16 = os.path.join(args.build, "zq1c16")
    runner = Runner(args.timer, work)
    report = Report()
    rounds = lambda n: max(3, int(n * args.rounds_factor))

    print(f"Sources in {work}:")
    gen_sources.main_write(work)
    for name in gen_sources.SOURCES:
        path = os.path.join(work, name)
        with open(path, "rb") as f:
            lines = sum(1 for _ in f)
        print(f"  {name:12} {lines:9,d} lines {os.path.getsize(path):12,d} bytes")
        for exe in (zq1c, zq1c16):
            check_compiles(exe, work, name)
    print("  every source compiles with zq1c and zq1c16 (-p -l -d)")

    print("\nStartup: a typical robot (TYPICAL.ZQ1, plain compile) against /bin/true")
    true, typical, typical16 = runner.alternate(
        [["/bin/true"], [zq1c, "TYPICAL.ZQ1"], [zq1c16, "TYPICAL.ZQ1"]], rounds(41))
    base = median_time(true)
    print(f"  medians: /bin/true {ms(base)}, zq1c {ms(median_time(typical))}, "
          f"zq1c16 {ms(median_time(typical16))}")
    for exe, results in (("zq1c", typical), ("zq1c16", typical16)):
        ratio = median_time(results) / base
        report.add(f"{exe} TYPICAL.ZQ1 vs /bin/true", f"{ratio:.2f}x", "<= 1.1x", ratio <= 1.1)
    # Processor time waits for no other process, so it drifts less on a busy machine.
    cpu_ratio = median_cpu(typical) / median_cpu(true)
    report.add("zq1c TYPICAL.ZQ1 vs /bin/true, user + system time", f"{cpu_ratio:.2f}x "
               f"({ms(median_cpu(typical))} vs {ms(median_cpu(true))})")

    print("\nA 200,000-line source with -p -l -d against cpp -P on the same file")
    cpp, big = runner.alternate(
        [["cpp", "-P", "S200K.ZQ1", "-o", "S200K.i"], [zq1c, "-p", "-l", "-d", "S200K.ZQ1"]],
        rounds(11))
    ratio = median_time(big) / median_time(cpp)
    print(f"  medians: cpp -P {ms(median_time(cpp))}, zq1c {ms(median_time(big))}")
    report.add("S200K.ZQ1 -p -l -d vs cpp -P", f"{ratio:.2f}x ({ms(median_time(big))})",
               "<= 0.5x, aim 0.3x", ratio <= 0.5)

    print("\nGrowth: 20k, 200k and 2M lines with -p -l -d")
    sizes = ["S20K.ZQ1", "S200K.ZQ1", "S2M.ZQ1"]
    growth = runner.alternate([[zq1c, "-p", "-l", "-d", s] for s in sizes], rounds(5))
    times = [median_time(r) for r in growth]
    print("  medians: " + ", ".join(f"{s} {ms(t)}" for s, t in zip(sizes, times)))
    report.add("time(10N)/time(N), 20k -> 200k -> 2M",
               f"{times[1] / times[0]:.1f}, {times[2] / times[1]:.1f}", "<= 11",
               max(times[1] / times[0], times[2] / times[1]) <= 11)

    source_bytes = os.path.getsize(os.path.join(work, "S2M.ZQ1"))
    peak = peak_bytes(growth[2])
    limit = 2 * source_bytes + 8 * MIB
    report.add("peak memory, S2M.ZQ1 -p -l -d",
               f"{peak / MIB:.0f} MiB ({peak / source_bytes:.1f}x the {source_bytes / MIB:.0f} MiB source)",
               f"<= 2x source + 8 MiB = {limit / MIB:.0f} MiB", peak <= limit)
    peak200 = peak_bytes(growth[1])
    print(f"  peak memory of S200K.ZQ1: {peak200 / MIB:.1f} MiB "
          f"({peak200 / os.path.getsize(os.path.join(work, 'S200K.ZQ1')):.1f}x the source)")

    if not args.no_instructions:
        print("\nInstructions (counted once each)")
        count, how = count_instructions([zq1c, "-p", "-l", "-d", "S200K.ZQ1"], work)
        if count is None:
            print(f"  not counted: {how}")
        else:
            report.add(f"instructions per source line, S200K.ZQ1 -p -l -d ({how})",
                       f"{count / 200_000:.0f} ({count / 1e6:.0f} M in all)")
            typical_count, _ = count_instructions([zq1c, "TYPICAL.ZQ1"], work)
            true_count, _ = count_instructions(["/bin/true"], work)
            report.add(f"instructions, TYPICAL.ZQ1 vs /bin/true ({how})",
                       f"{typical_count / 1000:.0f} k vs {true_count / 1000:.0f} k")

    report.print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="folder holding zq1c and zq1c16")
    parser.add_argument("--timer", required=True, help="the spawn_time helper")
    parser.add_argument("--work", help="folder for the sources and outputs (default: a temporary one)")
    parser.add_argument("--rounds-factor", type=float, default=1.0,
                        help="scale the number of timed rounds (more rounds, steadier medians)")
    parser.add_argument("--no-instructions", action="store_true", help="skip the instruction counts")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    args.timer = os.path.abspath(args.timer)
    if args.work:
        os.makedirs(args.work, exist_ok=True)
        measure(args)
    else:
        with tempfile.TemporaryDirectory(prefix="zq1c-bench-") as work:
            args.work = work
            measure(args)


if __name__ == "__main__":
    main()
