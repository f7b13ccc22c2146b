#!/usr/bin/env python3
"""Formats generated robot programs with `zq1 fmt` and checks what the formatter promises:
every file of a case (the program, then its include files) is formatted in place; what
`zq1 fmt` refuses is left byte for byte as it was; formatting the result again changes
nothing (`zq1 fmt --check` finds nothing); and zq1c and zq1c16, run on the case before and
after, write the same robot file (without a debug section) or fail alike. Prints the
figures: files, proven, changed, refused (and why), programs that do not compile.

    format_corpus.py BUILD_DIR --generator-dir DIR [--count N] [--seed S] [--keep DIR]
                     [--same-as OTHER_BUILD_DIR]

DIR holds gen_programs.py, whose generate(seed) gives a program with its include files.
With --same-as, the other build's zq1 fmt runs on a copy of each case too (in place,
--diff, --fast --diff and standard input), and every file, status and message must be
byte for byte the same: for a change that must not change the output, such as one for
speed. Exit 0 when every promise held."""
import argparse, collections, os, re, shutil, subprocess, sys, tempfile


def write_case(files, folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for rel, data in files.items():
        path = os.path.join(folder, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def read_all(folder, names):
    return {n: open(os.path.join(folder, n), "rb").read() for n in names}


def compile_robot(compiler, folder, source):
    """The robot file zq1c writes (or None) and the status."""
    robot = os.path.join(folder, source[:-1] + "0")
    if os.path.exists(robot):
        os.remove(robot)
    status = subprocess.run([compiler, source], cwd=folder, capture_output=True, timeout=60).returncode
    data = open(robot, "rb").read() if os.path.exists(robot) else None
    return status, data


def fmt_runs(zq1, files, names, folder):
    """Everything zq1 fmt shows of a case: each mode on each file, then the files in place."""
    write_case(files, folder)
    seen = []
    for name in names:
        for mode in (["--diff"], ["--fast", "--diff"]):
            run = subprocess.run([zq1, "fmt"] + mode + [name], cwd=folder, capture_output=True, timeout=60)
            seen.append((" ".join(mode), name, run.returncode, run.stdout, run.stderr))
        run = subprocess.run([zq1, "fmt", "-"], cwd=folder, input=files[name], capture_output=True, timeout=60)
        seen.append(("-", name, run.returncode, run.stdout, run.stderr))
    run = subprocess.run([zq1, "fmt"] + names, cwd=folder, capture_output=True, timeout=60)
    seen.append(("in place", " ".join(names), run.returncode, run.stdout, run.stderr))
    for name in sorted(files):
        seen.append(("file", name, 0, read_all(folder, [name])[name], b""))
    return seen


def first_difference(ours, theirs):
    for mine, other in zip(ours, theirs):
        if mine != other:
            return f"zq1 fmt {mine[0]} {mine[1]} differs from the other build's"
    return None if len(ours) == len(theirs) else "the other build shows another number of runs"


def reason_of(stderr):
    text = stderr.decode(errors="replace")
    found = re.search(r"not formatted: (.*)", text)
    if not found:
        return "?" + text.strip()[:80]
    reason = found.group(1)
    reason = re.sub(r"ERROR (\d+) .*", r"ERROR \1", reason)
    return reason


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--generator-dir", required=True)
    ap.add_argument("--count", type=int, default=5000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", default=os.path.join(tempfile.gettempdir(), "format-corpus-failures"))
    ap.add_argument("--same-as", help="another build whose zq1 fmt must give the same bytes")
    a = ap.parse_args()
    sys.path.insert(0, a.generator_dir)
    import gen_programs
    zq1 = os.path.abspath(os.path.join(a.build, "zq1"))
    other_zq1 = os.path.abspath(os.path.join(a.same_as, "zq1")) if a.same_as else None
    compilers = [os.path.abspath(os.path.join(a.build, c)) for c in ("zq1c", "zq1c16")]
    work = tempfile.mkdtemp(prefix="format-corpus-")
    figures = collections.Counter()
    refusals = collections.Counter()
    failures = []
    try:
        for seed in range(a.seed, a.seed + a.count):
            case = gen_programs.generate(seed)
            sources = [x for x in case.argv if not x.startswith("-") and x in case.files]
            if len(sources) != 1:
                continue
            source = sources[0]
            names = [source] + sorted(n for n in case.files if n != source)
            if other_zq1:
                ours = fmt_runs(zq1, case.files, names, os.path.join(work, "ours"))
                theirs = fmt_runs(other_zq1, case.files, names, os.path.join(work, "theirs"))
                difference = first_difference(ours, theirs)
                figures["compared with the other build"] += 1
                if difference:
                    failures.append((seed, source, difference))
            folder = os.path.join(work, "case")
            write_case(case.files, folder)
            before = {c: compile_robot(c, folder, source) for c in compilers}
            for name in names:
                old = open(os.path.join(folder, name), "rb").read()
                run = subprocess.run([zq1, "fmt", name], cwd=folder, capture_output=True, timeout=60)
                new = open(os.path.join(folder, name), "rb").read()
                figures["files"] += 1
                if run.returncode == 0:
                    figures["proven"] += 1
                    figures["changed"] += new != old
                elif run.returncode == 1:
                    reason = reason_of(run.stderr)
                    if "does not compile" in reason:
                        figures["not compiled"] += 1
                    else:
                        figures["refused"] += 1
                        refusals[reason] += 1
                    if new != old:
                        failures.append((seed, name, "refused, but the file changed"))
                else:
                    failures.append((seed, name, f"status {run.returncode}: {run.stderr[:200]!r}"))
            again = subprocess.run([zq1, "fmt", "--check"] + names, cwd=folder, capture_output=True, timeout=60)
            if again.stdout.strip():
                failures.append((seed, source, "not idempotent: " + again.stdout.decode().strip()))
            after = {c: compile_robot(c, folder, source) for c in compilers}
            for c in compilers:
                if (before[c][0] == 0) != (after[c][0] == 0) or before[c][1] != after[c][1]:
                    failures.append((seed, source, f"{os.path.basename(c)} compiles otherwise after formatting"))
            if failures and failures[-1][0] == seed:
                keep = os.path.join(a.keep, str(seed))
                write_case(case.files, keep)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"cases {a.count} (seeds {a.seed} to {a.seed + a.count - 1}), files {figures['files']}: "
          f"proven {figures['proven']} (changed {figures['changed']}), refused {figures['refused']}, "
          f"not compiled {figures['not compiled']}")
    if other_zq1:
        print(f"the same bytes as {a.same_as}: {figures['compared with the other build']} cases compared")
    for reason, count in refusals.most_common():
        print(f"  refused {count}: {reason}")
    for seed, name, what in failures[:30]:
        print(f"FAIL seed {seed} {name}: {what}")
    if failures:
        print(f"{len(failures)} failures; the cases are kept in {a.keep}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
