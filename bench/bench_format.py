#!/usr/bin/env python3
"""Times the formatter and prints each figure beside its goal.

- S200K.ZQ1 (200,000 lines, from gen_sources.py): `zq1 fmt --check` with its proof (the
  program compiled before and after in both widths) against one compile of it by zq1c,
  whole processes, median of ROUNDS; goal: at most 3 times the compile. `--fast` (no
  proof) is shown beside it.
- BIG.ZQ1, the largest legal robot: textDocument/formatting in zq1c-lsp, with the
  proof, from the last byte sent to the last byte of the answer, median of ROUNDS;
  goal: under 20 ms.
A benchmark, not a test: CI does not run it.

Usage: bench_format.py --build BUILD_DIR [--rounds N]
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time

import bench_lsp
import gen_sources


def median_seconds(command, cwd, rounds):
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        subprocess.run(command, cwd=cwd, capture_output=True, check=False)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def editor_formatting_ms(server_path, source, rounds):
    uri = "file://" + source
    with open(source) as text:
        content = text.read()
    server = bench_lsp.Server(server_path)
    server.request("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
    server.notify("initialized", {})
    server.notify("textDocument/didOpen",
                  {"textDocument": {"uri": uri, "languageId": "zq1", "version": 1, "text": content}})
    server.diagnostics()
    times = []
    for _ in range(rounds):
        answered, seconds = server.request("textDocument/formatting",
                                           {"textDocument": {"uri": uri}, "options": {"tabSize": 4, "insertSpaces": True}})
        assert answered, "the server refused to format BIG.ZQ1"
        times.append(seconds)
    server.close()
    return statistics.median(times) * 1000


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--rounds", type=int, default=11)
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    work = tempfile.mkdtemp(prefix="bench-format-")
    gen_sources.main_write(work, ["S200K.ZQ1", "BIG.ZQ1"])
    compile_s = median_seconds([os.path.join(build, "zq1c"), "S200K.ZQ1"], work, a.rounds)
    proven_s = median_seconds([os.path.join(build, "zq1"), "fmt", "--check", "S200K.ZQ1"], work, a.rounds)
    fast_s = median_seconds([os.path.join(build, "zq1"), "fmt", "--fast", "--check", "S200K.ZQ1"], work, a.rounds)
    ratio = proven_s / compile_s
    print(f"S200K.ZQ1: one compile {compile_s * 1000:.1f} ms; zq1 fmt with its proof {proven_s * 1000:.1f} ms "
          f"({ratio:.1f}x, goal 3x: {'met' if ratio <= 3 else 'NOT met'}); --fast {fast_s * 1000:.1f} ms "
          f"({fast_s / compile_s:.1f}x)")
    server = os.path.join(build, "src", "lsp", "zq1c-lsp")
    editor_ms = editor_formatting_ms(server, os.path.join(work, "BIG.ZQ1"), a.rounds)
    print(f"BIG.ZQ1 in the editor: textDocument/formatting with its proof {editor_ms:.1f} ms "
          f"(goal 20 ms: {'met' if editor_ms < 20 else 'NOT met'})")


if __name__ == "__main__":
    main()
