#!/usr/bin/env python3
"""Runs every check (zq1 lint --all) over the examples, the checks' test programs and N
generated programs (gen_programs.py, seeds 1..N, without mutations), counts the findings
per code and writes a sample of each code's findings to read and judge.

Usage: lint_corpus.py ZQ1 GEN_PROGRAMS_PY [--count N] [--samples FILE]"""
import argparse
import shutil
import collections
import importlib.util
import json
import os
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


def lint(zq1, folder, source):
    run = subprocess.run([zq1, "lint", "--all", "--format=json", source], cwd=folder, capture_output=True, text=True)
    if run.returncode == 2:
        return None
    if run.returncode not in (0, 1) or not run.stdout:
        raise SystemExit(f"zq1 lint failed on {folder}/{source}: status {run.returncode}\n{run.stderr}")
    return json.loads(run.stdout)[0]["findings"]


def robot_after(zq1c, folder, source, rel, line, column, end_column, replacement):
    """The robot file that zq1c writes for a copy of the case with one span replaced, or None."""
    copy = pathlib.Path(str(folder) + ".v")
    if copy.exists():
        shutil.rmtree(copy)
    shutil.copytree(folder, copy)
    path = copy / rel
    lines = path.read_bytes().split(b"\n")
    text = lines[line - 1]
    lines[line - 1] = text[:column - 1] + replacement + text[end_column - 1:]
    path.write_bytes(b"\n".join(lines))
    run = subprocess.run([zq1c, source], cwd=copy, capture_output=True)
    robot = copy / (source[:-1] + "0")
    data = robot.read_bytes() if run.returncode == 0 and robot.exists() else None
    shutil.rmtree(copy)
    return data


def robot_of(zq1c, folder, source):
    copy = pathlib.Path(str(folder) + ".o")
    if copy.exists():
        shutil.rmtree(copy)
    shutil.copytree(folder, copy)
    run = subprocess.run([zq1c, source], cwd=copy, capture_output=True)
    robot = copy / (source[:-1] + "0")
    data = robot.read_bytes() if run.returncode == 0 and robot.exists() else None
    shutil.rmtree(copy)
    return data


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zq1")
    parser.add_argument("generator")
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--samples", default="lint_samples.txt")
    parser.add_argument("--zq1c", help="with it, each unused label and macro is removed and the robot file compared")
    args = parser.parse_args()
    zq1 = os.path.abspath(args.zq1)
    generator_module = importlib.util.spec_from_file_location("gen_programs", args.generator)
    gen = importlib.util.module_from_spec(generator_module)
    generator_module.loader.exec_module(gen)
    counts = {"examples": collections.Counter(), "tests": collections.Counter(), "generated": collections.Counter()}
    samples = collections.defaultdict(list)
    compiled = collections.Counter()
    kept = collections.Counter()
    removable = collections.Counter()

    def take(kind, folder, source):
        findings = lint(zq1, folder, source)
        if findings is None:
            return
        compiled[kind] += 1
        lines = pathlib.Path(folder, source).read_bytes().decode("latin-1").split("\n")
        for f in findings:
            counts[kind][f["code"]] += 1
            if args.zq1c and f["code"] in ("W108", "W110") and (pathlib.Path(folder) / f["file"]).exists():
                # Removing an unused label or macro definition leaves the robot file as it is.
                before = robot_of(args.zq1c, folder, source)
                after = robot_after(args.zq1c, folder, source, f["file"], f["line"], f["column"],
                                    f["end_column"] + (1 if f["code"] == "W108" else 10**6), b"")
                removable[(kind, f["code"], before is not None and before == after)] += 1
            if f["code"] == "W102":
                # The grouping written out must compile to the same robot file: a proof of the
                # message's "is computed as".
                kept[kind] += any(fix["keeps_robot_file"] for fix in f["fixes"])
            if len(samples[f["code"]]) < 40:
                text = lines[f["line"] - 1] if 0 < f["line"] <= len(lines) and f["file"] == source else ""
                samples[f["code"]].append(f"{kind} {source}:{f['line']}: {f['message']}\n    | {text.strip()}")

    for path in sorted((ROOT / "examples").glob("*.ZQ1")):
        take("examples", path.parent, path.name)
    for path in sorted((ROOT / "src/lint/testdata").glob("*.ZQ1")):
        take("tests", path.parent, path.name)
    with tempfile.TemporaryDirectory() as work:
        for seed in range(1, args.count + 1):
            case = gen.generate(seed, mutate_rate=0.0)
            folder = pathlib.Path(work, str(seed))
            for rel, data in case.files.items():
                target = folder / rel
                target.parent.mkdir(parents=True, exist_ok=True)
                target.write_bytes(data)
            source = next((a for a in case.argv if a in case.files), None)
            if source is None:
                continue
            take("generated", folder, source)
    codes = sorted(set().union(*counts.values()))
    print("programs that compiled:", dict(compiled))
    print(f"{'code':6} {'examples':>9} {'tests':>6} {'generated':>10}")
    for code in codes:
        print(f"{code:6} {counts['examples'][code]:9} {counts['tests'][code]:6} {counts['generated'][code]:10}")
    if args.zq1c:
        print("unused labels and macros removed, robot file unchanged (True) or not:", dict(removable))
    print("W102 findings whose grouping, written out, compiled to the same robot file:", dict(kept))
    with open(args.samples, "w") as out:
        for code in codes:
            out.write(f"== {code}\n" + "\n".join(samples[code]) + "\n")


if __name__ == "__main__":
    main()
