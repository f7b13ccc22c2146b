#!/usr/bin/env python3
"""Times the checks on the largest legal robot (BIG.ZQ1 of gen_sources.py: 2,900 lines,
5,800 names) and on robots of a half, a quarter and an eighth of it, for the goal (under
10 ms) and the growth (linear: each doubling about doubles the time).

Usage: bench_lint.py BUILD_DIR   (BUILD_DIR holds bench_lint)
A benchmark, not a test: CI does not run it."""
import os
import subprocess
import sys
import tempfile


def write_blocks(path, blocks):
    with open(path, "w") as out:
        out.write('ROBOT "BIG"\nAUTHOR "BENCH"\nSTART:\n')
        out.writelines(f"L{i}: V{i} = {i}; GOTO L{i + 1}\n" for i in range(blocks))
        out.write(f"L{blocks}: END\n")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    with tempfile.TemporaryDirectory() as folder:
        names = []
        for blocks in (362, 725, 1450, 2900):
            name = f"B{blocks}.ZQ1"
            write_blocks(os.path.join(folder, name), blocks)
            names.append(name)
        subprocess.run([os.path.abspath(os.path.join(build, "bench_lint"))] + names, cwd=folder, check=True)


if __name__ == "__main__":
    main()
