#!/usr/bin/env python3
"""Where a compile's instructions and allocations go, phase by phase, under callgrind.

Runs zq1c once under callgrind, dumping the counters whenever a phase begins, and prints
for each phase its instructions, its share, its heap allocations (calls to malloc, calloc
and realloc) per source line, and the functions that cost it most. A build with -g names inlined code by its source
line's function; any release build works.

Usage: profile_phases.py ZQ1C SOURCE [OPTION ...]   (options default to -p -l -d)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The functions that begin the phases of a compile, in their order, with the phase each
# begins. Callgrind dumps its counters on entering each of them, so that every part of its
# profile covers one phase, up to the next of these calls.
PHASE_STARTS = [
    ("source_lines_load", "load the source"),
    ("prepare_source_lines", "preparation: includes, brace balance"),
    ("pass_header_lines", "header lines (comments, upper case) and macro definitions"),
    ("translate_code", "statement translation (comments, upper case)"),
    ("source_lines_free", "freeing the source lines"),
    ("textlist_free", "freeing a text list"),
    ("textlist_save", "save the .ZQ!"),
    ("enter_predefined_names", "predefined names"),
    ("read_header_section", "header section"),
    ("start_code_passes", "code passes 1 and 2"),
    ("write_robot_file", "robot file with debug section"),
    ("write_listing_file", "listing"),
    ("symbol_table_free", "freeing the symbol table"),
]
STACK_FRAMES = re.compile(r"\(below main\)|:main |__libc_start_main|run_zq1c|::compile\(|:0x[0-9a-f]+ ")
ALLOCATORS = {"malloc", "calloc", "realloc"}


def run_callgrind(command, work):
    """Runs the command under callgrind, dumping at each phase start; returns the profile
    files in the order of their parts."""
    folder = tempfile.mkdtemp(dir=work)
    profile = os.path.join(folder, "profile")
    options = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile}"]
    options += [f"--dump-before={function}*" for function, _ in PHASE_STARTS]
    subprocess.run(options + command, cwd=work, capture_output=True, check=True)
    parts = sorted((f for f in os.listdir(folder)), key=lambda f: int(f.split(".")[1]) if "." in f else 1 << 30)
    return folder, [os.path.join(folder, f) for f in parts]


def trigger(profile):
    """The function whose entry ended this part of the profile, or None at the end."""
    with open(profile) as text:
        for line in text:
            match = re.match(r"^desc: Trigger: --dump-before=([A-Za-z_]\w*)", line)
            if match:
                return match.group(1)
            if line.startswith("events:"):
                return None
    return None


def read_profile(profile):
    """(instructions, allocation calls) of a callgrind profile."""
    names = {}
    total = 0
    allocations = 0
    callee = None
    with open(profile) as text:
        for line in text:
            match = re.match(r"^c?fn=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
            if match:
                ident, name = match.groups()
                if name:
                    names[ident] = name
                callee = names.get(ident) if line.startswith("cfn=") else None
                continue
            if line.startswith("calls=") and callee in ALLOCATORS:
                allocations += int(line.split()[0][len("calls="):])
            elif line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
    return total, allocations


def own_costs(profile):
    """The own cost of every function in a profile, by name. Code inlined from headers
    counts for the function it was inlined into."""
    out = subprocess.run(["callgrind_annotate", "--auto=no", "--threshold=100", profile],
                         capture_output=True, text=True, check=True).stdout
    costs = {}
    for line in out.splitlines():
        match = re.match(r"^\s*([\d,]+) \([ \d.]+%\)\s+(.*)$", line)
        # Functions still running when a part was dumped show up with the whole part's
        # cost; they are the frames around the phase, not its work.
        if match and "PROGRAM TOTALS" not in line and not STACK_FRAMES.search(line):
            name = re.sub(r" \[.*\]$", "", match.group(2))
            name = re.sub(r"^[^ ]*?:(?=[^:])", "", name, count=1) if not name.startswith("???:") else name[4:]
            costs[name] = costs.get(name, 0) + int(match.group(1).replace(",", ""))
    return costs


def largest(costs, count):
    return sorted(((cost, name) for name, cost in costs.items()), reverse=True)[:count]


def short(name, width=90):
    name = name.replace("std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
                        "std::string")
    return name if len(name) <= width else name[: width - 3] + "..."


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    exe = os.path.abspath(sys.argv[1])
    source = os.path.abspath(sys.argv[2])
    options = sys.argv[3:] or ["-p", "-l", "-d"]
    work = os.path.dirname(source)
    with open(source, "rb") as f:
        lines = sum(1 for _ in f)
    command = [exe, *options, os.path.basename(source)]
    print(f"{' '.join(command)}: {lines:,d} source lines")

    folder, parts = run_callgrind(command, work)
    phases = []  # (phase, instructions, allocations, own costs by function)
    phase = "start-up and command line"
    for profile in parts:
        cost, calls = read_profile(profile)
        phases.append((phase, cost, calls, own_costs(profile)))
        ended_by = trigger(profile)
        phase = f"{dict(PHASE_STARTS)[ended_by]} [{ended_by}]" if ended_by else "?"
    last = phases[-1]
    phases[-1] = (last[0] + ", to the end of the run",) + last[1:]
    total = sum(cost for _, cost, _, _ in phases)
    allocations = sum(calls for _, _, calls, _ in phases)
    print(f"\nWhole run: {total:,d} instructions ({total / lines:.0f} per source line), "
          f"{allocations:,d} allocations ({allocations / lines:.2f} per source line)")
    whole = {}
    for _, _, _, costs in phases:
        for name, cost in costs.items():
            whole[name] = whole.get(name, 0) + cost
    print("Functions of largest own cost in the whole run:")
    for own, name in largest(whole, 25):
        print(f"  {own / total * 100:5.1f}%  {own / lines:7.1f}/line  {short(name, 84)}")

    print("\nPer phase: share of the instructions, instructions and allocations per source line,")
    print("and the functions of largest own cost in the phase")
    small = [(cost, calls) for _, cost, calls, _ in phases if cost < total / 1000]
    for phase, cost, calls, costs in phases:
        if cost < total / 1000:
            continue
        print(f"\n  {phase}: {cost / total * 100:.1f}%, {cost / lines:.0f} instructions and "
              f"{calls / lines:.2f} allocations per source line ({calls:,d} in all)")
        for own, name in largest(costs, 8):
            print(f"      {own / cost * 100:5.1f}%  {short(name, 84)}")
    print(f"\n  {len(small)} short parts (each under 0.1%, such as frees of empty lists): "
          f"{sum(c for c, _ in small) / total * 100:.2f}% together, {sum(a for _, a in small)} allocations")
    shutil.rmtree(folder)


if __name__ == "__main__":
    main()
