#!/usr/bin/env python3
"""Checks that `zq1 build` writes what zq1c and zq1c16 write: on generated robot programs,
each compiled once by the compiler and once by zq1 build (with --int16 for zq1c16) in
folders of their own, the files created or changed must be the same, byte for byte, and
zq1 must succeed exactly when the compiler does.

    compare_zq1_build.py BUILD_DIR --generator-dir DIR [--count N] [--seed S] [--keep DIR]

DIR holds gen_programs.py, whose generate(seed) gives a program with its include files and
the compiler's arguments; cases whose arguments are no compile of one file with -p, -l,
-d (a usage text, a bad option) are skipped, as zq1 refuses those otherwise. Exit 0 when
all agree."""
import argparse, os, shutil, subprocess, sys, tempfile


def snapshot(folder):
    out = {}
    for root, _, files in os.walk(folder):
        for f in files:
            p = os.path.join(root, f)
            out[os.path.relpath(p, folder)] = open(p, "rb").read()
    return out


def run(command, files, folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for rel, data in files.items():
        os.makedirs(os.path.dirname(os.path.join(folder, rel)) or folder, exist_ok=True)
        open(os.path.join(folder, rel), "wb").write(data)
    before = snapshot(folder)
    status = subprocess.run(command, cwd=folder, capture_output=True, timeout=30).returncode
    after = snapshot(folder)
    return status, {k: v for k, v in after.items() if before.get(k) != v}


def one_compile(argv):
    """The source and options of a compile of one file, or None."""
    sources = [a for a in argv if not a.startswith("-")]
    options = [a for a in argv if a.startswith("-")]
    if len(sources) != 1 or any(o not in ("-p", "-l", "-d") for o in options):
        return None
    if argv and argv[0].startswith("?"):
        return None
    return sources[0], sorted(set(options))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--generator-dir", required=True)
    ap.add_argument("--count", type=int, default=500)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", default=os.path.join(tempfile.gettempdir(), "compare-zq1-build"))
    a = ap.parse_args()
    sys.path.insert(0, a.generator_dir)
    import gen_programs
    work = tempfile.mkdtemp(prefix="compare-zq1-")
    # Each tool in a folder of its own beside the include files of the compiler's folder.
    bins = {}
    for tool in ("zq1c", "zq1c16", "zq1"):
        folder = os.path.join(work, "bin-" + tool)
        os.makedirs(folder)
        shutil.copy2(os.path.join(a.build, tool), folder)
        for name, data in gen_programs.PROGDIR_FILES.items():
            os.makedirs(os.path.dirname(os.path.join(folder, name)) or folder, exist_ok=True)
            open(os.path.join(folder, name), "wb").write(data)
        bins[tool] = os.path.join(folder, tool)
    compared = differ = skipped = 0
    for seed in range(a.seed, a.seed + a.count):
        case = gen_programs.generate(seed)
        job = one_compile(case.argv)
        if job is None:
            skipped += 1
            continue
        source, options = job
        for compiler, width in (("zq1c", []), ("zq1c16", ["--int16"])):
            compared += 1
            old = run([bins[compiler]] + options + [source], case.files, os.path.join(work, "old"))
            new = run([bins["zq1"], "build"] + width + options + [source], case.files,
                      os.path.join(work, "new"))
            if (old[0] == 0) == (new[0] == 0) and old[1] == new[1]:
                continue
            differ += 1
            keep = os.path.join(a.keep, f"{seed}-{compiler}")
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(os.path.join(work, "old"), os.path.join(keep, compiler))
            shutil.copytree(os.path.join(work, "new"), os.path.join(keep, "zq1"))
            print(f"seed {seed} ({compiler} {' '.join(options)} {source}): statuses {old[0]} and "
                  f"{new[0]}, files {'differ' if old[1] != new[1] else 'agree'} (kept in {keep})")
    shutil.rmtree(work, ignore_errors=True)
    print(f"{compared - differ} agreed, {differ} differed, {skipped} cases skipped")
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
